/*
 * Drives the set-up window. Form_Load fills the lists and the topic list while the window is
 * built, and Form_Activate, on the first activation only, shows the remaining controls, restores
 * the stored settings and resumes any session file given beforehand. Starting a test, a print or a
 * spaced review copies the controls into the global state. AssemblaEApri then runs Execute under
 * the modal progress window and either opens the test window and closes this one, or restarts it.
 * A restart goes through m_timRestarter, which saves the settings, opens a fresh frmStart and
 * closes this one. Closing saves the settings unless m_nonSalvare is set, and a print left pending
 * in gStampaInSospeso is launched by the next window's m_timLanciaStampa.
 */
#include "frmStart.h"

#include "ApriTestRunner.h"
#include "MostraAvviso.h"
#include "bank/AppPaths.h"
#include "bank/Edizione.h"
#include "bank/cDocumento.h"
#include "frmModal.h"
#include "frmRipasso.h"
#include "frmStatistiche.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModRipasso.h"
#include "trainer/ModSessione.h"
#include "trainer/NumeroDigitato.h"
#include "trainer/StatisticheNonAccessibili.h"
#include "trainer/TempoLimite.h"
#include "ui/DialogService.h"
#include "ui/FirstActivation.h"
#include "ui/WindowMetrics.h"
#include "util/SettingsStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Function-local static holding the opener installed by SetApriTestRunner; while it is empty,
// ApriFinestraTest falls back to ApriTestRunner.
std::function<void()>& ApriTestRunnerCorrente() {
    static std::function<void()> opener;
    return opener;
}

// Holds the hook that CaricaListaArgomenti calls on a bank of another edition; while it is empty
// that case ends the process with std::exit(1).
std::function<void()>& TerminaProgrammaCorrente() {
    static std::function<void()> terminate;
    return terminate;
}

// True only when the edition names a second data file; this gates the language buttons in
// Form_Activate, the stored "Area" in CaricaImpostazioni and the file choice in optArea_Click.
bool SecondaLingua() {
    return QString::fromUtf8(Edizione::FileDatiSecondaLingua).size() > 0;
}

// A step that fails is skipped and the next one runs.
template <typename F> void Passo(F&& step) {
    // Only std::exception is swallowed; any other thrown type still reaches the caller.
    try {
        step();
    } catch (const std::exception&) {
    }
}

void ApriFinestraTest() {
    if (ApriTestRunnerCorrente())
        ApriTestRunnerCorrente()();
    else
        ApriTestRunner();
}

void Avverti(const QString& text, MsgIcon icon) {
    ShowMessage(text, TitoloAttenzione, icon);
}

} // namespace

void frmStart::SetApriTestRunner(std::function<void()> opener) {
    ApriTestRunnerCorrente() = std::move(opener);
}

void frmStart::SetTerminaProgramma(std::function<void()> terminate) {
    TerminaProgrammaCorrente() = std::move(terminate);
}

frmStart::frmStart(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmStart"));
    // Every close, the restart in timRestarter_Timer included, destroys the window, so each
    // restart works on a fresh instance made by Apri.
    setAttribute(Qt::WA_DeleteOnClose);
    CreaControlli();
    // Form_Load runs inside the constructor, before the window shows; the stored settings are read
    // later, in Form_Activate, once the controls it shows exist on screen.
    Form_Load();
    OnFirstActivation(this, [this] { Form_Activate(); });
}

frmStart::~frmStart() = default;

// No parent: the window owns itself and is freed by its delete-on-close attribute.
void frmStart::Apri() {
    (new frmStart)->show();
}

