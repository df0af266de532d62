/*
 * Shows, in a modal dialog, each question's counts from the statistics file for the whole bank or
 * one chosen topic, sortable by any column, with two resets. The constructor builds the controls
 * and the topic list but leaves the first fill to the window's first activation. Every fill goes
 * through Riempi, whose modal process runs CaricaLista to reload bank and statistics, then
 * AggiungiRighe to rebuild the rows and Ordina to reapply the sort in force. The topic combo, both
 * resets and the printed-test correction each end in another Riempi. Row comparison reads a
 * file-level column index that Ordina sets before each sort.
 */
#include "frmStatistiche.h"

#include "ApriProgressi.h"
#include "MostraAvviso.h"
#include "bank/AppPaths.h"
#include "bank/ModEncoding.h"
#include "bank/ProgramFolder.h"
#include "frmCorreggiStampa.h"
#include "frmModal.h"
#include "trainer/Avviso.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModStatistiche.h"
#include "trainer/StatisticheNonAccessibili.h"
#include "ui/DialogService.h"
#include "ui/FirstActivation.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Height added below the designed 6990-twip client area. The correction and Progressi buttons sit
// in it at top 6990, so the fixed client height becomes 7500 twips.
constexpr int AltezzaStriscia = 510; // twips

struct DefinizioneColonna {
    const char* intestazione;
    int larghezza;   // twips
    const char* tag; // "a": the first click sorts ascending
};

// One entry per Colonna value, in enum order, so Colonne[c] describes column c. Any tag without
// 'a', the empty one of E included, makes the first click sort descending.
constexpr std::array<DefinizioneColonna, frmStatistiche::NumeroColonne> Colonne{{
    {"Codice", 850, "a"},
    {"Argomento", 1300, "a"},
    {"Testo", 4600, "a"},
    {"N.Vis", 750, "d"},
    {"N.OK", 750, "d"},
    {"N.Err", 750, "d"},
    {"E", 350, ""},
}};

// Column the rows are being sorted by (UI thread only).
int ColonnaInOrdinamento = 0;

// Rows compare by the text of the sort column, as the list control does. The texts are kept
// beside the item's own data: sorting thousands of rows then costs no conversions.
class RigaDomanda : public QTreeWidgetItem {
public:
    // Stores the text twice: in m_testi for operator< and in the item for display. Text set any
    // other way is missing from m_testi, so sorting would compare empty strings.
    void Imposta(int colonna, const QString& testo) {
        m_testi[static_cast<size_t>(colonna)] = testo;
        setText(colonna, testo);
    }
    // Called by sortItems. It reads ColonnaInOrdinamento, not the tree's own sort column, so
    // Ordina must set it first. The downcast holds because AggiungiRighe adds only RigaDomanda
    // rows. Padded counts sort as numbers: "    42" precedes "   100" because a space sorts before
    // a digit.
    bool operator<(const QTreeWidgetItem& other) const override {
        const auto& altra = static_cast<const RigaDomanda&>(other);
        const auto c = static_cast<size_t>(ColonnaInOrdinamento);
        return m_testi[c].compare(altra.m_testi[c], Qt::CaseInsensitive) < 0;
    }

private:
    std::array<QString, frmStatistiche::NumeroColonne> m_testi;
};

} // namespace

// Order matters here. m_indiceArgomento takes gIndiceArgomento before CaricaArgomenti runs, and
// the combo changes made there are ignored. So the first fill filters by that global index, while
// the combo shows the topic named gNomeArgomento.
frmStatistiche::frmStatistiche(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmStatistiche"));
    setModal(true);
    CreaControlli();
    // Load
    m_indiceArgomento = gIndiceArgomento;
    m_caricamentoArgomenti = false;
    CaricaArgomenti();
    OnFirstActivation(this, [this] { Form_Activate(); });
}

frmStatistiche::~frmStatistiche() = default;

