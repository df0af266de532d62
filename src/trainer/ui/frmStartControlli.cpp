// The set-up window's controls, placed in twips as the window was drawn.
#include "frmStart.h"

#include "CasellaGrafica.h"
#include "PulsanteColorato.h"
#include "bank/Edizione.h"
#include "ui/WindowMetrics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// Colours of the window: Sfondo fills the form, and the rest serve for text and button fills.
const QColor Sfondo = RGB(64, 64, 0);
const QColor GialloChiaro = RGB(255, 255, 192);
const QColor Bianco = RGB(255, 255, 255);
const QColor ColoreInizia = RGB(255, 224, 192);
const QColor ColoreComandi = RGB(255, 192, 128);
const QColor ColoreEsci = RGB(255, 192, 192);

QLabel* Etichetta(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QColor& colour, int left, int top, int width = 0, int height = 0) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    SetForeground(label, colour);
    // A positive width places the label in a fixed rectangle. Otherwise the label is sized to its
    // text and only moved, and height is ignored.
    if (width > 0)
        PlaceTwips(label, left, top, width, height);
    else {
        label->adjustSize();
        label->move(Twips(left), Twips(top));
    }
    return label;
}

// Graphical-style buttons: filled flat with their colour, as the style's gradient would wash it out.
QPushButton* Pulsante(QWidget* parent, const char* name, const QString& text, const QFont& font,
                      const QColor& colour, int left, int top, int width, int height) {
    // The colour reaches the button twice: PulsanteColorato receives it, and SetButtonColour also
    // sets it on the widget.
    auto* button = new PulsanteColorato(text, colour, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    SetButtonColour(button, colour);
    PlaceTwips(button, left, top, width, height);
    return button;
}

QCheckBox* Casella(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    // Every option box gets the same bold font, white text and a fixed 4845 by 240 twips
    // rectangle.
    box->setFont(MakeFont(QStringLiteral("Arial"), 8.25, true));
    SetForeground(box, Bianco);
    PlaceTwips(box, left, top, 4845, 240);
    return box;
}

QComboBox* Elenco(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    // Not editable, so the current text is always one of RiempiListe's entries;
    // CaricaImpostazioni's findText and AvviaTest's number depend on that.
    combo->setEditable(false);
    PlaceTwips(combo, left, top, width, height);
    return combo;
}

QLineEdit* Campo(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // Right-aligned, as these fields hold numbers.
    field->setAlignment(Qt::AlignRight);
    PlaceTwips(field, left, top, width, height);
    return field;
}

} // namespace

void frmStart::CreaControlli() {
    // Set before any child is created; the language buttons take this font through font().
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Client area of 10890 by 6360 twips; every position below is in twips.
    SetClientSizeTwips(this, 10890, 6360);
    SetBackground(this, Sfondo);
    CreaIntestazione();
    CreaSceltaTest();
    CreaTempoMassimo();
    CreaComandi();

    // Both timers start stopped. RiavviaFinestra starts the 10 ms restarter and Form_Load the 100
    // ms print launcher, and each handler stops its own timer on its first tick.
    m_timRestarter = new QTimer(this);
    m_timRestarter->setObjectName(QStringLiteral("timRestarter"));
    m_timRestarter->setInterval(10);
    m_timLanciaStampa = new QTimer(this);
    m_timLanciaStampa->setObjectName(QStringLiteral("timLanciaStampa"));
    m_timLanciaStampa->setInterval(100);
    connect(m_timRestarter, &QTimer::timeout, this, &frmStart::timRestarter_Timer);
    connect(m_timLanciaStampa, &QTimer::timeout, this, &frmStart::timLanciaStampa_Timer);
}

