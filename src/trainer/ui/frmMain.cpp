// The test runner: starting and resuming, the walk through the questions, answers, deferral, the
// wrong mark, the reveal, the session and the clock.
#include "frmMain.h"

#include "ApriSetup.h"
#include "MostraAvviso.h"
#include "PulsanteColorato.h"
#include "frmMessage.h"
#include "frmRevisione.h"
#include "trainer/DataOra.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModSessione.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// The hook that replaces the modal feedback dialog; left empty, MostraRiscontro runs the dialog
// with exec.
std::function<void(frmMessage&)>& MostraRiscontroCorrente() {
    static std::function<void(frmMessage&)> mostra;
    return mostra;
}

// Milliseconds of the deferral flash; a negative value is treated as 0 where it is used.
int& DurataLampeggio() {
    static int ms = 250;
    return ms;
}

// The clock labels move this far down when a time limit is set.
constexpr int SpostamentoTempo = 2500;

// adjustSize makes the label grow or shrink to the new text instead of clipping it.
void ImpostaTesto(QLabel* etichetta, const QString& testo) {
    etichetta->setText(testo);
    etichetta->adjustSize();
}

// The clock keeps its design size while its text fits the side column; a limit of many hours takes
// a smaller size, so that the seconds always show.
void AdattaAllaLarghezza(QLabel* etichetta, double punti, int larghezza) {
    constexpr double PuntiMinimi = 6;
    QFont font = etichetta->font();
    font.setPointSizeF(punti);
    // Shrinks 0.75 points a step until the text fits or 6 points are reached; 12 points too wide
    // tries 11.25, then 10.5, and so on.
    while (font.pointSizeF() > PuntiMinimi &&
           QFontMetrics(font).horizontalAdvance(etichetta->text()) > larghezza)
        font.setPointSizeF(std::max(PuntiMinimi, font.pointSizeF() - 0.75));
    // The font is set only on change, sparing a relayout on calls that change nothing.
    if (font != etichetta->font())
        etichetta->setFont(font);
    etichetta->adjustSize();
}

} // namespace

void frmMain::SetMostraRiscontro(std::function<void(frmMessage&)> mostra) {
    MostraRiscontroCorrente() = std::move(mostra);
}

void frmMain::SetDurataLampeggio(int ms) {
    DurataLampeggio() = ms;
}

frmMain::frmMain(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmMain"));
    // The window frees itself after closing, so callers create it with new and keep no pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    CreaControlli();
    CentreOnScreen(this);
}

frmMain::~frmMain() = default;

void frmMain::Apri() {
    // The window shows once the test is on it, so a message the start raises (a cancelled question,
    // the statistics file) never has a half-built window behind it.
    Form_Load();
    // Form_Load can already have closed the window, as with a test without questions; a closed
    // window is not shown.
    if (!m_chiusa)
        showMaximized();
}

void frmMain::Form_Load() {
    IniziaTest();
    setWindowTitle(QStringLiteral("Provalto - ") + gTitoloConcorso);
}

void frmMain::IniziaTest() {
    m_lunghezzaTesto = 0;
    m_timUI->stop();
    m_picStatDomanda->move(0, Twips(840));
    // The runner is rebuilt from the global test state each time the test starts.
    m_runner = TestRunner(gQuesiti, gRecordBase);
    m_runner.Azzera();

    // The answer boxes first, so that the window never shows a box it is about to hide.
    m_numRisposte = gDocumento ? gDocumento->NumRisposte() : NumeroBox;
    m_picBoxRisposta[3]->setVisible(m_numRisposte >= 4);
    m_picBoxRisposta[4]->setVisible(m_numRisposte >= 5);
    if (m_numRisposte >= 5)
        m_picBoxRisposta[0]->resize(m_picBoxRisposta[0]->width(), m_picBoxRisposta[0]->height() - 4);
    Form_Resize();

    ProssimoQuesito(false);
    if (m_chiusa)
        return; // a test without questions ends at once

    // The clock is set up only after a question is on screen; a test that ended at once sets no
    // limit, moves no label and starts no timer.
    m_conto.Imposta(gOreLimite, gMinutiLimite);
    if (m_conto.Attivo()) {
        // Moved relative to their current place, so this must run only once per window.
        m_lbHdrTempo->move(m_lbHdrTempo->x(), m_lbHdrTempo->y() + Twips(SpostamentoTempo));
        m_lbTempo->move(m_lbTempo->x(), m_lbTempo->y() + Twips(SpostamentoTempo));
        MostraTempo(true);
        m_timCountDown->start();
    } else {
        m_lbHdrTempo->hide();
        m_lbTempo->hide();
    }

    // -1 means a fresh start; otherwise the runner jumps to the saved question and score and
    // ProssimoQuesito(true) shows it as resumed, after the first question was shown.
    if (gQuesitoIniziale != -1) {
        m_runner.ImpostaRipresa(gQuesitoIniziale, gEsatteIniziali);
        ProssimoQuesito(true);
    }
}