void frmStatistiche::CreaControlli() {
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
    // A strip below the designed window holds what was added to it, leaving every control in place.
    SetClientSizeTwips(this, 10020, 6990 + AltezzaStriscia);

    auto* lbArgomento = new QLabel(QStringLiteral("Statistiche dell'argomento:"), this);
    lbArgomento->setObjectName(QStringLiteral("lbArgomento"));
    lbArgomento->adjustSize();
    lbArgomento->move(Twips(120), Twips(210));
    m_cbArgomenti = new QComboBox(this);
    m_cbArgomenti->setObjectName(QStringLiteral("cbArgomenti"));
    PlaceTwips(m_cbArgomenti, 2040, 150, 3675, 315);
    // Also fires while CaricaArgomenti clears and fills the combo; cbArgomenti_Click ignores those
    // calls.
    connect(m_cbArgomenti, &QComboBox::currentIndexChanged, this, &frmStatistiche::cbArgomenti_Click);

    auto* lbIstruzioni = new QLabel(
        QStringLiteral("Cliccare sulle intestazioni delle colonne per cambiare l'ordinamento delle righe. "),
        this);
    lbIstruzioni->setObjectName(QStringLiteral("lbIstruzioni"));
    lbIstruzioni->setFont(MakeFont(QStringLiteral("Arial"), 9, true));
    SetForeground(lbIstruzioni, RGB(128, 0, 128));
    lbIstruzioni->setWordWrap(true);
    PlaceTwips(lbIstruzioni, 6270, 45, 3600, 495);

    m_lvDomande = new QTreeWidget(this);
    m_lvDomande->setObjectName(QStringLiteral("lvDomande"));
    PlaceTwips(m_lvDomande, 90, 570, 9825, 5775);
    m_lvDomande->setRootIsDecorated(false);
    m_lvDomande->setUniformRowHeights(true);
    m_lvDomande->setAllColumnsShowFocus(true);
    m_lvDomande->setColumnCount(NumeroColonne);
    QStringList intestazioni;
    for (const auto& colonna : Colonne)
        intestazioni << QString::fromLatin1(colonna.intestazione);
    m_lvDomande->setHeaderLabels(intestazioni);
    // Only the three count columns are right-aligned: in the header here, and in each row in
    // AggiungiRighe. That matches the padding FormattaNumero gives them.
    for (int c = 0; c < NumeroColonne; ++c) {
        m_lvDomande->setColumnWidth(c, Twips(Colonne[c].larghezza));
        if (c >= ColVis && c <= ColErr)
            m_lvDomande->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Header clicks reach lvDomande_ColumnClick. Sorting is never enabled on the tree, so every
    // order comes from Ordina.
    m_lvDomande->header()->setSectionsClickable(true);
    m_lvDomande->header()->setStretchLastSection(false);
    connect(m_lvDomande->header(), &QHeaderView::sectionClicked, this,
            &frmStatistiche::lvDomande_ColumnClick);

    auto* lbNB = new QLabel(QStringLiteral("NB:"), this);
    lbNB->setObjectName(QStringLiteral("lbNB"));
    lbNB->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true, true));
    lbNB->adjustSize();
    lbNB->move(Twips(240), Twips(6420));
    auto* lbNota =
        new QLabel(QStringLiteral("La colonna \"E\" indica le domande a cui hai risposto almeno una volta "
                                  "in maniera ERRATA."),
                   this);
    lbNota->setObjectName(QStringLiteral("lbNota"));
    lbNota->setFont(MakeFont(QStringLiteral("Arial"), 8.25, true));
    lbNota->setWordWrap(true);
    PlaceTwips(lbNota, 630, 6420, 4035, 465);

    const auto pulsante = [this](const char* name, const QString& text, int left) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        PlaceTwips(button, left, 6450, 1635, 435);
        return button;
    };
    m_cmdAzzeraRispErrate = pulsante("cmdAzzeraRispErrate", QStringLiteral("Azzera risp. errate"), 4860);
    m_cmdAzzera = pulsante("cmdAzzera", QStringLiteral("Azzera statistiche"), 6570);
    m_cmdChiudi = pulsante("cmdChiudi", QStringLiteral("Chiudi"), 8280);
    m_cmdChiudi->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    connect(m_cmdAzzeraRispErrate, &QPushButton::clicked, this, &frmStatistiche::cmdAzzeraRispErrate_Click);
    connect(m_cmdAzzera, &QPushButton::clicked, this, &frmStatistiche::cmdAzzera_Click);
    auto* cmdProgressi = pulsante("cmdProgressi", QStringLiteral("Progressi"), 8280);
    // The helper placed it on the bottom button row; this moves it down into the added strip,
    // under Chiudi.
    PlaceTwips(cmdProgressi, 8280, 6990, 1635, 435);
    connect(cmdProgressi, &QPushButton::clicked, this, [this] { ApriProgressi(this); });
    // Esc closes the dialog too (reject), as the cancel button does.
    connect(m_cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* correggi = new QPushButton(QStringLiteral("Correggi test stampato"), this);
    correggi->setObjectName(QStringLiteral("cmdCorreggiStampa"));
    correggi->setAutoDefault(false);
    PlaceTwips(correggi, 90, 6990, 2400, 435); // the strip's left end; room beside it for more
    connect(correggi, &QPushButton::clicked, this, &frmStatistiche::cmdCorreggiStampa_Click);
}

