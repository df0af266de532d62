/*
 * Asks the user to pick any one downloaded PDF and treats that file's folder as the import folder.
 * Verifica checks that every gFileQuiz entry is present there, letter case ignored. Only then does
 * it set gCartellaImport and hand over to the conversion window. A cancelled dialog or a failed
 * check leaves this window open for another try.
 */
#include "frmImpSelezionaCartella.h"

#include "bank/Edizione.h"
#include "frmImpElabora.h"
#include "impFinestra.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/impVerifica.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

frmImpSelezionaCartella::frmImpSelezionaCartella(QWidget* parent) : QWidget(parent) {
    impFinestra::Imposta(this, "frmImpSelezionaCartella",
                         QStringLiteral("Selezione cartella contenente i file"), 6675, 2025);
    QString header =
        QStringLiteral("Ti verrà ora chiesto di selezionare uno qualsiasi dei file che hai scaricato "
                       "dal sito Internet %ente.");
    header.replace(QStringLiteral("%ente"), QString::fromUtf8(Edizione::EnteEsaminatore));
    impFinestra::Etichetta(this, "lbHeader1", header, MakeFont(QStringLiteral("Tahoma"), 9.75, true), 120,
                           120, 6435, 675);
    impFinestra::Etichetta(this, "lbAvanti", QStringLiteral("Clicca sul bottone \"Avanti\" per continuare."),
                           MakeFont(QStringLiteral("Tahoma"), 8.25), 120, 900, 6435, 255);
    m_cmdAvanti = impFinestra::Pulsante(this, "cmdAvanti", QStringLiteral("Avanti >"), 4080, 1500);
    m_cmdEsci = impFinestra::Pulsante(this, "cmdEsci", QStringLiteral("Esci"), 5340, 1500);
    impFinestra::PulsanteAnnulla(this, m_cmdEsci);
    connect(m_cmdAvanti, &QPushButton::clicked, this, &frmImpSelezionaCartella::cmdAvanti_Click);
    connect(m_cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

void frmImpSelezionaCartella::cmdAvanti_Click() {
    FileRequest richiesta;
    richiesta.title = QStringLiteral("Seleziona uno dei file PDF dei quiz");
    richiesta.filter = QStringLiteral("File PDF (*.PDF)|*.pdf");
    const QString scelto = Dialogs().AskOpenFileName(richiesta);
    // An empty name means no file was chosen; the handler returns without a message.
    if (scelto.isEmpty() || !Verifica(scelto)) {
        return;
    }
    close();
    impFinestra::Mostra(new frmImpElabora);
}

bool frmImpSelezionaCartella::Verifica(const QString& sNomeFile) {
    try {
        // Only the folder counts: a pick of C:/Quiz/a.pdf checks C:/Quiz.
        const QString cartella = QFileInfo(sNomeFile).absolutePath();
        // All missing names are listed at once, in gFileQuiz order, so the user does not find them
        // one per attempt.
        const QStringList mancanti = FileMancanti(cartella, gFileQuiz);
        if (!mancanti.isEmpty()) {
            QString testo =
                QStringLiteral("Nella cartella indicata NON sono presenti i seguenti file, necessari al "
                               "funzionamento del programma:\r\n\r\n");
            for (const QString& nome : mancanti) {
                testo += QStringLiteral("  - ") + nome + QStringLiteral("\r\n");
            }
            testo += QStringLiteral("\r\nTutti i file PDF devono essere presenti nella stessa cartella!");
            impFinestra::Errore(testo);
            return false;
        }
        // Set only after a full match, so a failed check leaves the earlier import folder
        // unchanged.
        gCartellaImport = cartella;
        return true;
    } catch (const std::exception& e) {
        impFinestra::Errore(QStringLiteral("Errore inaspettato durante la verifica dei file: ") +
                            QString::fromLocal8Bit(e.what()));
        return false;
    }
}