void frmMain::ProssimoQuesito(bool ripresa) {
    const int posizione = m_runner.Avanza();
    // Avanza returns 0 when no question is left, which ends the test.
    if (posizione == 0) {
        FineTest();
        return;
    }
    MostraQuesito(posizione, ripresa);
    // Showing the question can raise messages; the UI timer restarts only if the window is still
    // open afterwards.
    if (!m_chiusa)
        m_timUI->start();
}

void frmMain::MostraQuesito(int posizione, bool ripresa) {
    const QuesitoPtr quesito = m_runner.Quesito(posizione);
    const cRecordSpec prima = m_runner.MostraQuesito(posizione, ripresa);
    ImpostaTesto(m_lbnVisual, QString::number(prima.nVisualizzate));
    ImpostaTesto(m_lbnEsatte, QString::number(prima.nEsatte));
    ImpostaTesto(m_lbnErrate, QString::number(prima.nSbagliate));
    AggiornaPunteggio();
    ImpostaTesto(m_lbNumero, m_runner.TestoNumero(posizione));

    // Difficulty 1 to 3 picks word and colour; any other value, 9 for an annulled question among
    // them, clears the label.
    switch (quesito->Difficolta) {
    case 1:
        m_lbDifficolta->setText(QStringLiteral("facile"));
        SetForeground(m_lbDifficolta, RGB(0, 192, 0));
        break;
    case 2:
        m_lbDifficolta->setText(QStringLiteral("media"));
        SetForeground(m_lbDifficolta, RGB(192, 192, 0));
        break;
    case 3:
        m_lbDifficolta->setText(QStringLiteral("difficile"));
        SetForeground(m_lbDifficolta, RGB(192, 0, 0));
        break;
    default:
        m_lbDifficolta->clear();
        break;
    }

    const QString testo = quesito->VisualDescrizione();
    m_lunghezzaTesto = static_cast<int>(testo.size());
    ImpostaTesto(m_lbArgomento, quesito->Argomento() ? quesito->Argomento()->Descrizione : QString());
    m_lbQuesito->setText(testo);
    AdattaFontQuesito();

    // All answers share one size: the smallest that any box allows, starting from a cap of 100.
    int dimensione = 100;
    for (int i = 0; i < NumeroBox; ++i) {
        m_lbRisposta[i]->setText(quesito->VisualRisposta(i + 1));
        dimensione = std::min(dimensione, DimensioneFontRisposta(i));
    }
    ImpostaFontRisposte(dimensione);

    MostraStatoErrata(*quesito);
    SegnalaErroreStatistiche();
    if (quesito->Difficolta == 9)
        MostraAvviso(TestRunner::AvvisoAnnullato(*quesito));
}

void frmMain::AggiornaPunteggio() {
    ImpostaTesto(m_lbContaRisposte, m_runner.TestoPunteggio());
}

void frmMain::Rispondi(int indice) {
    // m_occupato blocks re-entry: a key or click handled while the feedback dialog runs its own
    // event loop would otherwise answer again.
    if (m_chiusa || m_occupato || !m_runner.QuesitoCorrente())
        return;
    m_occupato = true;
    m_timUI->stop(); // the colours stay while the feedback is on screen
    // The chosen box takes colour state 2 and the others 0 while the feedback is up.
    for (int i = 0; i < NumeroBox; ++i)
        ColoraRisposta(i, i == indice ? 2 : 0);
    const EsitoRisposta esito = m_runner.Rispondi(indice);
    SegnalaErroreStatistiche();
    // Returns only once the feedback is dismissed or the hook has returned.
    MostraRiscontro(esito);
    m_occupato = false;
    if (!m_chiusa)
        ProssimoQuesito(false);
}

