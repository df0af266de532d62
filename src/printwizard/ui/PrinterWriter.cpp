/*
 * Prints a document. Stampa sets up an A4 printer named after the document's subject and shows the
 * print dialog, or the replacement set through SetDialogo. Only when the user confirms does Print
 * paginate and paint. Print shrinks the pages uniformly when the paper is smaller than the
 * document page and never enlarges them.
 */
#include "PrinterWriter.h"

#include "printwizard/DocPagePainter.h"
#include "printwizard/DocPaginator.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

namespace {

// A function-local static; empty means the system dialog is used.
PrinterWriter::Dialogo& DialogoCorrente() {
    static PrinterWriter::Dialogo dialogo;
    return dialogo;
}

bool DialogoDiSistema(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Stampa"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void PrinterWriter::SetDialogo(Dialogo dialogo) {
    DialogoCorrente() = std::move(dialogo);
}

bool PrinterWriter::Stampa(const DocDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.Properties().subject);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const Dialogo& dialogo = DialogoCorrente();
    // A cancelled dialog returns false before anything reaches the printer.
    if (!(dialogo ? dialogo(printer, parent) : DialogoDiSistema(printer, parent)))
        return false;
    Print(document, printer);
    return true;
}

void PrinterWriter::Print(const DocDocument& document, QPrinter& printer) {
    const DocPages pages = DocPaginator(document).Paginate();
    printer.setFullPage(true); // the document's own margins place the text on the sheet
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("la stampante non è disponibile o non accetta il documento");
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    // The scale is the smallest of 1 and the two paper-to-page ratios, e.g. Letter at 612 × 792
    // points against A4 at 595.28 × 841.89 gives about 0.94, set by the height. An empty size
    // keeps the scale at 1.
    double scale = 1;
    if (!pages.pageSize.isEmpty() && !paper.isEmpty())
        scale =
            std::min({1.0, paper.width() / pages.pageSize.width(), paper.height() / pages.pageSize.height()});
    QTransform toDevice = DocPagePainter::PointsToDevice(printer);
    toDevice.scale(scale, scale);
    DocPagePainter::Paint(pages, printer, painter, toDevice);
    // end() failing means the job did not complete, so it is reported as an exception rather than
    // as success.
    if (!painter.end())
        throw std::runtime_error("la stampa non è stata completata");
}