// Runs the correction dialog modally. The list is refilled only when the dialog reports
// Registrato, because only then have the counts changed.
void frmStatistiche::cmdCorreggiStampa_Click() {
    frmCorreggiStampa correzione(this);
    correzione.exec();
    if (correzione.Registrato())
        Riempi(); // the counts changed
}

// Called once, from the first-activation hook, so the window has been shown before it is centred
// and filled.
void frmStatistiche::Form_Activate() {
    CentreOnScreen(this);
    Riempi();
}

// Passes this dialog to EseguiProcessoModale as the IModalProcess; its Execute is CaricaLista. Any
// statistics problem found by that reload is reported afterwards.
void frmStatistiche::Riempi() {
    EseguiProcessoModale(*this, this);
    MostraProblemaStatistiche();
}

// A statistics file that cannot be read or written is named once per window.
void frmStatistiche::MostraProblemaStatistiche() {
    // m_problemaMostrato is never cleared, so later refills of the same dialog stay silent even if
    // the problem persists. Azzera reports it on its own.
    if (!m_problemaStatistiche || m_problemaMostrato)
        return;
    m_problemaMostrato = true;
    MostraAvviso(*m_problemaStatistiche);
}

// Row 0 is always the whole-bank entry. Topic rows are added only when the bank has at least two
// topics, so a one-topic bank offers that single row. The m_caricamentoArgomenti flag is raised
// around clear, addItem and setCurrentIndex so their signals start no refill.
void frmStatistiche::CaricaArgomenti() {
    m_caricamentoArgomenti = true;
    m_cbArgomenti->clear();
    cDocumento documento;
    try {
        documento.LoadArgomentiFromText(gFileDati);
    } catch (const std::exception&) {
        // An unreadable bank offers only the whole-bank row.
    }
    m_cbArgomenti->addItem(TuttiGliArgomenti);
    m_cbArgomenti->setCurrentIndex(0);
    if (documento.Argomenti().Count() >= 2) {
        for (const auto& argomento : documento.Argomenti()) {
            m_cbArgomenti->addItem(argomento->Descrizione);
            // Names match case-insensitively. When several topics match, the last one stays
            // selected; with no match, row 0 stays.
            if (argomento->Descrizione.compare(gNomeArgomento, Qt::CaseInsensitive) == 0)
                m_cbArgomenti->setCurrentIndex(m_cbArgomenti->count() - 1);
        }
    }
    m_caricamentoArgomenti = false;
}

