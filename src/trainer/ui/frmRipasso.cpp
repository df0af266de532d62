/*
 * Builds the spaced-review dialog on a fixed layout measured in twips. It loads the review
 * schedule into m_quadro once, from the constructor. The per-topic counts of due questions and the
 * text for today's session are rebuilt by Aggiorna from the current time, after loading and after
 * each change to the two spin boxes. "Inizia il ripasso" accepts the dialog and "Chiudi" rejects
 * it.
 */
#include "frmRipasso.h"

#include "trainer/Avviso.h"
#include "trainer/DataOra.h"
#include "trainer/ModGlobal.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

struct DefinizioneColonna {
    const char* intestazione;
    int larghezza; // twips
};

// The order of entries is the column index order, starting with ColArgomento.
constexpr std::array<DefinizioneColonna, frmRipasso::NumeroColonne> Colonne{{
    {"Argomento", 3780},
    {"Oggi", 1000},
    {"Domani", 1000},
    {"Entro 7 giorni", 1260},
    {"Nuove", 900},
}};

// The label is sized to its text before being moved to its twip position.
QLabel* Etichetta(QWidget* genitore, const char* nome, const QString& testo, int sinistra, int alto) {
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->adjustSize();
    etichetta->move(Twips(sinistra), Twips(alto));
    return etichetta;
}

QSpinBox* Numero(QWidget* genitore, const char* nome, int minimo, int massimo, int sinistra, int alto) {
    auto* numero = new QSpinBox(genitore);
    numero->setObjectName(QString::fromLatin1(nome));
    numero->setRange(minimo, massimo);
    numero->setKeyboardTracking(false); // one change per value typed, not per digit
    // Each spin box is 1100 by 330 twips.
    PlaceTwips(numero, sinistra, alto, 1100, 330);
    return numero;
}

void MostraErrore(const QString& inizio, const QString& descrizione) {
    ShowMessage(inizio + descrizione + QLatin1Char('.'), TitoloProgramma, MsgIcon::Error);
}

} // namespace

frmRipasso::frmRipasso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmRipasso"));
    setModal(true);
    setWindowTitle(QStringLiteral("Ripasso a intervalli"));
    CreaControlli();
    Carica();
}

frmRipasso::~frmRipasso() = default;

