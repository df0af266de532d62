/*
 * Lays the document out with DocPaginator and writes it as PDF bytes, using its subject as both
 * title and subject. Save passes those bytes to ScritturaFile::Scrivi.
 */
#include "PdfWriter.h"

#include "DocPaginator.h"
#include "PdfFile.h"
#include "ScritturaFile.h"

QByteArray PdfWriter::Render(const DocDocument& document) {
    const DocProperties& properties = document.Properties();
    PdfFile::Info info;
    info.title = properties.subject;
    info.subject = properties.subject;
    info.author = properties.author;
    info.creator = properties.application;
    info.created = properties.created;
    return PdfFile::Write(DocPaginator(document).Paginate(), info);
}

void PdfWriter::Save(const DocDocument& document, const QString& path) {
    ScritturaFile::Scrivi(path, Render(document));
}