// Example: 7 becomes five spaces then "7". Numbers longer than six characters are kept whole, not
// cut.
QString frmStatistiche::FormattaNumero(qint32 numero) {
    return QString::number(numero).rightJustified(6, u' ');
}

// Each fill makes a fresh bank copy and statistics handle, so counts changed by a reset or a
// correction are read again.
void frmStatistiche::CaricaLista() {
    // Nothing is created when the file is missing: the list then shows zero counts.
    m_recordBase = std::make_shared<cRecordBase>();
    // Cleared on each fill, so Azzera acts only on a problem found by the latest reload.
    m_problemaStatistiche.reset();
    try {
        // When this throws, the empty record base made above stays, so m_recordBase is never null
        // after this.
        m_recordBase = ModStatistiche::ApriEsistente(PercorsoStatistiche());
    } catch (const StatisticheNonAccessibili& e) {
        m_problemaStatistiche = StatisticheNonAccessibili::AvvisoPer(e.Percorso());
    }
    m_documento = std::make_shared<cDocumento>();
    try {
        m_documento->LoadFromText(AppPaths::BankFile(gFileDati));
    } catch (const std::exception&) {
        // What was read stays; an unreadable bank gives an empty list.
    }
    m_quesiti = m_documento->Quesiti();
    // An index below 1 means the whole bank. Any other index goes to SafeItem; if no topic is
    // found, the question list is empty and the title carries no name.
    if (m_indiceArgomento < 1) {
        setWindowTitle(QStringLiteral("Statistiche di tutti gli argomenti"));
    } else {
        const ArgomentoPtr argomento = m_documento->Argomenti().SafeItem(m_indiceArgomento);
        m_quesiti = argomento ? m_quesiti->FilterByArgomento(argomento) : std::make_shared<cQuesiti>();
        setWindowTitle(QStringLiteral("Statistiche dell'argomento:  ") +
                       (argomento ? argomento->Descrizione : QString()));
    }
    AggiungiRighe();
}

void frmStatistiche::AggiungiRighe() {
    const QString zero = FormattaNumero(0);
    // Repaints stay off while rows are cleared, added and sorted, and resume only after Ordina.
    m_lvDomande->setUpdatesEnabled(false);
    m_lvDomande->clear();
    // Records are read only through an initialized handle; otherwise every row shows zero counts.
    const bool aperto = m_recordBase && m_recordBase->Initialized();
    QList<QTreeWidgetItem*> righe;
    righe.reserve(m_quesiti->Count());
    for (const QuesitoPtr& quesito : *m_quesiti) {
        // Questions with Difficolta 9 get no row, but they stay in m_quesiti, so Azzera passes
        // them to the reset too.
        if (quesito->Difficolta == 9)
            continue;
        auto* riga = new RigaDomanda;
        riga->Imposta(ColCodice, FormattaNumero(quesito->IDGazzetta));
        riga->Imposta(ColArgomento, quesito->Argomento() ? quesito->Argomento()->Descrizione : QString());
        riga->Imposta(ColTesto, ModEncoding::DecodeText(quesito->Descrizione()));
        QString vis = zero, ok = zero, err = zero, errata;
        if (aperto) {
            try {
                // A null record means the question has no statistics yet, so its row keeps the
                // zero texts and an empty E.
                if (const auto record = m_recordBase->ReadRecord(quesito->Codice)) {
                    vis = FormattaNumero(record->nVisualizzate);
                    ok = FormattaNumero(record->nEsatte);
                    err = FormattaNumero(record->nSbagliate);
                    // E shows X only when bnUltimoEsito equals 2.
                    errata = record->bnUltimoEsito == 2 ? QStringLiteral("X") : QString();
                }
            } catch (const std::exception&) {
                // An unreadable record shows as never used.
            }
        }
        riga->Imposta(ColVis, vis);
        riga->Imposta(ColOK, ok);
        riga->Imposta(ColErr, err);
        riga->Imposta(ColE, errata);
        for (int c = ColVis; c <= ColErr; ++c)
            riga->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        righe << riga;
    }
    // Rows are added in one batch, and the tree takes ownership of them.
    m_lvDomande->addTopLevelItems(righe);
    // clear dropped the previous order, so the sort in force is applied again.
    Ordina();
    m_lvDomande->setUpdatesEnabled(true);
}

