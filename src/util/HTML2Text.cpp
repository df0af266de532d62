#include "HTML2Text.h"

#include "HTMLEntities.h"
#include "codepage/Windows1252.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

constexpr int kLongLine = 2000;       // a blank after this many characters also breaks the line
constexpr int kOneLineRowText = 2000; // a row with this much cell text is written cell by cell
constexpr qint64 kEventIntervalMs = 5;
constexpr unsigned kTicksBetweenClockReads = 1024;

const QChar kBullet(0x2022); // 149 in Windows-1252

inline bool Is(QChar c, char ascii) {
    return c.unicode() == static_cast<unsigned char>(ascii);
}

} // namespace

QString HTML2Text::Convert(const QString& HTMLString, const QString& SaveAsFile) {
    Reset(HTMLString);
    Scan();
    QString result = std::move(m_out);
    m_out = QString();
    m_page = nullptr;
    if (!SaveAsFile.isEmpty())
        SaveToFile(result, SaveAsFile);
    return result;
}

void HTML2Text::Reset(const QString& page) {
    m_page = page.constData();
    m_size = page.size();
    m_pos = 0;
    m_out = QString();
    m_inBody = m_inScript = m_inComment = false;
    m_textStarted = m_blankPending = m_lineBroken = m_paragraphBroken = false;
    m_orderedList = m_oneLineRow = m_cellStarted = false;
    m_itemNumber = 0;
    m_lineLength = 0;
    m_sinceEvents.start();
    m_ticks = 0;
}

void HTML2Text::Scan() {
    while (m_pos < m_size) {
        KeepResponsive();
        const QChar c = m_page[m_pos];
        if (Is(c, '<') && !m_inComment) {
            Tag tag;
            if (!ReadTag(m_pos, tag) || tag.after >= m_size)
                return;
            LookAtBlankRun(tag.after);
            m_pos = tag.after;
            if (!ApplyTag(tag))
                return;
        } else if (!m_inBody || (m_inComment && Is(c, '<'))) {
            ++m_pos;
        } else if (!ScanCharacter(c)) {
            return;
        }
    }
}

// The text after "<" up to ">", or up to "!--" when it begins so (a comment opener needs no ">").
// False when the page ends first.
bool HTML2Text::ReadTag(qsizetype lessThan, Tag& tag) const {
    const qsizetype start = lessThan + 1;
    qsizetype end = start;
    while (end < m_size && !Is(m_page[end], '>')) {
        ++end;
        if (end - start == 3 && Is(m_page[start], '!') && Is(m_page[start + 1], '-') &&
            Is(m_page[start + 2], '-')) {
            tag.text = QStringView(m_page + start, 3);
            tag.after = end;
            return true;
        }
    }
    if (end >= m_size)
        return false;
    qsizetype first = start;
    qsizetype last = end;
    while (first < last && Is(m_page[first], ' '))
        ++first;
    while (last > first && Is(m_page[last - 1], ' '))
        --last;
    tag.text = QStringView(m_page + first, last - first);
    tag.after = end + 1;
    return true;
}

// White space right after a tag: none of it is written when a tag follows; one blank is written
// when the run ends in a blank before text.
void HTML2Text::LookAtBlankRun(qsizetype from) {
    if (m_page[from].unicode() > 32)
        return;
    qsizetype end = from;
    while (end < m_size && m_page[end].unicode() <= 32)
        ++end;
    if (end >= m_size)
        return;
    m_blankPending = Is(m_page[end], '<') || !Is(m_page[end - 1], ' ');
}

bool HTML2Text::ApplyTag(const Tag& tag) {
    const QStringView u = tag.text;
    const auto startsWith = [u](const char* name) {
        return u.startsWith(QLatin1String(name), Qt::CaseInsensitive);
    };
    if (u.startsWith(QLatin1Char('/'))) {
        ApplyEndTag(u);
    } else if (startsWith("TITLE")) {
        ApplyTitle();
    } else if (startsWith("BODY") && !m_inScript) {
        m_inBody = true;
    } else if (IsElement(u, QLatin1String("P")) && !m_inScript) {
        if (m_textStarted && !m_paragraphBroken) {
            WriteBlankLine();
            m_paragraphBroken = true;
        }
    } else if (IsElement(u, QLatin1String("TR")) && !m_inScript) {
        return ApplyRow();
    } else if (IsElement(u, QLatin1String("TD")) || IsElement(u, QLatin1String("TH"))) {
        ApplyCell();
    } else if (u.compare(QLatin1String("BR"), Qt::CaseInsensitive) == 0 || startsWith("TABLE")) {
        if (m_textStarted && !m_lineBroken) {
            WriteLineBreak();
            m_lineBroken = true;
        }
    } else if (IsElement(u, QLatin1String("OPTION"))) {
        WriteLineBreak();
        WriteMark(QStringLiteral("\t"));
    } else if (IsElement(u, QLatin1String("SCRIPT"))) {
        m_inScript = true;
    } else if (startsWith("!--") && m_inBody) {
        m_inComment = true;
    } else if (IsElement(u, QLatin1String("OL"))) {
        WriteBlankLine();
        m_orderedList = true;
    } else if (IsElement(u, QLatin1String("UL"))) {
        WriteBlankLine();
    } else if (IsElement(u, QLatin1String("LI"))) {
        ApplyListItem();
    }
    return true;
}

