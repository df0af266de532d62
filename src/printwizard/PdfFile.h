#pragma once

#include "DocPages.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes laid-out pages as a PDF file of its own: each font once, cut down to the glyphs used and
// embedded, with the text readers extract from it; page contents compressed. Written directly
// rather than through a painter, which spends most of its time on bookkeeping a printed test does
// not need.
class PdfFile {
public:
    struct Info {
        QString title;
        QString author;
        QString subject;
        QString creator;
        QDateTime created;
    };

    static QByteArray Write(const DocPages& pages, const Info& info);
};