void frmRipasso::CreaControlli() {
    // The font is set before any child is created so that the children inherit it.
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetClientSizeTwips(this, 8400, 5880);

    auto* titolo = Etichetta(this, "lbTitolo", QStringLiteral("Ripasso a intervalli"), 180, 120);
    titolo->setFont(MakeFont(QStringLiteral("Tahoma"), 12, true));
    // Sized again because Etichetta sized the title with the old font.
    titolo->adjustSize();
    auto* spiegazione = new QLabel(
        QStringLiteral("Ogni quesito torna quando sta per essere dimenticato: la data del prossimo ripasso "
                       "dipende dalle risposte date finora (esatta, errata, o esatta dopo aver visto la "
                       "risposta corretta)."),
        this);
    spiegazione->setObjectName(QStringLiteral("lbSpiegazione"));
    spiegazione->setWordWrap(true);
    PlaceTwips(spiegazione, 180, 540, 8040, 480);

    m_lvConteggi = new QTreeWidget(this);
    m_lvConteggi->setObjectName(QStringLiteral("lvConteggi"));
    PlaceTwips(m_lvConteggi, 180, 1080, 8040, 2640);
    m_lvConteggi->setRootIsDecorated(false);
    m_lvConteggi->setUniformRowHeights(true);
    m_lvConteggi->setColumnCount(NumeroColonne);
    QStringList intestazioni;
    for (const auto& colonna : Colonne)
        intestazioni << QString::fromLatin1(colonna.intestazione);
    m_lvConteggi->setHeaderLabels(intestazioni);
    for (int c = 0; c < NumeroColonne; ++c) {
        m_lvConteggi->setColumnWidth(c, Twips(Colonne[static_cast<size_t>(c)].larghezza));
        // The topic header stays left-aligned; the count headers are right-aligned to match their
        // cells.
        if (c != ColArgomento)
            m_lvConteggi->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // With stretching off, the last column keeps its set width instead of filling the leftover
    // space.
    m_lvConteggi->header()->setStretchLastSection(false);

    Etichetta(this, "lbRitenzione", QStringLiteral("Ritenzione obiettivo:"), 180, 3915);
    m_spRitenzione = Numero(this, "spRitenzione", RitenzioneMinima, RitenzioneMassima, 2280, 3870);
    m_spRitenzione->setSuffix(QStringLiteral(" %"));
    Etichetta(this, "lbNuove", QStringLiteral("Nuovi quesiti al giorno:"), 4080, 3915);
    m_spNuove = Numero(this, "spNuove", 0, NuoveMassime, 6360, 3870);

    m_lbSessione = new QLabel(this);
    m_lbSessione->setObjectName(QStringLiteral("lbSessione"));
    m_lbSessione->setWordWrap(true);
    m_lbSessione->setFont(MakeFont(QStringLiteral("Arial"), 9, true));
    PlaceTwips(m_lbSessione, 180, 4380, 8040, 480);

    m_cmdInizia = new QPushButton(QStringLiteral("Inizia il ripasso"), this);
    m_cmdInizia->setObjectName(QStringLiteral("cmdInizia"));
    m_cmdInizia->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    SetButtonColour(m_cmdInizia, RGB(255, 224, 192));
    PlaceTwips(m_cmdInizia, 180, 5070, 2895, 495);
    m_cmdChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    m_cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    SetButtonColour(m_cmdChiudi, RGB(255, 192, 192));
    PlaceTwips(m_cmdChiudi, 5925, 5070, 2295, 495);

    connect(m_spRitenzione, &QSpinBox::valueChanged, this, &frmRipasso::spRitenzione_Change);
    connect(m_spNuove, &QSpinBox::valueChanged, this, &frmRipasso::spNuove_Change);
    connect(m_cmdInizia, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRipasso::Carica() {
    QString errore;
    // A failed load leaves m_caricato false, which keeps "Inizia il ripasso" disabled.
    m_caricato = m_quadro.Carica(&errore);
    {
        // The blockers stop valueChanged from calling ImpostaRitenzione and ImpostaNuoveAlGiorno
        // with the values just read. They are released at the end of the block, so later user
        // changes do reach the slots.
        const QSignalBlocker bloccoRitenzione(m_spRitenzione);
        const QSignalBlocker bloccoNuove(m_spNuove);
        m_spRitenzione->setValue(m_quadro.Ritenzione());
        m_spNuove->setValue(m_quadro.NuoveAlGiorno());
    }
    // The list is still refreshed after an error, showing whatever m_quadro holds.
    if (!m_caricato)
        MostraErrore(QStringLiteral("Errore inaspettato nell'apertura del ripasso a intervalli: "), errore);
    Aggiorna();
}

void frmRipasso::Aggiorna() {
    // One snapshot of the time serves both the counts and the session, so the two agree.
    const MomentiRipasso momenti = MomentiRipasso::Da(Adesso());
    m_lvConteggi->clear();
    for (const RigaRiepilogo& riga : m_quadro.Righe(momenti)) {
        auto* voce = new QTreeWidgetItem(m_lvConteggi);
        voce->setText(ColArgomento, riga.argomento);
        // The values are ordered like the columns from ColOggi onward, so column c takes valori[c
        // - ColOggi].
        const int valori[] = {riga.conteggi.oggi, riga.conteggi.domani, riga.conteggi.settimana,
                              riga.conteggi.nuove};
        for (int c = ColOggi; c < NumeroColonne; ++c) {
            voce->setText(c, QString::number(valori[c - ColOggi]));
            voce->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The session follows the currently selected topic. Its name falls back to the all-topics text
    // when gNomeArgomento is empty.
    const SelezioneRipasso sessione = m_quadro.Sessione(gIndiceArgomento, momenti);
    const QString argomento = gNomeArgomento.isEmpty() ? TuttiGliArgomenti : gNomeArgomento;
    m_lbSessione->setText(QStringLiteral("Ripasso di oggi (%1): %2 quesiti da ripassare e %3 nuovi.")
                              .arg(argomento)
                              .arg(sessione.dovute.size())
                              .arg(sessione.nuove.size()));
    // Enabled only after a good load and when at least one question is due or new.
    m_cmdInizia->setEnabled(m_caricato && sessione.Totale() > 0);
}

void frmRipasso::spRitenzione_Change(int percento) {
    QString errore;
    // A failed update is reported, but the spin box keeps the new value and the view still
    // refreshes.
    if (!m_quadro.ImpostaRitenzione(percento, &errore))
        MostraErrore(QStringLiteral("Errore inaspettato nell'aggiornamento del ripasso a intervalli: "),
                     errore);
    Aggiorna();
}

void frmRipasso::spNuove_Change(int numero) {
    m_quadro.ImpostaNuoveAlGiorno(numero);
    Aggiorna();
}