void HTML2Text::ApplyEndTag(QStringView tag) {
    if (StartsWithBlanksRemoved(tag, QLatin1String("/SCRIPT")))
        m_inScript = false;
    if (!m_textStarted)
        return;
    const bool endsOrdered = StartsWithBlanksRemoved(tag, QLatin1String("/OL"));
    if (endsOrdered || StartsWithBlanksRemoved(tag, QLatin1String("/UL"))) {
        if (!m_paragraphBroken)
            WriteBlankLine();
        m_paragraphBroken = true;
        if (endsOrdered) {
            m_orderedList = false;
            m_itemNumber = 0;
        }
    }
}

// The title is copied as it stands, up to the next tag, even before the body.
void HTML2Text::ApplyTitle() {
    qsizetype end = m_pos;
    while (end < m_size && !Is(m_page[end], '<'))
        ++end;
    WriteMark(QString(m_page + m_pos, end - m_pos));
    WriteBlankLine();
    m_paragraphBroken = true;
    m_pos = end;
}

bool HTML2Text::ApplyRow() {
    const RowKind kind = LookAheadRow(m_pos);
    if (kind == RowKind::PageEnd)
        return false;
    m_oneLineRow = kind == RowKind::OneLine;
    WriteLineBreak();
    m_cellStarted = false;
    m_lineBroken = true;
    return true;
}

void HTML2Text::ApplyCell() {
    if (m_oneLineRow) {
        if (m_cellStarted)
            WriteMark(QStringLiteral("   "));
        m_cellStarted = true;
    } else {
        WriteLineBreak(false);
        m_lineBroken = true;
    }
}

void HTML2Text::ApplyListItem() {
    WriteLineBreak();
    if (m_orderedList)
        WriteMark(QString::number(++m_itemNumber) + QStringLiteral(". "));
    else
        WriteMark(QString(kBullet) + QLatin1Char(' '));
    m_lineLength = 2;
}

// Whether the row that starts here fits on one line: its cells hold fewer than kOneLineRowText
// characters and no paragraph, line break or nested table. The row ends at its end tag, the
// table's end tag or the next row; the answer is given as soon as it is known.
HTML2Text::RowKind HTML2Text::LookAheadRow(qsizetype from) {
    bool inCell = false;
    int counted = 0;
    qsizetype i = from;
    while (i < m_size) {
        KeepResponsive();
        if (!Is(m_page[i], '<')) {
            if (inCell && ++counted >= kOneLineRowText)
                return RowKind::Broken;
            ++i;
            continue;
        }
        Tag tag;
        if (!ReadTag(i, tag))
            return RowKind::PageEnd;
        i = tag.after;
        const QStringView u = tag.text;
        if (EqualsBlanksRemoved(u, QLatin1String("/TR")) || EqualsBlanksRemoved(u, QLatin1String("/TABLE")) ||
            IsElement(u, QLatin1String("TR")))
            return RowKind::OneLine;
        if (IsElement(u, QLatin1String("TABLE")))
            return RowKind::Broken;
        if (IsElement(u, QLatin1String("TD")) || IsElement(u, QLatin1String("TH")))
            inCell = true;
        else if (EqualsBlanksRemoved(u, QLatin1String("/TD")) || EqualsBlanksRemoved(u, QLatin1String("/TH")))
            inCell = false;
        else if (inCell && (IsElement(u, QLatin1String("P")) || IsElement(u, QLatin1String("BR"))))
            return RowKind::Broken;
    }
    return RowKind::PageEnd;
}

bool HTML2Text::ScanCharacter(QChar c) {
    const char16_t code = c.unicode();
    if (code == ' ') {
        BlankRule();
    } else if (code == '-') {
        return DashRule();
    } else if (code == '&') {
        AmpersandRule();
        return true;
    } else if (code < 31) {
        BlankRule(); // line breaks, tabs and other controls count as a blank
        m_textStarted = true;
    } else {
        m_textStarted = true;
        if (code > 31)
            WriteVisible(c);
    }
    ++m_pos;
    return true;
}