void frmStart::Form_Load() {
    m_primaAttivazione = true;
    m_nonSalvare = false;
    setWindowTitle(QStringLiteral("Provalto - ") + gTitoloConcorso);
    // Hidden until the first activation; Form_Activate shows them again, the language controls
    // only when SecondaLingua.
    m_lbSelezioneArea->hide();
    m_optArea[0]->hide();
    m_optArea[1]->hide();
    m_ckLowerCase->hide();
    m_cmdStampa->hide();
    RiempiListe();
    // A failure in the exam set-up is skipped so that the window still opens.
    Passo([] {
        AzzeraSetEsame();
        ImpostaSimulazioneEsame();
    });
    m_lstArgomenti->clear();
    // Sets the initial state; from here on the toggled handler keeps the time panel in step with
    // the box.
    m_picBack->setVisible(m_ckAbilitaTempo->isChecked());
    CaricaListaArgomenti(gFileDati);
    CentreOnScreen(this);
    // A single check, 100 ms later, for a print that an earlier window left pending;
    // timLanciaStampa_Timer stops the timer on its first tick.
    m_timLanciaStampa->start();
}

void frmStart::Form_Activate() {
    // Runs once per window, and not at all on a window that is already closing.
    if (!m_primaAttivazione || m_chiusa)
        return;
    m_primaAttivazione = false;
    const bool secondaLingua = SecondaLingua();
    m_lbSelezioneArea->setVisible(secondaLingua);
    m_optArea[0]->setVisible(secondaLingua);
    m_optArea[1]->setVisible(secondaLingua);
    m_ckLowerCase->show();
    CaricaImpostazioni();
    m_cmdStampa->show();
    if (!m_sessioneIniziale.isEmpty())
        RiprendiFileSessione(std::exchange(m_sessioneIniziale, QString()));
}

void frmStart::closeEvent(QCloseEvent* event) {
    // m_chiusa keeps Form_Unload to a single run even if close is requested again; Form_Activate
    // and cmdRipasso_Click also read it.
    if (!m_chiusa) {
        m_chiusa = true;
        Form_Unload();
    }
    QWidget::closeEvent(event);
}

void frmStart::Form_Unload() {
    m_timRestarter->stop();
    m_timLanciaStampa->stop();
    // m_nonSalvare is true after a resumed session opens the test, and after timRestarter_Timer
    // has already saved.
    if (!m_nonSalvare)
        SalvaImpostazioni();
}

void frmStart::RiempiListe() {
    m_cbOrdine->clear();
    // The entry index is what "Ordine" stores and gOrdine receives; AggiornaControlli relies on 3
    // being the original sequence and 5 the exam simulation.
    m_cbOrdine->addItems({QStringLiteral("Casuale"), QStringLiteral("Prima le risposte errate"),
                          QStringLiteral("Prima i quesiti meno proposti"),
                          QStringLiteral("Originale come da gazzetta"),
                          QStringLiteral("Solo le risposte errate"), QStringLiteral("SIMULAZIONE ESAME")});
    m_cbNumero->clear();
    // "Tutti" is not a number, so AvviaTest turns it into gNumeroQuesiti 0 through value_or.
    m_cbNumero->addItems({QStringLiteral("Tutti"), QStringLiteral("30"), QStringLiteral("60"),
                          QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("500")});
}

void frmStart::CaricaListaArgomenti(const QString& nomeFile) {
    m_lstArgomenti->clear();
    cDocumento documento;
    // An unreadable file leaves documento without topics: the list holds only the all-topics row
    // and numero is 0, which neither hides the list nor ends the program.
    Passo([&] { documento.LoadArgomentiFromText(nomeFile); });
    // Row 0 is always the all-topics entry, so each topic's row is its position in
    // documento.Argomenti() plus one.
    m_lstArgomenti->addItem(TuttiGliArgomenti);
    for (const auto& argomento : documento.Argomenti())
        m_lstArgomenti->addItem(argomento->Descrizione);

    const int numero = documento.Argomenti().Count();
    if (numero == 1) {
        // A single topic leaves nothing to choose.
        m_lbArgomenti->hide();
        m_lstArgomenti->hide();
        // Moved off the visible area as well as hidden, and kept out of the focus chain.
        m_lbArgomenti->move(-width(), -height());
        m_lstArgomenti->move(-width(), -height());
        m_lstArgomenti->setFocusPolicy(Qt::NoFocus);
    }
    // Example: if the edition expects 12 topics and the file holds 9, the program ends, unless the
    // file is a contest bank. An empty or unreadable file (0 topics) is let through.
    if (numero != 0 && numero != Edizione::NumeroArgomentiEdizione && !AppPaths::IsContestBank(nomeFile)) {
        // A bank of another edition: the program does not run on it.
        if (TerminaProgrammaCorrente())
            TerminaProgrammaCorrente()();
        else
            std::exit(1);
    }
}