// Product name, edition and examination: the upper left part of the window, and the notice below
// the separator line.
void frmStart::CreaIntestazione() {
    // Given only left and top, so the label is sized to its text.
    Etichetta(this, "lbProdotto", QStringLiteral("provalto"), MakeFont(QStringLiteral("Arial"), 27.75, true),
              GialloChiaro, 855, 30);
    // Black text on the start button's colour, set after creation as a background.
    auto* versione = Etichetta(this, "lbVersione", QStringLiteral(" v3.31 "),
                               MakeFont(QStringLiteral("Arial"), 8.25, true), RGB(0, 0, 0), 3780, 330);
    SetBackground(versione, ColoreInizia);
    Etichetta(this, "lbSottotitolo1", QStringLiteral("il software per la preparazione"),
              MakeFont(QStringLiteral("Arial"), 9.75, true), Bianco, 870, 690);
    Etichetta(this, "lbSottotitolo2", QStringLiteral("ai concorsi pubblici"),
              MakeFont(QStringLiteral("Arial"), 9.75, true), Bianco, 870, 930);

    // Word-wrapped and centred within a fixed 4950 by 495 box, so a long examination title takes
    // two lines.
    auto* titolo =
        Etichetta(this, "lbTitoloConcorso", QString::fromUtf8(Edizione::TitoloEsame),
                  MakeFont(QStringLiteral("Verdana"), 9, true), GialloChiaro, 180, 1290, 4950, 495);
    titolo->setWordWrap(true);
    titolo->setAlignment(Qt::AlignCenter);
    auto* ente = Etichetta(this, "lbEnte", QString::fromUtf8(Edizione::EnteEsaminatore),
                           MakeFont(QStringLiteral("Verdana"), 8.25, true), Bianco, 180, 1830, 4950, 255);
    ente->setAlignment(Qt::AlignCenter);
    auto* aggiornato = Etichetta(this, "lbAggiornato", QStringLiteral("Aggiornato al 10 dicembre 2009"),
                                 MakeFont(QStringLiteral("Arial"), 8.25), Bianco, 180, 2160, 4950, 240);
    aggiornato->setAlignment(Qt::AlignCenter);

    // Centred under the command buttons, above the separator line.
    auto* sito =
        Etichetta(this, "lbSito", QString::fromUtf8(Edizione::SitoProduttore),
                  MakeFont(QStringLiteral("Arial"), 8.25, true), GialloChiaro, 5340, 5310, 2895, 240);
    sito->setAlignment(Qt::AlignCenter);

    // A sunken horizontal line across nearly the whole width, at 5820.
    auto* linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("linSeparatore"));
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    PlaceTwips(linea, 60, 5820, 10770, 30);
    // The notice below the line wraps within 10650 by 420 twips.
    auto* avviso =
        Etichetta(this, "lbAvviso",
                  QStringLiteral("Strumento di esercitazione: l'esito delle simulazioni non ha valore "
                                 "ufficiale ai fini del concorso. Verificare sempre i quesiti sulla "
                                 "pubblicazione ufficiale dell'ente."),
                  MakeFont(QStringLiteral("Arial"), 8.25), Bianco, 120, 5880, 10650, 420);
    avviso->setWordWrap(true);
    avviso->setAlignment(Qt::AlignCenter);
}

