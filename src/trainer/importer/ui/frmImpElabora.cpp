/*
 * Runs the conversion step in a window with no buttons. On its first activation it prepares the
 * work area, converts each gFileQuiz entry in order, hands the texts to the importer and registers
 * the contests, then closes. The shared Avanzamento panel shows progress, and processEvents calls
 * keep it painted during the blocking work. On success the contest picker opens when contests
 * came, otherwise the set-up window; on failure a message is shown and nothing opens.
 * m_elaborazione owns the work area, and Elimina runs both on close and on destruction.
 */
#include "frmImpElabora.h"

#include "frmSelConcorso.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/importer/impCatalogo.h"
#include "trainer/importer/impConsCal.h"
#include "trainer/importer/impVerifica.h"
#include "ui/DialogService.h"
#include "ui/FirstActivation.h"
#include "ui/WindowMetrics.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>

frmImpElabora::frmImpElabora(QWidget* parent) : QWidget(parent) {
    impFinestra::Imposta(this, "frmImpElabora", QStringLiteral("Elaborazione quesiti"), 6360, 2760);
    QString header = QStringLiteral("E' in corso l'estrazione dei quesiti dai file %tipofile originali.");
    header.replace(QStringLiteral("%tipofile"), QStringLiteral("PDF"));
    impFinestra::Etichetta(this, "lbHeader", header, MakeFont(QStringLiteral("Tahoma"), 9.75, true), 120, 120,
                           6120, 495);
    m_avanzamento = impFinestra::CreaAvanzamento(this, 120, 720, 6120, 1935);
    m_primaAttivazione = true;
    m_avanzamento.lbProgress->clear();
    // The bar counts files: its maximum is the number of gFileQuiz entries, and Converti sets it
    // to i once file i is done, so 3 of 5 done fills 60%.
    m_avanzamento.barra->setRange(0, static_cast<int>(gFileQuiz.size()));
    m_avanzamento.barra->setValue(0);
    // The work starts after the window has first been activated, not inside the constructor.
    OnFirstActivation(this, [this] { Form_Activate(); });
}

frmImpElabora::~frmImpElabora() {
    Form_Unload();
}

void frmImpElabora::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmImpElabora::Form_Unload() {
    m_elaborazione.Elimina();
}

void frmImpElabora::Form_Activate() {
    // The flag is cleared before any work, so a later activation, even one reached through
    // processEvents, returns here at once.
    if (!m_primaAttivazione) {
        return;
    }
    m_primaAttivazione = false;
    Inizializza();
    // Short-circuit order: conversion runs only after a clean initialisation, and import only
    // after every file converted.
    const bool riuscito = m_erroreInit == 0 && Converti() && Importa();
    // WA_DeleteOnClose, set by impFinestra::Imposta, deletes the window later, not at once, so
    // m_concorsiImportati can still be read below.
    close();
    if (riuscito && m_concorsiImportati) {
        impCatalogo::CaricaGlobali();
        impFinestra::Mostra(new frmSelConcorso);
    } else if (riuscito) {
        impFinestra::ApriSetUp();
    }
}

void frmImpElabora::Inizializza() {
    m_avanzamento.lbStato->setText(QStringLiteral("Inizializzazione in corso..."));
    m_erroreInit = 0;
    QString errore;
    // Maps the outcomes to m_erroreInit: 0 ready, 2 converter missing (the user is told to
    // reinstall), 1 any other failure, shown with its text.
    switch (m_elaborazione.Inizializza(&errore)) {
    case impElaborazione::Esito::Pronto:
        break;
    case impElaborazione::Esito::ConvertitoreMancante:
        impFinestra::Errore(
            QStringLiteral("Impossibile trovare il file \"%1\", indispensabile per effettuare "
                           "l'estrazione dei quesiti.\r\n\r\nReinstallare il programma.")
                .arg(m_elaborazione.Convertitore()));
        m_erroreInit = 2;
        break;
    case impElaborazione::Esito::ErroreInatteso:
        impFinestra::Errore(QStringLiteral("Errore inaspettato in elaborazione dei quesiti (cod.1): ") +
                            errore);
        m_erroreInit = 1;
        break;
    }
}