void frmStart::CaricaImpostazioni() {
    const auto leggi = [](const char* key, const char* def) {
        return GetSetting(AppSettings, SezioneSettings, QString::fromLatin1(key), QString::fromLatin1(def));
    };
    // A stored area that is not a number or lies outside 0..1 throws and skips this step. No
    // language button is then checked and optArea_Click does not run, so gFileDati and the topic
    // list stay as Form_Load left them.
    Passo([&] {
        int area = 0;
        if (SecondaLingua()) {
            const auto stored = InteroDigitato(leggi("Area", "0"));
            if (!stored || *stored < 0 || *stored > 1)
                throw std::runtime_error("area");
            area = *stored;
        }
        m_optArea[area]->setChecked(true);
        optArea_Click(area);
    });
    Passo([&] {
        const auto riga = InteroDigitato(leggi("Argomento", "0"));
        // More than two rows means at least two topics besides the all-topics row. With a single
        // topic row 0 is forced, and a stored row out of range leaves the current row alone.
        if (m_lstArgomenti->count() > 2) {
            if (riga && *riga >= 0 && *riga < m_lstArgomenti->count())
                m_lstArgomenti->setCurrentRow(*riga);
        } else {
            m_lstArgomenti->setCurrentRow(0);
        }
    });
    // Index 0 first, so that a stored text missing from the entries falls back to "Tutti".
    m_cbNumero->setCurrentIndex(0);
    const int numero = m_cbNumero->findText(leggi("Numero", "Tutti").trimmed(), Qt::MatchExactly);
    if (numero >= 0)
        m_cbNumero->setCurrentIndex(numero);
    const auto ordine = InteroDigitato(leggi("Ordine", "0"));
    if (ordine && *ordine >= 0 && *ordine < m_cbOrdine->count())
        m_cbOrdine->setCurrentIndex(*ordine);
    const QString numeroIniziale = leggi("IDIniziale", "1");
    // The limit widens to the stored text, so a longer stored number is shown whole; for example,
    // "1234567" gives a limit of 7 instead of 5.
    m_txtNumeroIniziale->setMaxLength(
        std::max(CaratteriNumeroIniziale, static_cast<int>(numeroIniziale.size())));
    m_txtNumeroIniziale->setText(numeroIniziale);

    const auto flag = [&](QCheckBox* box, const char* key, const char* def) {
        // Checked first, so a stored value ParseFlag cannot read leaves the box checked whatever
        // the default text says.
        box->setChecked(true);
        bool ok = false;
        const bool value = ParseFlag(leggi(key, def), &ok);
        if (ok)
            box->setChecked(value);
    };
    flag(m_ckDontMixAnswers, "DontMixAnswers", "False");
    flag(m_ckRecordBad, "RecordErrors", "True");
    flag(m_ckLowerCase, "LowerCase", "False");
    // Applies the chosen order's constraints once every value has been restored.
    AggiornaControlli();
}