// Language area, topic, sequence, number, start number and the three options.
void frmStart::CreaSceltaTest() {
    const QFont tahoma12 = MakeFont(QStringLiteral("Tahoma"), 12, true);
    const QFont arial9 = MakeFont(QStringLiteral("Arial"), 9, true);

    // Form_Load hides this label and the two language buttons; Form_Activate shows them only when
    // SecondaLingua.
    m_lbSelezioneArea = Etichetta(this, "lbSelezioneArea", QStringLiteral("Selezionare la lingua:"), tahoma12,
                                  GialloChiaro, 5370, 180);
    m_gruppoArea = new QButtonGroup(this);
    // The group id of each button equals its area index, which optArea_Click receives and "Area"
    // stores.
    const char* nomiArea[2] = {"optArea0", "optArea1"};
    const QString testiArea[2] = {QStringLiteral("Inglese"), QStringLiteral("Francese")};
    for (int i = 0; i < 2; ++i) {
        // Left edges 8190 and 9450: each button is 1245 wide, leaving a 15-twip gap between them.
        m_optArea[i] = Pulsante(this, nomiArea[i], testiArea[i], font(), RGB(192, 255, 192), 8190 + i * 1260,
                                120, 1245, 405);
        // Checkable so that the group, exclusive by default, keeps one language shown as chosen.
        m_optArea[i]->setCheckable(true);
        m_gruppoArea->addButton(m_optArea[i], i);
    }
    // idClicked fires only on a user click, not on setChecked, which is why CaricaImpostazioni
    // calls optArea_Click itself.
    connect(m_gruppoArea, &QButtonGroup::idClicked, this, &frmStart::optArea_Click);

    m_lbArgomenti = Etichetta(this, "lbArgomenti", QStringLiteral("Selezionare l'argomento:"), tahoma12,
                              GialloChiaro, 5370, 600);
    m_lstArgomenti = new QListWidget(this);
    m_lstArgomenti->setObjectName(QStringLiteral("lstArgomenti"));
    m_lstArgomenti->setFont(MakeFont(QStringLiteral("Tahoma"), 9, true));
    PlaceTwips(m_lstArgomenti, 5340, 930, 5355, 3000);
    // Each row change reapplies the order's constraints.
    connect(m_lstArgomenti, &QListWidget::currentRowChanged, this, [this] { AggiornaControlli(); });

    Etichetta(this, "Label12", QStringLiteral("Sequenza dei quesiti: "), arial9, Bianco, 180, 2730);
    m_cbOrdine = Elenco(this, "cbOrdine", 2250, 2670, 2895, 345);
    // Also fires while RiempiListe refills the combo and while CaricaImpostazioni restores the
    // index.
    connect(m_cbOrdine, &QComboBox::currentIndexChanged, this, [this] { AggiornaControlli(); });
    Etichetta(this, "Label13", QStringLiteral("Numero di quesiti: "), arial9, Bianco, 180, 3180);
    m_cbNumero = Elenco(this, "cbNumero", 2250, 3120, 1485, 345);
    m_lbHdrNumeroIniziale = Etichetta(this, "lbHdrNumeroIniziale",
                                      QStringLiteral("A partire dal quesito N.:"), arial9, Bianco, 180, 3630);
    m_txtNumeroIniziale = Campo(this, "txtNumeroIniziale", 2250, 3570, 1485, 345);
    // Five characters by typing; the handler below widens the limit only for longer text already
    // in the field.
    m_txtNumeroIniziale->setMaxLength(CaratteriNumeroIniziale);
    // A stored number longer than typing allows is shown whole (CaricaImpostazioni); the limit then
    // follows the text down as it is shortened, and never lets it grow.
    connect(m_txtNumeroIniziale, &QLineEdit::textChanged, this, [this](const QString& testo) {
        // Example: a stored "1234567" sets the limit to 7; deleting a digit lowers it to 6, and it
        // never drops below 5, so typing cannot grow the text again.
        m_txtNumeroIniziale->setMaxLength(std::max(CaratteriNumeroIniziale, static_cast<int>(testo.size())));
    });

    m_ckDontMixAnswers =
        Casella(this, "ckDontMixAnswers",
                QStringLiteral("Lascia le risposte nell'ordine originale (NON casuale)"), 240, 4050);
    m_ckRecordBad = Casella(this, "ckRecordBad", QStringLiteral("Registra le risposte errate"), 240, 4350);
    m_ckLowerCase = Casella(this, "ckLowerCase",
                            QStringLiteral("Visualizza domande in lettere tutte minuscole"), 240, 4650);
}

