/*
 * Shapes a text once into glyphs and their advances with one face. It then breaks the text
 * greedily into lines for a first-line width and a later-line width, and measures the longest word
 * and the full width used for fitting table columns. Break walks text positions and reads
 * m_advances at the same index, so it takes one glyph for each UTF-16 unit of the text.
 */
#include "DocTextLines.h"

#include <algorithm>

DocTextLines::DocTextLines(const DocFace& face, const QString& text) : m_text(text) {
    face.Glyphs(m_text, m_glyphs);
    m_advances.resize(m_glyphs.size());
    for (size_t i = 0; i < m_glyphs.size(); ++i)
        m_advances[i] = face.Advance(m_glyphs[i]);
}

std::vector<DocTextLine> DocTextLines::Break(double firstWidth, double otherWidth) const {
    std::vector<DocTextLine> lines;
    const int size = static_cast<int>(m_text.size());
    DocTextLine line;
    double pending = 0; // blanks after the line's last word
    int pendingBlanks = 0;
    auto close = [&](int next) {
        lines.push_back(line);
        line = DocTextLine{next, next, 0, 0};
        pending = 0;
        pendingBlanks = 0;
    };
    int i = 0;
    while (i < size) {
        // The first line's width applies until a line is closed.
        const double room = lines.empty() ? firstWidth : otherWidth;
        // Blanks wait as pending and join the line only when another word follows, so the blanks
        // at a break belong to neither line.
        if (IsBlank(i)) {
            pending += m_advances[i];
            ++pendingBlanks;
            ++i;
            continue;
        }
        int end = i;
        double word = 0;
        while (end < size && !IsBlank(end))
            word += m_advances[end++];
        const bool empty = line.end == line.start;
        if (!empty && line.width + pending + word > room) {
            close(i);
            continue;
        }
        if (empty && word > room) {
            // A word wider than the line breaks where it must, a unit at least per line.
            int cut = i;
            double width = 0;
            // At least one unit is taken even when it alone is wider than the room.
            while (cut < end && (cut == i || width + m_advances[cut] <= room))
                width += m_advances[cut++];
            line.start = i;
            line.end = cut;
            line.width = width;
            if (cut < end) {
                close(cut);
                i = cut;
                continue;
            }
            // The word's tail stays open as a line so that following words can join it.
            i = end;
            continue;
        }
        if (empty)
            line.start = i;
        else {
            line.width += pending;
            line.blanks += pendingBlanks;
        }
        pending = 0;
        pendingBlanks = 0;
        line.end = end;
        line.width += word;
        i = end;
    }
    // The open line is always pushed, so even an empty text yields one line.
    lines.push_back(line);
    return lines;
}

double DocTextLines::LongestWord() const {
    double longest = 0, current = 0;
    for (size_t i = 0; i < m_advances.size(); ++i) {
        // A blank resets the run. For "ab cd" with every unit 5 wide, the result is 10.
        current = IsBlank(static_cast<int>(i)) ? 0 : current + m_advances[i];
        longest = std::max(longest, current);
    }
    return longest;
}

double DocTextLines::FullWidth() const {
    double width = 0;
    for (double a : m_advances)
        width += a;
    return width;
}