void frmStatistiche::Ordina() {
    QHeaderView* header = m_lvDomande->header();
    // With no key (-1, the initial state) the indicator is hidden and rows stay in bank order.
    header->setSortIndicatorShown(m_chiave >= 0);
    if (m_chiave < 0)
        return;
    header->setSortIndicator(m_chiave, m_direzione);
    // Must be set before sortItems, because RigaDomanda::operator< reads it during the sort.
    ColonnaInOrdinamento = m_chiave;
    m_lvDomande->sortItems(m_chiave, m_direzione);
}

// Clicking the current sort column flips its direction; another column starts from its tag.
// Example: a first click on N.Err (tag "d") sorts descending, most errors first, and a second
// click makes it ascending.
void frmStatistiche::lvDomande_ColumnClick(int colonna) {
    if (colonna < 0 || colonna >= NumeroColonne)
        return;
    if (m_chiave == colonna) {
        m_direzione = m_direzione == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        m_direzione = QString::fromLatin1(Colonne[colonna].tag).contains(QLatin1Char('a'))
                          ? Qt::AscendingOrder
                          : Qt::DescendingOrder;
        m_chiave = colonna;
    }
    Ordina();
}

// Skips signals raised during CaricaArgomenti and the -1 an emptied combo emits. The combo row
// index becomes the topic index that CaricaLista uses.
void frmStatistiche::cbArgomenti_Click(int index) {
    if (m_caricamentoArgomenti || index < 0)
        return;
    m_indiceArgomento = index;
    Riempi();
}

// The question ends with the combo's current text, so it names the chosen topic or the whole-bank
// entry. No is the default, so Enter keeps the statistics.
bool frmStatistiche::Conferma(const QString& inizio) {
    return ShowMessage(inizio + m_cbArgomenti->currentText() + QStringLiteral("?"), TitoloAttenzione,
                       MsgIcon::Warning, MsgButtons::YesNo, MsgAnswer::No) == MsgAnswer::Yes;
}

void frmStatistiche::cmdAzzera_Click() {
    if (Conferma(QStringLiteral("Vuoi davvero azzerare tutte le statistiche di ")))
        Azzera(ModStatistiche::AzzeraStatistiche);
}

void frmStatistiche::cmdAzzeraRispErrate_Click() {
    if (Conferma(QStringLiteral(
            "Vuoi davvero azzerare l'elenco delle domande a cui hai risposto in maniera errata di ")))
        Azzera(ModStatistiche::AzzeraRisposteErrate);
}

// A reset over the listed questions, then the list again. A file that is there but cannot be read
// or written is named once more: the reset did not happen.
void frmStatistiche::Azzera(void (*azzeramento)(cRecordBase&, const cQuesiti&)) {
    // Resets only through an initialized handle, over m_quesiti: the whole bank, or the chosen
    // topic's questions as the last fill left them.
    if (m_recordBase && m_recordBase->Initialized() && m_quesiti) {
        try {
            azzeramento(*m_recordBase, *m_quesiti);
        } catch (const StatisticheNonAccessibili& e) {
            MostraAvviso(StatisticheNonAccessibili::AvvisoPer(e.Percorso()));
        } catch (const std::exception&) {
            // The refilled list shows what the file holds.
        }
    } else if (m_problemaStatistiche) {
        MostraAvviso(*m_problemaStatistiche);
    }
    // Refills in every case, so the list shows what the file holds after a reset that succeeded,
    // failed or never ran.
    Riempi();
}