bool frmImpElabora::Converti() {
    m_avanzamento.lbStato->setText(QStringLiteral("Estrazione in corso..."));
    const int totale = static_cast<int>(gFileQuiz.size());
    // Indices start at 1 so that the same number serves the progress text, the converter and
    // Leggibile.
    for (int i = 1; i <= totale; ++i) {
        const QString nome = gFileQuiz[static_cast<size_t>(i - 1)].NomeFile;
        m_avanzamento.lbProgress->setText(
            QStringLiteral("Documento %1 di %2: %3").arg(i).arg(totale).arg(nome));
        QCoreApplication::processEvents();
        impConvertitore::Esito esito = impConvertitore::Esito::Ok;
        // The folder's own spelling of the name is used. When nothing matches, the plain joined
        // path is passed on, so the missing file shows up as a conversion result.
        QString sorgente = FileNellaCartella(gCartellaImport, nome);
        if (sorgente.isEmpty()) {
            sorgente = QDir(gCartellaImport).filePath(nome);
        }
        if (!RunAndWait(i, sorgente, esito) || !m_elaborazione.Leggibile(i)) {
            // A run that reports Ok but whose output Leggibile rejects is given
            // DestinazioneMancante, so Motivo still has a reason to name.
            if (esito == impConvertitore::Esito::Ok) {
                esito = impConvertitore::Esito::DestinazioneMancante;
            }
            impFinestra::Errore(QStringLiteral("Errore in conversione del file ") + nome +
                                impConvertitore::Motivo(esito));
            // The first failure stops the loop; the remaining files are not attempted.
            m_avanzamento.lbStato->setText(QStringLiteral("ERRORE!"));
            m_avanzamento.lbProgress->clear();
            return false;
        }
        m_avanzamento.barra->setValue(i);
    }
    return true;
}

// The converter runs hidden, from its copy in the work folder, with an argument list (no shell).
bool frmImpElabora::RunAndWait(int indice, const QString& sorgente, impConvertitore::Esito& esito) {
    QString errore;
    // A failed start also gets a message here with the launcher's error text, before Converti
    // reports the file.
    esito = m_elaborazione.Converti(indice, sorgente, &errore);
    if (esito == impConvertitore::Esito::AvvioFallito) {
        impFinestra::Errore(
            QStringLiteral("Errore inaspettato in estrazione dei quesiti (int.RunAndWait): ") + errore);
    }
    return esito == impConvertitore::Esito::Ok;
}

// The converted texts go to the parser's work folder under the names it reads, and are imported.
bool frmImpElabora::Importa() {
    m_avanzamento.lbStato->setText(QStringLiteral("Importazione dei quesiti in corso..."));
    m_avanzamento.lbProgress->clear();
    QCoreApplication::processEvents();
    impConsCal importatore;
    QStringList nomi;
    // The names are handed over in gFileQuiz order.
    for (const cFileQuiz& file : gFileQuiz) {
        nomi << file.NomeFile;
    }
    QString consegna;
    // If the texts cannot be delivered, the importer never runs.
    if (!m_elaborazione.Consegna(nomi, importatore.WorkFolder(), &consegna)) {
        impFinestra::Errore(QStringLiteral("Errore inaspettato in elaborazione dei quesiti (cod.2): ") +
                            consegna);
        return false;
    }
    // Parser warnings pop up as plain messages as they arise, with no title or icon.
    importatore.SetAvviso([](const QString& avviso) { ShowMessage(avviso, QString(), MsgIcon::None); });
    QString errore;
    if (!importatore.Importa() || !importatore.RegistraConcorsi(&errore)) {
        m_avanzamento.lbStato->setText(QStringLiteral("ERRORE!"));
        // The importer's own error is preferred; RegistraConcorsi's text is used only when that is
        // empty.
        impFinestra::Errore(importatore.Errore().isEmpty() ? errore : importatore.Errore());
        return false;
    }
    // Form_Activate reads this to choose between the contest picker and the set-up window.
    m_concorsiImportati = !importatore.Concorsi().empty();
    QString riepilogo = QStringLiteral("Importazione conclusa.");
    for (const impConcorsoImportato& concorso : importatore.Concorsi()) {
        riepilogo += QStringLiteral("\r\n  - %1: %2 quesiti (%3)")
                         .arg(QDir(importatore.WorkFolder()).relativeFilePath(concorso.FileBanca))
                         .arg(concorso.TotaleQuesiti())
                         .arg(concorso.Titolo);
    }
    if (importatore.Concorsi().empty()) {
        riepilogo += QStringLiteral("\r\nNessun file di quesiti da importare.");
    }
    // The note about replaced contests is added only when at least one was replaced.
    if (importatore.Sostituiti() > 0) {
        riepilogo += QStringLiteral("\r\n\r\n") + importatore.AvvisoSostituzioni();
    }
    m_avanzamento.lbStato->setText(QStringLiteral("Operazione conclusa"));
    ShowMessage(riepilogo, QStringLiteral("Elaborazione quesiti"), MsgIcon::Information);
    return true;
}