void frmMain::MostraRiscontro(const EsitoRisposta& esito) {
    frmMessage riscontro(this);
    riscontro.MainForm = this;
    riscontro.RispostaCorretta = esito.RispostaCorretta;
    riscontro.RispostaData = esito.RispostaData;
    if (MostraRiscontroCorrente()) {
        // With the hook set, the dialog is loaded but never executed, and the hook decides what to
        // do with it.
        riscontro.Form_Load();
        MostraRiscontroCorrente()(riscontro);
    } else {
        riscontro.exec();
    }
}

void frmMain::cmdRispDopo_Click() {
    if (m_chiusa || m_occupato || !m_runner.QuesitoCorrente())
        return;
    // A visible flash of the button. Input that arrives meanwhile waits until the next question is
    // on screen: it can neither answer the question being put off nor put off a second one unseen.
    m_occupato = true;
    // processEvents can run a close that deletes this window; the QPointer then reads null and the
    // method returns before touching any member.
    const QPointer<frmMain> finestra(this);
    const QColor colore = m_cmdRispDopo->Colore();
    m_cmdRispDopo->SetColore(RGB(0, 255, 0));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!finestra)
        return;
    // The sleep holds the event loop for the flash; the green face was painted by the
    // processEvents call before it.
    QThread::msleep(static_cast<unsigned long>(std::max(DurataLampeggio(), 0)));
    m_cmdRispDopo->SetColore(colore);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!finestra)
        return;
    m_occupato = false;
    if (!m_chiusa)
        ProssimoQuesito(false);
}

void frmMain::MostraStatoErrata(const cQuesito& quesito) {
    if (m_runner.Contrassegnata(quesito)) {
        m_lbDaRipetere->setText(QStringLiteral("Questa domanda è contrassegnata come \"ERRATA\"."));
        m_cmdAddRipetere->setText(QStringLiteral("Clicca qui per rimuoverla dalla lista"));
        PlaceTwips(m_cmdAddRipetere, 30, 750, 1725, 795);
    } else {
        m_lbDaRipetere->clear();
        m_cmdAddRipetere->setText(
            QStringLiteral("Clicca qui per contrassegnare questo quesito come \"ERRATO\""));
        PlaceTwips(m_cmdAddRipetere, 30, 30, 1725, 1515);
    }
}

void frmMain::cmdAddRipetere_Click() {
    const QuesitoPtr quesito = m_runner.QuesitoCorrente();
    if (m_chiusa || !quesito)
        return;
    // Toggles the mark on the current question, then redraws the label and button from the new
    // state.
    m_runner.CambiaContrassegno();
    MostraStatoErrata(*quesito);
    SegnalaErroreStatistiche();
}

void frmMain::cmdRispostaCorretta_Click() {
    if (const QuesitoPtr quesito = m_runner.QuesitoCorrente()) {
        m_runner.RivelaRisposta();
        MostraAvviso(TestRunner::AvvisoRispostaCorretta(*quesito));
    }
}

void frmMain::PreparaDialogoSalva(FileRequest& richiesta) const {
    richiesta.filter = QStringLiteral("Test in sospeso (*.test)|*.test|");
    richiesta.fileName.clear();
}

void frmMain::cmdSalva_Click() {
    if (m_chiusa)
        return;
    // An exception from the dialog or the save is caught and shown, so it never leaves the slot.
    try {
        FileRequest richiesta;
        PreparaDialogoSalva(richiesta);
        richiesta.title = QStringLiteral("Registra sessione");
        const QString nome = Dialogs().AskSaveFileName(richiesta);
        if (nome.isEmpty())
            return;
        QString errore;
        if (!SalvaSessione(nome, m_runner.PosizioneCorrente(), &errore))
            MostraAvviso(AvvisoErroreSessione(errore));
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Errore inaspettato nella registrazione della sessione: ") +
                        QString::fromUtf8(e.what()) + QLatin1Char('.'),
                    TitoloProgramma, MsgIcon::Error);
    }
}

void frmMain::timCountDown_Timer() {
    // Ticks are ignored once the window is closing or when no limit is set.
    if (m_chiusa || !m_conto.Attivo())
        return;
    m_conto.Tick();
    MostraTempo(false);
}

void frmMain::MostraTempo(bool iniziale) {
    m_lbTempo->setText(m_conto.Testo());
    AdattaAllaLarghezza(m_lbTempo, PuntiTempo, m_picSide->width() - m_lbTempo->x());
    // iniziale skips the expiry check on the first display, so expiry is only announced after a
    // tick.
    if (!iniziale && m_conto.Scaduto()) {
        m_timCountDown->stop(); // the clock stays at 00:00:00; the test goes on
        MostraAvviso(TestRunner::AvvisoTempoScaduto());
    }
}

