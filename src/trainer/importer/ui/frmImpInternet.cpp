/*
 * When "Avanti >" is pressed, downloads the gFileQuiz files one by one from m_server into the
 * default Doc folder and shows progress on the shared panel. The first failed file closes the
 * window after a message. When all files arrive, gCartellaImport becomes the download folder and
 * the conversion window takes over. Both buttons stay disabled during the download, and because
 * PulsanteAnnulla checks isEnabled, Esc is blocked too.
 */
#include "frmImpInternet.h"

#include "bank/Edizione.h"
#include "frmImpElabora.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/impScaricatore.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

frmImpInternet::frmImpInternet(const QString& server, QWidget* parent)
    : QWidget(parent), m_server(server.isEmpty() ? QString::fromUtf8(Edizione::ServerEnte) : server) {
    impFinestra::Imposta(this, "frmImpInternet", QStringLiteral("Scaricamento file da Internet"), 6360, 3390);
    m_lbHeader = impFinestra::Etichetta(
        this, "lbHeader",
        QStringLiteral("Attiva il collegamento a Internet, quindi premi \"Avanti\" per procedere."),
        MakeFont(QStringLiteral("Tahoma"), 9.75, true), 120, 120, 6120, 495);
    m_avanzamento = impFinestra::CreaAvanzamento(this, 120, 720, 6120, 1935);
    m_cmdAvanti = impFinestra::Pulsante(this, "cmdAvanti", QStringLiteral("Avanti >"), 3780, 2880);
    m_cmdEsci = impFinestra::Pulsante(this, "cmdEsci", QStringLiteral("Esci"), 5040, 2880);
    impFinestra::PulsanteAnnulla(this, m_cmdEsci);
    connect(m_cmdAvanti, &QPushButton::clicked, this, &frmImpInternet::Scarica);
    connect(m_cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    m_avanzamento.lbProgress->clear();
}

bool frmImpInternet::AssicuraCartellaDoc() {
    // This scaricatore is used only to check the folder; if that fails, the window closes and
    // Scarica stops.
    const impScaricatore scaricatore(m_server, impScaricatore::CartellaDocPredefinita());
    if (scaricatore.AssicuraCartellaDoc()) {
        return true;
    }
    impFinestra::Errore(
        QStringLiteral("Impossibile creare la cartella \"%1\". Accertarsi di possedere i diritti di "
                       "amministrazione del PC.")
            .arg(scaricatore.CartellaDoc()));
    close();
    return false;
}

void frmImpInternet::Scarica() {
    if (!AssicuraCartellaDoc()) {
        return;
    }
    impScaricatore scaricatore(m_server, impScaricatore::CartellaDocPredefinita());
    // The stall limit comes from SetLimiteInattivita and is 60 seconds by default.
    scaricatore.SetLimiteInattivita(m_limiteInattivita);
    const int totale = static_cast<int>(gFileQuiz.size());
    m_lbHeader->setText(QStringLiteral("Attendere la fine del download!"));
    m_cmdAvanti->setEnabled(false);
    m_cmdEsci->setEnabled(false);
    m_avanzamento.barra->setRange(0, totale);
    m_avanzamento.barra->setValue(0);
    for (int i = 1; i <= totale; ++i) {
        const QString nome = gFileQuiz[static_cast<size_t>(i - 1)].NomeFile;
        m_avanzamento.lbProgress->setText(QStringLiteral("Documento %1 di %2").arg(i).arg(totale));
        QCoreApplication::processEvents();
        QString motivo;
        if (scaricatore.Scarica(nome, &motivo) != impScaricatore::Esito::Ok) {
            impFinestra::Errore(QStringLiteral("Errore in download del file ") + nome + motivo);
            close();
            return;
        }
        m_avanzamento.barra->setValue(i);
        QCoreApplication::processEvents();
    }
    // Set only after every file has arrived, so conversion reads from the folder just filled.
    gCartellaImport = scaricatore.CartellaDoc();
    m_avanzamento.lbStato->setText(QStringLiteral("Operazione conclusa"));
    m_avanzamento.lbProgress->clear();
    // Only Esci is enabled again; "Avanti >" stays disabled, so the download cannot be started
    // twice.
    m_cmdEsci->setEnabled(true);
    ShowMessage(QStringLiteral("Download completato, ora puoi scollegarti da Internet se necessario."),
                QStringLiteral("Download concluso"), MsgIcon::Information);
    // This window closes before the conversion window is shown.
    close();
    impFinestra::Mostra(new frmImpElabora);
}
