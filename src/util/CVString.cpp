/*
 * Implements CVString as one QString buffer whose first m_length characters are the content and
 * whose remainder is blank padding. Every write goes through MakeRoomFor, which grows the buffer
 * by whole BufferSize steps before any characters are copied. All reads and the case changes touch
 * only positions below m_length.
 */
#include "CVString.h"

#include "CVInvalidArgument.h"

#include <algorithm>
#include <limits>

void CVString::SetValue(const QString& text) {
    // Dropping the old buffer also drops its capacity, so Append grows it again from zero in
    // BufferSize steps.
    m_buffer = QString();
    m_length = 0;
    Append(text);
}

void CVString::SetBufferSize(qint32 size) {
    if (size <= 0)
        throw CVInvalidArgument(QStringLiteral("BufferSize %1").arg(size));
    m_bufferSize = size;
}

void CVString::MakeRoomFor(qsizetype extra) {
    const qsizetype needed = qsizetype(m_length) + extra;
    // This cap keeps m_length within qint32, so the casts in Append and Prepend cannot overflow.
    if (needed > std::numeric_limits<qint32>::max())
        throw CVInvalidArgument(
            QStringLiteral("text longer than %1 characters").arg(std::numeric_limits<qint32>::max()));
    if (m_buffer.size() >= needed)
        return;
    // As many whole steps as the new text needs, added at once.
    const qsizetype steps = (needed - m_buffer.size() + m_bufferSize - 1) / m_bufferSize;
    // Example: with size 10000, length 9990, step 10000 and extra 25, needed is 10015 and steps is
    // (15 + 9999) / 10000 = 1, so the buffer grows to 20000.
    m_buffer.resize(m_buffer.size() + steps * m_bufferSize, QLatin1Char(' '));
}

void CVString::Append(const QString& text) {
    if (text.isEmpty())
        return;
    MakeRoomFor(text.size());
    std::copy(text.cbegin(), text.cend(), m_buffer.begin() + m_length);
    m_length += static_cast<qint32>(text.size());
}

void CVString::AppendLine(const QString& text) {
    Append(text);
    Append(QStringLiteral("\r\n"));
}

void CVString::Prepend(const QString& text) {
    if (text.isEmpty())
        return;
    MakeRoomFor(text.size());
    QChar* data = m_buffer.data();
    // The source and destination ranges overlap, with the destination to the right, so the copy
    // runs from the end; a forward copy would overwrite content before reading it.
    std::copy_backward(data, data + m_length, data + m_length + text.size());
    std::copy(text.cbegin(), text.cend(), data);
    m_length += static_cast<qint32>(text.size());
}

QString CVString::FromLeft(qint32 n) const {
    if (n < 0)
        throw CVInvalidArgument(QStringLiteral("FromLeft %1").arg(n));
    return m_buffer.left(std::min(n, m_length));
}

QString CVString::FromRight(qint32 n) const {
    if (n < 0)
        throw CVInvalidArgument(QStringLiteral("FromRight %1").arg(n));
    const qint32 count = std::min(n, m_length);
    // Example: with length 5 and n 3, count is 3 and this returns mid(2, 3), the last three
    // characters.
    return m_buffer.mid(m_length - count, count);
}

QString CVString::CharacterAt(qint32 position) const {
    if (position < 1 || position > m_length)
        return QString();
    // Positions count from 1, so position 1 reads index 0.
    return QString(m_buffer.at(position - 1));
}

void CVString::UpperCase() {
    QChar* data = m_buffer.data();
    std::transform(data, data + m_length, data, [](QChar c) { return c.toUpper(); });
}

void CVString::LowerCase() {
    QChar* data = m_buffer.data();
    std::transform(data, data + m_length, data, [](QChar c) { return c.toLower(); });
}
