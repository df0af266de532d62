#pragma once

#include "DocFace.h"

#include <QString>
#include <vector>

// One line of a broken text: the units [start, end) of the text, trailing blanks left out.
struct DocTextLine {
    int start = 0;
    int end = 0;
    double width = 0; // points
    int blanks = 0;   // blanks inside the line, where justification adds space
};

// A text broken into lines of a given width with a face's advances: at blanks, and inside a word
// only when the word alone is wider than the line.
class DocTextLines {
public:
    DocTextLines(const DocFace& face, const QString& text);

    // The first line may be narrower or wider than the others (indents). Always at least one line.
    std::vector<DocTextLine> Break(double firstWidth, double otherWidth) const;

    const std::vector<quint32>& Glyphs() const { return m_glyphs; }
    double Advance(int unit) const { return m_advances[unit]; }
    bool IsBlank(int unit) const { return m_text.at(unit) == QLatin1Char(' '); }
    QChar Character(int unit) const { return m_text.at(unit); }
    // The text's longest word and whole width, for tables that fit their contents.
    double LongestWord() const;
    double FullWidth() const;

private:
    QString m_text;
    std::vector<quint32> m_glyphs;
    std::vector<double> m_advances;
};
