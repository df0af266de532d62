/*
 * Builds the final page. Enter shows where the built document was saved and whether it opened. It
 * enables printing and PDF export only when the global builder exists, its build flag is set and
 * it holds at least one question. Both click handlers recheck that condition and pass the
 * builder's Documento to PrinterWriter or PdfWriter. They report failures in a message box. The
 * proposed PDF name sits beside the saved Word file, or in the user's documents folder when
 * nothing was written.
 */
#include "ucsFine.h"

#include "ModGlobalFogliatore.h"
#include "PrinterWriter.h"
#include "printwizard/PdfWriter.h"
#include "printwizard/ScritturaFile.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"
#include "ui/cMousePointer.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <exception>

namespace {

constexpr QChar kSpazioInvisibile(0x200B); // lets a long path wrap after its separators

// Both buttons share top 3420 and size 1800 by 420 twips; Stampa at 780 ends at 2580, leaving 120
// twips before Salva PDF at 2700.
QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, int left) {
    auto* pulsante = new QPushButton(testo, parent);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setFont(MakeFont(QStringLiteral("Arial"), 10));
    pulsante->setAutoDefault(false);
    PlaceTwips(pulsante, left, 3420, 1800, 420);
    return pulsante;
}

// The written flag is not checked, so printing and PDF export work from the builder's document
// even when the Word file could not be saved.
bool DocumentoPronto() {
    return gFogliatore && gDocumentoCreato.built && gFogliatore->Quesiti().Count() > 0;
}

} // namespace

ucsFine::ucsFine(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTitolo", QStringLiteral("Operazione conclusa!"), 780, 630);
    Corpo("lbTesto", QStringLiteral("Clicca su \"Fine\" per uscire dal programma."), 780, 1170, 5925, 645);
    m_lbDocumento = Corpo("lbDocumento", QString(), 780, 1830, 5925, 1500);
    m_lbDocumento->setFont(MakeFont(QStringLiteral("Arial"), 10));
    m_cmdStampa = Pulsante(this, "cmdStampa", QStringLiteral("Stampa..."), 780);
    m_cmdSalvaPdf = Pulsante(this, "cmdSalvaPdf", QStringLiteral("Salva PDF..."), 2700);
    connect(m_cmdStampa, &QPushButton::clicked, this, &ucsFine::cmdStampa_Click);
    connect(m_cmdSalvaPdf, &QPushButton::clicked, this, &ucsFine::cmdSalvaPdf_Click);
}

QString ucsFine::AHeader() const {
    return QStringLiteral("Fine operazione");
}

QString ucsFine::ADescription() const {
    return QStringLiteral("Arrivederci al prossimo documento!");
}

QString ucsFine::TestoDocumento(const QString& path, bool aperto) {
    QString percorso = path;
    // Each native separator is followed by a zero-width space, so a path like C:\Doc\q.docx gets a
    // break opportunity after every backslash without any visible change.
    percorso.replace(QDir::separator(), QString(QDir::separator()) + kSpazioInvisibile);
    QString testo = QStringLiteral("Il documento è stato salvato in:\n") + percorso;
    if (!aperto)
        testo +=
            QStringLiteral("\nNon è stato possibile aprirlo automaticamente: aprilo da quella cartella "
                           "con un programma di videoscrittura, oppure stampalo o salvalo in PDF da qui.");
    return testo;
}

void ucsFine::Enter() {
    // When the Word file was not written, the label is emptied, so an earlier text does not stay.
    m_lbDocumento->setText(gDocumentoCreato.written
                               ? TestoDocumento(gDocumentoCreato.path, gDocumentoCreato.opened)
                               : QString());
    m_cmdStampa->setEnabled(DocumentoPronto());
    m_cmdSalvaPdf->setEnabled(DocumentoPronto());
    if (gWizard)
        gWizard->Activate();
}

void ucsFine::cmdStampa_Click() {
    if (!DocumentoPronto())
        return;
    try {
        // Only std::exception is caught here; window() makes the print dialog belong to the
        // wizard's top-level window.
        PrinterWriter::Stampa(gFogliatore->Documento(), window());
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Errore in fase di stampa: ") + QString::fromUtf8(e.what()) +
                        QLatin1Char('.'),
                    QStringLiteral("Attenzione!"), MsgIcon::Error);
    }
}

QString ucsFine::ProponiPdf() const {
    if (gDocumentoCreato.written) {
        // Converting to '/' first lets QFileInfo split the path. completeBaseName drops only the
        // last suffix, so C:\Doc\quiz.v2.docx proposes C:/Doc/quiz.v2.pdf.
        const QFileInfo docx(QDir::fromNativeSeparators(gDocumentoCreato.path));
        return docx.dir().filePath(docx.completeBaseName() + QStringLiteral(".pdf"));
    }
    // Without a written Word file, the fallback is Quiz.pdf in the user's documents folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Quiz.pdf"));
}

void ucsFine::cmdSalvaPdf_Click() {
    if (!DocumentoPronto())
        return;
    const QFileInfo proposta(ProponiPdf());
    FileRequest richiesta;
    richiesta.title = QStringLiteral("Salva PDF");
    richiesta.filter = QStringLiteral("Documenti PDF (*.pdf)|*.pdf");
    richiesta.startFolder = proposta.absolutePath();
    richiesta.fileName = proposta.fileName();
    QString path = Dialogs().AskSaveFileName(richiesta);
    // An empty path returns without saving anything.
    if (path.isEmpty())
        return;
    // A name typed with no suffix gets one: "test" becomes "test.pdf", while "test.txt" is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    try {
        cMousePointer attesa;
        attesa.SetWait();
        PdfWriter::Save(gFogliatore->Documento(), path);
    } catch (const ErroreScrittura& e) {
        ShowMessage(QStringLiteral("Errore in fase di creazione del PDF: ") + e.Description() +
                        QLatin1Char('.'),
                    QStringLiteral("Attenzione!"), MsgIcon::Error);
        return;
    }
    // The path is shown with native separators, matching how the user sees it in the file dialog.
    ShowMessage(QStringLiteral("Il documento PDF è stato salvato in:\n") + QDir::toNativeSeparators(path),
                NomeFogliatore, MsgIcon::Information);
}
