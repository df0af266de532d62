#pragma once

#include <QString>
#include <QtGlobal>

// A growable text buffer for building long texts by appending: the buffer grows in steps of
// BufferSize characters and an append copies only the new text. Positions count from 1.
class CVString {
public:
    static constexpr qint32 kDefaultBufferSize = 10000;

    CVString() = default;
    explicit CVString(qint32 bufferSize) { SetBufferSize(bufferSize); }

    // Reading returns the content; writing drops the buffer and appends the text to an empty one.
    QString Value() const { return m_buffer.left(m_length); }
    void SetValue(const QString& text);

    qint32 Length() const { return m_length; }

    // The growth step in characters; 0 or less is refused with CVInvalidArgument.
    qint32 BufferSize() const { return m_bufferSize; }
    void SetBufferSize(qint32 size);

    // Characters the buffer holds (content plus blank room); it never shrinks.
    qint32 Capacity() const { return static_cast<qint32>(m_buffer.size()); }

    void Append(const QString& text);
    void AppendLine(const QString& text); // the text, then CR LF
    void Prepend(const QString& text);

    // The first / last n characters (all when shorter); a negative n is CVInvalidArgument.
    QString FromLeft(qint32 n) const;
    QString FromRight(qint32 n) const;
    // The character at a position, or empty text outside 1..Length.
    QString CharacterAt(qint32 position) const;

    // In place, one character for one, so Length does not change.
    void UpperCase();
    void LowerCase();

private:
    void MakeRoomFor(qsizetype extra);

    QString m_buffer;
    qint32 m_length = 0;
    qint32 m_bufferSize = kDefaultBufferSize;
};