// "Tempo massimo": the enabling box and the panel with hours and minutes.
void frmStart::CreaTempoMassimo() {
    Etichetta(this, "Label2", QStringLiteral("Tempo massimo:"), MakeFont(QStringLiteral("Tahoma"), 14.25),
              GialloChiaro, 690, 5160);
    // CasellaGrafica is used through its QCheckBox interface.
    m_ckAbilitaTempo = new CasellaGrafica(this);
    m_ckAbilitaTempo->setObjectName(QStringLiteral("ckAbilitaTempo"));
    PlaceTwips(m_ckAbilitaTempo, 210, 5175, 375, 375);
    // Also fires when AggiornaControlli forces the box on for the exam simulation.
    connect(m_ckAbilitaTempo, &QCheckBox::toggled, this, [this](bool on) { m_picBack->setVisible(on); });

    m_picBack = new QWidget(this);
    m_picBack->setObjectName(QStringLiteral("picBack"));
    // The hour and minute controls below are placed relative to this panel.
    PlaceTwips(m_picBack, 3030, 5040, 1875, 675);
    const QFont didascalia = MakeFont(QStringLiteral("Tahoma"), 8.25, true);
    Etichetta(m_picBack, "lbOre", QStringLiteral("Ore"), didascalia, GialloChiaro, 60, 45);
    Etichetta(m_picBack, "lbMinuti", QStringLiteral("Minuti"), didascalia, GialloChiaro, 1020, 45);
    auto* duePunti = Etichetta(m_picBack, "lbDuePunti", QStringLiteral(":"),
                               MakeFont(QStringLiteral("Arial"), 12, true), GialloChiaro, 795, 270, 225, 315);
    duePunti->setAlignment(Qt::AlignCenter);
    m_txtOre = Campo(m_picBack, "txtOre", 60, 300, 735, 285);
    m_txtMin = Campo(m_picBack, "txtMin", 1020, 300, 735, 285);
    // Minutes start at 50 and hours empty; AggiornaControlli overwrites both in an exam simulation
    // with an exam time.
    m_txtMin->setText(QStringLiteral("50"));
}

void frmStart::CreaComandi() {
    const QFont grande = MakeFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    const QFont normale = MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    m_cmdInizia = Pulsante(this, "cmdInizia", QStringLiteral("> INIZIA NUOVO TEST <"), grande, ColoreInizia,
                           5340, 4140, 2895, 495);
    m_cmdStampa = Pulsante(this, "cmdStampa", QStringLiteral("Stampa nuovo test"), grande, ColoreInizia, 5340,
                           4680, 2895, 495);
    m_cmdCarica = Pulsante(this, "cmdCarica", QStringLiteral("Carica un test in sospeso"), normale,
                           ColoreComandi, 8280, 4140, 2445, 495);
    m_cmdStatistiche = Pulsante(this, "cmdStatistiche", QStringLiteral("Visualizza statistiche"), normale,
                                ColoreComandi, 8280, 4680, 2445, 495);
    m_cmdEsci = Pulsante(this, "cmdEsci", QStringLiteral("Esci"), normale, ColoreEsci, 8280, 5220, 2445, 495);

    // Start and print share AvviaTest; only the print skips the time limit.
    connect(m_cmdInizia, &QPushButton::clicked, this, [this] { AvviaTest(false); });
    connect(m_cmdStampa, &QPushButton::clicked, this, [this] { AvviaTest(true); });
    connect(m_cmdCarica, &QPushButton::clicked, this, &frmStart::cmdCarica_Click);
    connect(m_cmdStatistiche, &QPushButton::clicked, this, &frmStart::cmdStatistiche_Click);
    // Exit goes through close, so closeEvent still runs Form_Unload and saves the settings.
    connect(m_cmdEsci, &QPushButton::clicked, this, &QWidget::close);

    // Beyond the window's own commands, in the free band above the topic list.
    m_cmdRipasso = Pulsante(this, "cmdRipasso", QStringLiteral("Ripasso a intervalli"), normale,
                            ColoreComandi, 8280, 120, 2445, 405);
    connect(m_cmdRipasso, &QPushButton::clicked, this, &frmStart::cmdRipasso_Click);
}
