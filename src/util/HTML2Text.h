#pragma once

#include <QElapsedTimer>
#include <QString>

// Turns an HTML page into readable plain text in one forward scan with a few state flags: tags
// go, the body's text stays; paragraphs, line breaks, table rows and cells, list items and options
// become line breaks, blanks, numbers or bullets; entities are decoded; scripts and comments are
// skipped. Lines end with CR LF. Malformed markup never fails: an unclosed tag, comment or script
// ends the text or suppresses the rest. A numeric entity of a character outside the code page throws
// CVInvalidArgument.
// A long page lets the application's pending events run every few milliseconds.
class HTML2Text {
public:
    // The page's text; when SaveAsFile is not empty it is also written there (Windows-1252, one
    // line ending in CR LF), a failure to write being ignored.
    QString Convert(const QString& HTMLString, const QString& SaveAsFile = QString());

private:
    struct Tag {
        QStringView text;    // between "<" and ">" in the page, blanks trimmed
        qsizetype after = 0; // where the scan goes on
    };
    enum class RowKind { OneLine, Broken, PageEnd };

    void Reset(const QString& page);
    void Scan();
    bool ReadTag(qsizetype lessThan, Tag& tag) const;
    void LookAtBlankRun(qsizetype from);

    bool ApplyTag(const Tag& tag);
    void ApplyEndTag(QStringView tag);
    void ApplyTitle();
    bool ApplyRow();
    void ApplyCell();
    void ApplyListItem();
    RowKind LookAheadRow(qsizetype from);

    bool ScanCharacter(QChar c);
    void BlankRule();
    bool DashRule();
    void AmpersandRule();
    qsizetype FindCommentEnd(qsizetype dash) const;

    bool Writing() const { return !m_inComment && !m_inScript; }
    void WriteVisible(const QString& text);
    void WriteVisible(QChar c);
    void WriteBlank();
    void WriteMark(const QString& text);
    void WriteLineBreak(bool startsLine = true);
    void WriteBlankLine();
    void KeepResponsive();

    static bool IsElement(QStringView tag, QLatin1String name);
    static bool StartsWithBlanksRemoved(QStringView tag, QLatin1String name);
    static bool EqualsBlanksRemoved(QStringView tag, QLatin1String name);
    static void SaveToFile(const QString& text, const QString& path);

    const QChar* m_page = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    QString m_out;

    bool m_inBody = false;
    bool m_inScript = false;
    bool m_inComment = false;
    bool m_textStarted = false;
    bool m_blankPending = false;
    bool m_lineBroken = false;
    bool m_paragraphBroken = false;
    bool m_orderedList = false;
    int m_itemNumber = 0;
    bool m_oneLineRow = false;
    bool m_cellStarted = false;
    int m_lineLength = 0;

    QElapsedTimer m_sinceEvents;
    unsigned m_ticks = 0;
};