void frmMain::FineTest() {
    m_timUI->stop();
    m_timCountDown->stop();
    m_completato = true;
    // The result is written only for a test that had questions.
    if (gQuesiti && gQuesiti->Count() > 0)
        RevisioneTest::ScriviRisultato(*gQuesiti);
    MostraAvviso(m_runner.AvvisoFine());
    // close runs closeEvent, which releases the test and opens the next window.
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // m_chiusa makes Form_Unload run only once, however often closeEvent comes.
    if (!m_chiusa) {
        m_chiusa = true;
        Form_Unload();
    }
    QWidget::closeEvent(event);
}

void frmMain::Form_Unload() {
    m_timUI->stop();
    m_timCountDown->stop();
    // The review keeps plain texts: taken before the test is released.
    std::optional<RevisioneTest> revisione;
    if (gQuesiti)
        revisione = RevisioneTest::DaOffrire(*gQuesiti, m_completato);
    // The answers given so far are already in the statistics file and the test log.
    m_runner.Rilascia();
    gRecordBase.reset();
    gRipasso.reset();
    gDocumento.reset();
    gQuesiti.reset();
    // Either way a set-up window follows: at once, or after the review through the ApriSetup
    // callback.
    if (revisione && ShowMessage(DomandaRevisione, TitoloProgramma, MsgIcon::Question, MsgButtons::YesNo,
                                 MsgAnswer::No) == MsgAnswer::Yes)
        ApriRevisione(std::move(*revisione), ApriSetup);
    else
        ApriSetup();
}

void frmMain::SegnalaErroreStatistiche() {
    // Called after each runner step that can write statistics (showing, answering, marking), so a
    // failure shows right after the step that hit it.
    if (const auto avviso = m_runner.PrelevaErroreStatistiche())
        MostraAvviso(*avviso);
    if (const auto avviso = m_runner.PrelevaErroreRipasso())
        MostraAvviso(*avviso);
}

bool frmMain::GestisciTasto(const QKeyEvent* tasto) {
    const int chiave = tasto->key();
    // Letters A to E map to indices 0 to 4; C gives 2 and answers only when the bank has at least
    // 3 answers.
    if (chiave >= Qt::Key_A && chiave <= Qt::Key_E) {
        const int indice = chiave - Qt::Key_A;
        if (m_numRisposte < indice + 1)
            return false; // D and E only where the bank has them
        // The repeats of a letter held down answer nothing: not the question after the feedback.
        if (!tasto->isAutoRepeat())
            Rispondi(indice);
        // An auto-repeat of a valid letter is still consumed, so it reaches no other widget.
        return true;
    }
    if (chiave == Qt::Key_F3) {
        if (tasto->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        cmdRispDopo_Click();
        return true;
    }
    return false;
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    if (!GestisciTasto(event))
        QWidget::keyPressEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Keys on child widgets of this window get the same handling; keys on the window itself go
        // through keyPressEvent.
        if (widget && widget != this && widget->window() == this)
            return GestisciTasto(static_cast<QKeyEvent*>(event));
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (GestisciMouse(watched, static_cast<QMouseEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Maps any of the four widgets making up an answer box to its index, or gives -1.
int frmMain::IndiceBox(const QObject* oggetto) const {
    for (int i = 0; i < NumeroBox; ++i)
        if (oggetto == m_picBoxRisposta[i] || oggetto == m_picRispSide[i] || oggetto == m_lbLetter[i] ||
            oggetto == m_lbRisposta[i])
            return i;
    return -1;
}

// A click on any part of an answer box (pressed and released over the same box) answers with it.
bool frmMain::GestisciMouse(QObject* watched, const QMouseEvent* event) {
    const int indice = IndiceBox(watched);
    if (indice < 0 || event->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // The press is recorded but not consumed, so the widget still receives it.
        m_boxPremuto = indice;
        return false;
    }
    const bool stessoBox = m_boxPremuto == indice;
    m_boxPremuto = -1;
    QWidget* box = m_picBoxRisposta[indice];
    // The release point is mapped into the box's coordinates, since the event may come from a
    // child inside it.
    const QPoint punto = static_cast<QWidget*>(watched)->mapTo(box, event->position().toPoint());
    // A release outside the box, or over a different box from the press, answers nothing.
    if (!stessoBox || !box->rect().contains(punto))
        return false;
    Rispondi(indice);
    return true;
}
