/*
 * Drives the correction of a printed test. Choosing its saved copy loads a TestStampato; each edit
 * of the answer line is parsed by CorrezioneStampa, and review is enabled only while the line
 * parses. The review window gets a button that records the answers, and recording closes both
 * windows. m_caricato and m_risposte gate each later step, and Registrato tells the caller whether
 * answers were recorded.
 */
#include "frmCorreggiStampa.h"

#include "MostraAvviso.h"
#include "bank/AppPaths.h"
#include "bank/CopiaStampa.h"
#include "frmRevisione.h"
#include "trainer/CorrezioneStampa.h"
#include "ui/DialogService.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCorreggiStampa::frmCorreggiStampa(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCorreggiStampa"));
    setWindowTitle(QStringLiteral("Correggi test stampato"));
    auto* layout = new QVBoxLayout(this);

    auto* riga = new QHBoxLayout;
    m_lbTest = new QLabel(QStringLiteral("Nessun test scelto."), this);
    m_lbTest->setObjectName(QStringLiteral("lbTest"));
    auto* scegli = new QPushButton(QStringLiteral("Scegli il test stampato..."), this);
    scegli->setObjectName(QStringLiteral("cmdScegli"));
    // Not auto-default, so Enter in the answer field presses the default review button instead of
    // reopening the file chooser.
    scegli->setAutoDefault(false);
    connect(scegli, &QPushButton::clicked, this, &frmCorreggiStampa::cmdScegli_Click);
    riga->addWidget(m_lbTest, 1);
    riga->addWidget(scegli);
    layout->addLayout(riga);

    layout->addWidget(new QLabel(QStringLiteral("Risposte date sul foglio, una lettera per quesito "
                                                "(- per una risposta non data; gli spazi non contano):"),
                                 this));
    m_txtRisposte = new QLineEdit(this);
    m_txtRisposte->setObjectName(QStringLiteral("txtRisposte"));
    // Disabled until a test is loaded, since the answers are read against its question count.
    m_txtRisposte->setEnabled(false);
    QFont fisso(QStringLiteral("DejaVu Sans Mono"));
    fisso.setStyleHint(QFont::Monospace);
    m_txtRisposte->setFont(fisso);
    connect(m_txtRisposte, &QLineEdit::textChanged, this, &frmCorreggiStampa::RisposteCambiate);
    layout->addWidget(m_txtRisposte);
    m_lbStato = new QLabel(this);
    m_lbStato->setObjectName(QStringLiteral("lbStato"));
    m_lbStato->setWordWrap(true);
    layout->addWidget(m_lbStato);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    m_cmdRivedi = new QPushButton(QStringLiteral("Rivedi e registra..."), this);
    m_cmdRivedi->setObjectName(QStringLiteral("cmdRivedi"));
    m_cmdRivedi->setEnabled(false);
    m_cmdRivedi->setDefault(true);
    connect(m_cmdRivedi, &QPushButton::clicked, this, &frmCorreggiStampa::cmdRivedi_Click);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    pulsanti->addWidget(m_cmdRivedi);
    pulsanti->addWidget(chiudi);
    layout->addLayout(pulsanti);
    resize(640, 200);
}

void frmCorreggiStampa::cmdScegli_Click() {
    FileRequest richiesta;
    richiesta.title = QStringLiteral("Selezionare il test stampato da correggere");
    richiesta.filter = QStringLiteral("Test stampati (*.test)|*.test|");
    richiesta.startFolder = AppPaths::WritableFile(CopiaStampa::Cartella);
    // Made first, so the chooser opens in the copies folder even before any test was printed.
    QDir().mkpath(richiesta.startFolder);
    const QString percorso = Dialogs().AskOpenFileName(richiesta);
    if (percorso.isEmpty())
        return;
    TestStampato test;
    Avviso avviso;
    // A test that fails to load leaves the previous test, its state and the typed answers
    // untouched.
    if (!test.Carica(percorso, &avviso)) {
        MostraAvviso(avviso);
        return;
    }
    m_test = std::move(test);
    m_caricato = true;
    m_lbTest->setText(QStringLiteral("Test n. %1 - %2 quesiti").arg(m_test.Nome()).arg(m_test.Count()));
    m_txtRisposte->setEnabled(true);
    m_txtRisposte->clear();
    // clear fires textChanged only when the field held text, so the status and the review button
    // are refreshed here for the new test.
    RisposteCambiate();
    m_txtRisposte->setFocus();
}

void frmCorreggiStampa::RisposteCambiate() {
    QString errore;
    // Empty unless the text reads as a full answer set for the loaded test; otherwise the reason
    // goes into errore.
    m_risposte =
        CorrezioneStampa::LeggiRisposte(m_txtRisposte->text(), m_test.Count(), m_test.Risposte(), &errore);
    m_cmdRivedi->setEnabled(m_caricato && m_risposte.has_value());
    const int digitate = CorrezioneStampa::Digitate(m_txtRisposte->text());
    // A full line reads "N risposte su N quesiti"; a short line without a quoted error shows the
    // count so far, e.g. 12 typed of 30 gives "12 risposte su 30 quesiti."; any other case shows
    // the parser's message.
    if (m_risposte)
        m_lbStato->setText(QStringLiteral("%1 risposte su %1 quesiti.").arg(digitate));
    else if (digitate < m_test.Count() && !errore.startsWith(QLatin1Char('"')))
        m_lbStato->setText(QStringLiteral("%1 risposte su %2 quesiti.").arg(digitate).arg(m_test.Count()));
    else
        m_lbStato->setText(errore);
}

void frmCorreggiStampa::cmdRivedi_Click() {
    // Guards against Enter or a click arriving while the answers do not read.
    if (!m_caricato || !m_risposte)
        return;
    auto* revisione = new frmRevisione(CorrezioneStampa::Rivedi(m_test, *m_risposte), this);
    // Top-level and application-modal, yet still a child of this dialog, which deletes it with
    // itself.
    revisione->setWindowFlag(Qt::Window);
    revisione->setWindowModality(Qt::ApplicationModal);
    revisione->setWindowTitle(QStringLiteral("Revisione del test n. ") + m_test.Nome());
    // The added button records the answers shown in this review; Registra then closes the review
    // and this dialog.
    revisione->AggiungiPulsante("cmdRegistra", QStringLiteral("Registra le risposte"),
                                [this, revisione] { Registra(revisione); });
    revisione->show();
}

void frmCorreggiStampa::Registra(frmRevisione* revisione) {
    // A test corrected before asks first; any answer but Yes leaves both windows open and records
    // nothing.
    if (const auto data = CorrezioneStampa::CorrettoIl(m_test.Nome())) {
        if (ShowMessage(CorrezioneStampa::DomandaGiaCorretto(m_test.Nome(), *data), TitoloAttenzione,
                        MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) != MsgAnswer::Yes)
            return;
    }
    // A statistics file that failed is said as such, never reported as recorded.
    if (const auto guasto = CorrezioneStampa::Registra(m_test, *m_risposte))
        MostraAvviso(*guasto);
    else
        ShowMessage(QStringLiteral("Risposte registrate nelle statistiche.\r\n") +
                        CorrezioneStampa::Riepilogo(revisione->Revisione(), revisione->Regole()),
                    TitoloProgramma, MsgIcon::Information);
    // Set even after a statistics failure, once that failure has been shown.
    m_registrato = true;
    revisione->close();
    accept();
}