void frmStart::SalvaImpostazioni() {
    const auto salva = [](const char* key, const QString& value) {
        SaveSetting(AppSettings, SezioneSettings, QString::fromLatin1(key), value);
    };
    // Only button 0 is tested, so "1" is stored when neither button is checked.
    salva("Area", m_optArea[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    // No current row (-1) is saved as row 0.
    salva("Argomento", QString::number(std::max(m_lstArgomenti->currentRow(), 0)));
    salva("Numero", m_cbNumero->currentText());
    salva("Ordine", QString::number(std::max(m_cbOrdine->currentIndex(), 0)));
    salva("IDIniziale", m_txtNumeroIniziale->text().trimmed());
    salva("DontMixAnswers", FlagText(m_ckDontMixAnswers->isChecked()));
    salva("RecordErrors", FlagText(m_ckRecordBad->isChecked()));
    salva("LowerCase", FlagText(m_ckLowerCase->isChecked()));
}

void frmStart::AggiornaControlli() {
    const int ordine = m_cbOrdine->currentIndex();
    // Exam simulation: the number is fixed at index 3 ("100") and the topic at the all-topics row.
    // When the edition has an exam time, the limit is also forced on and locked with that time.
    if (ordine == 5) {
        m_cbNumero->setEnabled(false);
        m_cbNumero->setCurrentIndex(3);
        m_lstArgomenti->setEnabled(false);
        if (m_lstArgomenti->count() > 0)
            m_lstArgomenti->setCurrentRow(0);
        // With no exam time the time controls keep whatever the user set.
        if (gOreEsame + gMinutiEsame > 0) {
            m_ckAbilitaTempo->setChecked(true);
            m_ckAbilitaTempo->setEnabled(false);
            m_picBack->setVisible(true);
            m_txtOre->setText(QString::number(gOreEsame));
            m_txtMin->setText(QString::number(gMinutiEsame));
        }
    } else {
        m_cbNumero->setEnabled(true);
        m_lstArgomenti->setEnabled(true);
        m_ckAbilitaTempo->setEnabled(true);
    }
    // The start number applies only to order 3, the original sequence.
    m_txtNumeroIniziale->setVisible(ordine == 3);
    m_lbHdrNumeroIniziale->setVisible(ordine == 3);
}

void frmStart::LeggiArgomentoScelto() {
    // gIndiceArgomento is the list row, 0 meaning all topics. It is -1 when no row is current, and
    // then AggiornaNomeArgomento leaves gNomeArgomento as it was.
    gIndiceArgomento = m_lstArgomenti->currentRow();
    AggiornaNomeArgomento();
}

void frmStart::AggiornaNomeArgomento() {
    if (QListWidgetItem* item = m_lstArgomenti->item(gIndiceArgomento))
        gNomeArgomento = item->text();
}

// Rows in list order, all-topics row included; RiprendiSessione receives them to match the
// session's topic.
QStringList frmStart::RigheArgomenti() const {
    QStringList righe;
    for (int i = 0; i < m_lstArgomenti->count(); ++i)
        righe << m_lstArgomenti->item(i)->text();
    return righe;
}

void frmStart::optArea_Click(int index) {
    // Without a second language an index of 1 still loads the base file.
    if (!SecondaLingua())
        index = 0;
    gFileDati = index == 0 ? gFileDatiBase : QString::fromUtf8(Edizione::FileDatiSecondaLingua);
    CaricaListaArgomenti(gFileDati);
    // Every reload resets to row 0; CaricaImpostazioni picks the stored topic only after this
    // call.
    m_lstArgomenti->setCurrentRow(0);
    m_lstArgomenti->setFocus();
}

// Hours and minutes of the time limit into gOreLimite and gMinutiLimite; false (after the message)
// when a field is not a usable number.
bool frmStart::LeggiTempoLimite() {
    // A disabled limit passes empty texts, so only an enabled limit can produce the error cases
    // below.
    const bool abilitato = m_ckAbilitaTempo->isChecked();
    const TempoLimite tempo = TempoLimite::Leggi(abilitato ? m_txtOre->text() : QString(),
                                                 abilitato ? m_txtMin->text() : QString());
    switch (tempo.esito) {
    case TempoLimite::Esito::OreErrate:
        Avverti(QStringLiteral("Ore non indicate correttamente!"), MsgIcon::Error);
        return false;
    case TempoLimite::Esito::MinutiErrati:
        Avverti(QStringLiteral("Minuti non indicati correttamente!"), MsgIcon::Error);
        return false;
    case TempoLimite::Esito::Valido:
        break;
    }
    gOreLimite = tempo.ore;
    gMinutiLimite = tempo.minuti;
    return true;
}

void frmStart::AvviaTest(bool stampa) {
    if (m_lstArgomenti->count() == 0) {
        Avverti(QStringLiteral("Selezionare l'argomento."), MsgIcon::Warning);
        return;
    }
    // Unmixed answers or the original sequence reduce randomness; the question defaults to No, so
    // anything but Yes cancels.
    if (m_ckDontMixAnswers->isChecked() || m_cbOrdine->currentIndex() == 3) {
        const QString domanda =
            QStringLiteral("Per via delle impostazioni selezionate, il livello di casualità del test sarà ") +
            QStringLiteral("ridotto.") + QStringLiteral("\r\n\r\n") +
            QStringLiteral("Si vuole iniziare il test con queste impostazioni?");
        if (ShowMessage(domanda, TitoloAttenzione, MsgIcon::Warning, MsgButtons::YesNo, MsgAnswer::No) !=
            MsgAnswer::Yes)
            return;
    }
    // A print does not read the time fields, so gOreLimite and gMinutiLimite keep the values of
    // the last test.
    if (!stampa && !LeggiTempoLimite())
        return;

    LeggiOpzioniRisposte();
    gOrdine = m_cbOrdine->currentIndex();
    LeggiArgomentoScelto();
    // "Tutti" gives 0, and an empty or non-numeric start number gives 1.
    gNumeroQuesiti = InteroDigitato(m_cbNumero->currentText()).value_or(0);
    gIDIniziale = InteroDigitato(m_txtNumeroIniziale->text().trimmed()).value_or(1);
    AssemblaEApri(stampa);
}

// The assembly under the progress window, then the test window or the print hand-off.
void frmStart::AssemblaEApri(bool stampa) {
    m_messaggioEstrazione.clear();
    m_avvisoStatistiche.reset();
    // EseguiProcessoModale runs Execute under the progress window; a run that does not succeed
    // also drops any questions it already assembled.
    if (!EseguiProcessoModale(*this, this).riuscito)
        gQuesiti.reset(); // a half-done assembly is no test
    gQuesitoIniziale = -1;
    gEsatteIniziali = 0;
    // Cleared so the close or the restart that follows saves the settings.
    m_nonSalvare = false;

    // A statistics file problem takes precedence: neither the drawing message nor the empty-result
    // warning is shown.
    if (m_avvisoStatistiche) {
        // The cause is the file: no word about filters that found nothing.
        MostraAvviso(*m_avvisoStatistiche);
        RiavviaFinestra();
        return;
    }
    if (!m_messaggioEstrazione.isEmpty())
        MostraAvviso(AvvisoEstrazione(m_messaggioEstrazione));
    // Covers both filters that matched nothing and an assembly that failed and cleared gQuesiti.
    if (!gQuesiti || gQuesiti->Count() == 0) {
        Avverti(QStringLiteral("Nessun quesito trovato per i filtri impostati!"), MsgIcon::Warning);
        RiavviaFinestra();
        return;
    }
    if (!stampa) {
        ApriFinestraTest();
        // Closing with m_nonSalvare false saves the settings in Form_Unload.
        close();
        return;
    }
    const EsitoStampa esito = PreparaStampa();
    if (esito.avviso)
        MostraAvviso(*esito.avviso);
    // The 10 ms timer defers the swap to a fresh window until this call and its caller have
    // returned.
    RiavviaFinestra();
}

void frmStart::Execute() {
    // Whatever an earlier test or print left must not pass for this assembly's result.
    gQuesiti.reset();
    try {
        // m_ripasso is true only while cmdRipasso_Click is inside AssemblaEApri.
        if (m_ripasso)
            EseguiRipasso();
        else
            EseguiAssemblaggio(&m_messaggioEstrazione);
    } catch (const StatisticheNonAccessibili& e) {
        // Only this exception becomes a notice; Execute then returns normally, and AssemblaEApri
        // shows the notice and restarts the window.
        m_avvisoStatistiche = StatisticheNonAccessibili::AvvisoPer(e.Percorso());
    }
}

void frmStart::RiavviaFinestra() {
    m_timRestarter->start();
}

void frmStart::cmdCarica_Click() {
    FileRequest richiesta;
    richiesta.title = TitoloDialogoSessione;
    // Description and pattern separated by "|", in the form Dialogs takes.
    richiesta.filter = QStringLiteral("Test in sospeso (*.test)|*.test|");
    const QString percorso = Dialogs().AskOpenFileName(richiesta);
    if (!percorso.isEmpty())
        RiprendiFileSessione(percorso);
}

void frmStart::RiprendiAllaPrimaAttivazione(const QString& percorso) {
    // Only stored here; Form_Activate resumes it after the bank and topic list are in place.
    m_sessioneIniziale = percorso;
}

void frmStart::RiprendiFileSessione(const QString& percorso) {
    const EsitoRipresa esito = RiprendiSessione(percorso, RigheArgomenti());
    if (esito.avvisoEstrazione)
        MostraAvviso(*esito.avvisoEstrazione);
    switch (esito.azione) {
    case EsitoRipresa::Azione::Nessuna:
        break;
    case EsitoRipresa::Azione::MostraAvviso:
        MostraAvviso(esito.avviso);
        break;
    case EsitoRipresa::Azione::ApriTest:
        // A session opened from a file closes this window without saving the settings.
        m_nonSalvare = true;
        ApriFinestraTest();
        close();
        break;
    }
}

void frmStart::cmdStatistiche_Click() {
    // The statistics dialog gets the chosen topic from gIndiceArgomento and gNomeArgomento.
    LeggiArgomentoScelto();
    frmStatistiche statistiche(this);
    statistiche.exec();
}

// Today's spaced review runs in the test window as a test does, with the options and the topic
// chosen here and no time limit.
// The three option boxes that every test, the spaced review included, takes into the global state.
void frmStart::LeggiOpzioniRisposte() {
    gNonMescolare = m_ckDontMixAnswers->isChecked();
    gRegistraErrate = m_ckRecordBad->isChecked();
    gMinuscolo = m_ckLowerCase->isChecked();
}

void frmStart::cmdRipasso_Click() {
    LeggiArgomentoScelto();
    frmRipasso ripasso(this);
    // m_chiusa is checked because this window may have closed while the dialog was open.
    if (ripasso.exec() != QDialog::Accepted || m_chiusa)
        return;
    LeggiOpzioniRisposte();
    // No time limit and a start from 1; gOrdine and gNumeroQuesiti are not touched here.
    gOreLimite = 0;
    gMinutiLimite = 0;
    gIDIniziale = 1;
    // Execute reads m_ripasso to choose EseguiRipasso; it is cleared right after, so later tests
    // assemble normally.
    m_ripasso = true;
    AssemblaEApri(false);
    m_ripasso = false;
}

void frmStart::timRestarter_Timer() {
    m_timRestarter->stop();
    // The new window reads the settings on its first activation: write them before it shows.
    if (!m_nonSalvare)
        SalvaImpostazioni();
    // Set before close so that Form_Unload does not save a second time.
    m_nonSalvare = true;
    // The new window is shown before this one closes.
    Apri();
    close();
}

void frmStart::timLanciaStampa_Timer() {
    m_timLanciaStampa->stop();
    // Cleared before launching, so a pending print is launched only once.
    if (!gStampaInSospeso)
        return;
    gStampaInSospeso = false;
    Avviso avviso;
    if (!LanciaStampa(PercorsoFileStampa(), &avviso))
        MostraAvviso(avviso);
}