void HTML2Text::BlankRule() {
    if (m_blankPending)
        return;
    WriteBlank();
    m_blankPending = true;
    if (m_lineLength >= kLongLine) {
        WriteLineBreak();
        m_lineLength = 0;
    }
}

// A "-" before any text is dropped; in a comment it may start the comment's end "-->".
bool HTML2Text::DashRule() {
    if (!m_textStarted) {
        ++m_pos;
        return true;
    }
    if (!m_inComment) {
        WriteVisible(QLatin1Char('-'));
        ++m_pos;
        return true;
    }
    const qsizetype close = FindCommentEnd(m_pos);
    if (close < 0)
        return false;
    m_inComment = false;
    m_pos = close + 1;
    return true;
}

// The first ">" after the dash whose text from the dash, blanks removed, ends in "-->"; -1 if none.
qsizetype HTML2Text::FindCommentEnd(qsizetype dash) const {
    for (qsizetype gt = dash + 1; gt < m_size; ++gt) {
        if (!Is(m_page[gt], '>'))
            continue;
        qsizetype k = gt - 1;
        int dashes = 0;
        while (dashes < 2 && k >= dash) {
            if (Is(m_page[k], '-'))
                ++dashes;
            else if (!Is(m_page[k], ' '))
                break;
            --k;
        }
        if (dashes == 2)
            return gt;
    }
    return -1;
}

// "&name;" with ";" among the next seven characters and no "&" before it is an entity.
void HTML2Text::AmpersandRule() {
    for (qsizetype k = 1; k <= 7 && m_pos + k < m_size; ++k) {
        const QChar c = m_page[m_pos + k];
        if (Is(c, '&'))
            break;
        if (Is(c, ';')) {
            if (Writing())
                WriteVisible(HTMLEntities::Decode(QString(m_page + m_pos + 1, k - 1)));
            m_pos += k + 1;
            return;
        }
    }
    WriteVisible(QLatin1Char('&'));
    ++m_pos;
}

void HTML2Text::WriteVisible(const QString& text) {
    if (!Writing())
        return;
    m_out += text;
    m_lineLength += static_cast<int>(text.size());
    m_blankPending = m_lineBroken = m_paragraphBroken = false;
}

void HTML2Text::WriteVisible(QChar c) {
    if (!Writing())
        return;
    m_out += c;
    ++m_lineLength;
    m_blankPending = m_lineBroken = m_paragraphBroken = false;
}

void HTML2Text::WriteBlank() {
    if (!Writing())
        return;
    m_out += QLatin1Char(' ');
    ++m_lineLength;
}

void HTML2Text::WriteMark(const QString& text) {
    if (!Writing())
        return;
    m_out += text;
    m_lineLength += static_cast<int>(text.size());
}

void HTML2Text::WriteLineBreak(bool startsLine) {
    if (!Writing())
        return;
    m_out += QLatin1String("\r\n");
    m_lineLength = startsLine ? 0 : m_lineLength + 2;
}

void HTML2Text::WriteBlankLine() {
    WriteLineBreak();
    WriteLineBreak();
}

void HTML2Text::KeepResponsive() {
    if (++m_ticks % kTicksBetweenClockReads != 0 || m_sinceEvents.elapsed() < kEventIntervalMs)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

// "NAME" alone or followed by a blank and attributes, in any letter case.
bool HTML2Text::IsElement(QStringView tag, QLatin1String name) {
    return tag.startsWith(name, Qt::CaseInsensitive) &&
           (tag.size() == name.size() || tag.at(name.size()) == QLatin1Char(' '));
}

// Whether the tag with every blank removed begins with the name (any letter case); the name
// holds no blanks.
bool HTML2Text::StartsWithBlanksRemoved(QStringView tag, QLatin1String name) {
    qsizetype matched = 0;
    for (qsizetype i = 0; i < tag.size() && matched < name.size(); ++i) {
        if (tag.at(i) == QLatin1Char(' '))
            continue;
        if (tag.at(i).toUpper() != QChar(QLatin1Char(name.at(matched))).toUpper())
            return false;
        ++matched;
    }
    return matched == name.size();
}

// The same, with nothing but blanks after the name.
bool HTML2Text::EqualsBlanksRemoved(QStringView tag, QLatin1String name) {
    if (!StartsWithBlanksRemoved(tag, name))
        return false;
    qsizetype nonBlank = 0;
    for (QChar c : tag)
        if (c != QLatin1Char(' '))
            ++nonBlank;
    return nonBlank == name.size();
}

void HTML2Text::SaveToFile(const QString& text, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = Windows1252::ToAnsi(text) + "\r\n";
    // commit() alone reports success after a failed final flush; never leave a truncated file.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        file.cancelWriting();
}
