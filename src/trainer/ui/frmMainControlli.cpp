// The test window's controls with their design places, fonts and colours (places in twips).
#include "PulsanteColorato.h"
#include "frmMain.h"
#include "ui/WindowMetrics.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// Font family names shared by the labels and buttons below; MakeFont pairs them with a design
// point size.
const QString Arial = QStringLiteral("Arial");
const QString Tahoma = QStringLiteral("Tahoma");

// Design height of each answer box; Form_Resize later reads box 0's height as the row height for
// all five boxes, so this value sets the spacing of every answer row.
constexpr int AltezzaBoxDesign = 1335;
// One height per letter strip. With the strip placed 30 twips above its box, 1365 ends exactly at
// the box's bottom edge (-30 + 1365 = 1335); the taller values run past it, and the box, as the
// strip's parent, clips the overrun.
constexpr std::array<int, frmMain::NumeroBox> AltezzaStriscia{1365, 1365, 1395, 1425, 1425};

// A named child panel with a filled background; the name comes from a Latin-1 design identifier.
QWidget* NuovoRiquadro(QWidget* genitore, const char* nome, const QColor& colore) {
    auto* riquadro = new QWidget(genitore);
    riquadro->setObjectName(QString::fromLatin1(nome));
    SetBackground(riquadro, colore);
    return riquadro;
}

// The button takes its colour at construction; only the font is applied afterwards.
PulsanteColorato* NuovoPulsante(QWidget* genitore, const char* nome, const QString& testo,
                                const QColor& colore, const QFont& font) {
    auto* pulsante = new PulsanteColorato(testo, colore, genitore);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setFont(font);
    return pulsante;
}

} // namespace

// Sibling widgets stack in creation order, hence the raise below. The filter loop must stay last:
// findChildren returns only the children that exist at that moment, so a control created after it
// would get no filter and its keys and clicks would bypass the window's eventFilter.
void frmMain::CreaControlli() {
    SetBackground(this, RGB(0, 0, 128));
    CreaBarraSuperiore();
    CreaColonnaSinistra();
    CreaPannelloErrata();
    CreaQuesito();
    CreaRisposte();
    CreaTimer();
    // The top bar runs across the left column: the product name sits on it above the column.
    m_picTop->raise();
    // The window's design size in twips, the base from which Form_Resize lays the controls out.
    resize(Twips(11475), Twips(8475));
    // The window sees every key before its controls, and every click on an answer box's parts.
    for (QWidget* figlio : findChildren<QWidget*>())
        figlio->installEventFilter(this);
}

// Plain text makes question and answer texts show literally even when they contain markup
// characters. adjustSize fits the label to its text in its design font; labels that need a fixed
// box are resized afterwards.
QLabel* frmMain::NuovaEtichetta(QWidget* genitore, const char* nome, const QString& testo, const QFont& font,
                                const QColor& colore, int sinistra, int alto) {
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setFont(font);
    SetForeground(etichetta, colore);
    etichetta->move(Twips(sinistra), Twips(alto));
    etichetta->adjustSize();
    return etichetta;
}

void frmMain::CreaBarraSuperiore() {
    // The top bar takes its background and text colour from the application palette, while the
    // product name keeps a fixed colour.
    m_picTop = NuovoRiquadro(this, "picTop", QApplication::palette().color(QPalette::Base));
    const QColor testo = QApplication::palette().color(QPalette::Text);
    m_lbProdotto = NuovaEtichetta(m_picTop, "lbProdotto", QStringLiteral("provalto"),
                                  MakeFont(Arial, 12.75, true), RGB(160, 160, 160), 330, 75);
    m_lbNumero =
        NuovaEtichetta(m_picTop, "lbNumero", QString(), MakeFont(Tahoma, 9.75, true), testo, 2220, 90);
    m_lbDifficolta =
        NuovaEtichetta(m_picTop, "lbDifficolta", QString(), MakeFont(Tahoma, 8.25, true), testo, 6840, 120);
    m_lbDifficolta->setAlignment(Qt::AlignCenter);
    // With empty text, adjustSize leaves the label almost without size; this fixed 660 by 195 twip
    // box gives the centred alignment a width to centre the later text in.
    PlaceTwips(m_lbDifficolta, 6840, 120, 660, 195);
    m_lbContaRisposte = NuovaEtichetta(m_picTop, "lbContaRisposte", QString(), MakeFont(Tahoma, 9.75, true),
                                       RGB(0, 128, 128), 7590, 90);
}

// Only the clock and its header get places here; Form_Resize later gives the three buttons x 0,
// the column's width and fixed tops.
void frmMain::CreaColonnaSinistra() {
    m_picSide = NuovoRiquadro(this, "picSide", RGB(0, 0, 96));
    CreaStatisticheQuesito();
    m_lbHdrTempo = NuovaEtichetta(m_picSide, "lbHdrTempo", QStringLiteral("TEMPO"),
                                  MakeFont(Arial, 9.75, true, true), RGB(255, 240, 240), 0, 990);
    m_lbTempo = NuovaEtichetta(m_picSide, "lbTempo", QString(), MakeFont(Arial, PuntiTempo, true),
                               RGB(255, 255, 255), 0, 1200);
    const QFont fontPulsanti = MakeFont(QStringLiteral("MS Sans Serif"), 8.25);
    m_cmdSalva = NuovoPulsante(m_picSide, "cmdSalva", QStringLiteral("Registra sessione"), RGB(255, 192, 192),
                               fontPulsanti);
    m_cmdRispDopo = NuovoPulsante(m_picSide, "cmdRispDopo", QStringLiteral("F3 - Rispondi DOPO"),
                                  RGB(255, 224, 192), fontPulsanti);
    m_cmdRispostaCorretta =
        NuovoPulsante(m_picSide, "cmdRispostaCorretta",
                      QStringLiteral("Spostare QUI il mouse per visualizzare la Risposta Corretta !"),
                      RGB(255, 128, 255), MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Only the reveal button's height is set here, because Form_Resize keeps that height and
    // changes just its width and top.
    m_cmdRispostaCorretta->resize(m_cmdRispostaCorretta->width(), Twips(1035));
    // The reveal button also works without a click: timUI_Timer lights the correct answer while
    // the pointer rests on it.
    connect(m_cmdSalva, &QPushButton::clicked, this, &frmMain::cmdSalva_Click);
    connect(m_cmdRispDopo, &QPushButton::clicked, this, &frmMain::cmdRispDopo_Click);
    connect(m_cmdRispostaCorretta, &QPushButton::clicked, this, &frmMain::cmdRispostaCorretta_Click);
}

// The stats panel sits inside the left column at 840 twips from its top. The header labels are not
// kept because their text never changes; the left column owns them.
void frmMain::CreaStatisticheQuesito() {
    m_picStatDomanda = NuovoRiquadro(m_picSide, "picStatDomanda", RGB(0, 0, 96));
    PlaceTwips(m_picStatDomanda, 0, 840, 1650, 1005);
    const QFont intestazione = MakeFont(Arial, 9);
    const QFont valore = MakeFont(Arial, 11.25, true);
    NuovaEtichetta(m_picStatDomanda, "lbHdrVisual", QStringLiteral("Visualizzazioni:"), intestazione,
                   RGB(255, 255, 128), 90, 30);
    m_lbnVisual =
        NuovaEtichetta(m_picStatDomanda, "lbnVisual", QString(), valore, RGB(255, 255, 255), 90, 210);
    NuovaEtichetta(m_picStatDomanda, "lbHdrEsatte", QStringLiteral("Esatte:"), intestazione,
                   RGB(192, 255, 192), 90, 510);
    m_lbnEsatte =
        NuovaEtichetta(m_picStatDomanda, "lbnEsatte", QString(), valore, RGB(192, 255, 192), 90, 690);
    NuovaEtichetta(m_picStatDomanda, "lbHdrErrate", QStringLiteral("Errate:"), intestazione,
                   RGB(255, 128, 128), 930, 510);
    m_lbnErrate =
        NuovaEtichetta(m_picStatDomanda, "lbnErrate", QString(), valore, RGB(255, 128, 128), 930, 690);
}

// Form_Resize later keeps this panel's height and sets its width to the column's. The label and
// the button share the panel's top-left corner; the button, created later, lies above the label in
// the stacking order.
void frmMain::CreaPannelloErrata() {
    m_picErrata = NuovoRiquadro(this, "picErrata", RGB(0, 0, 128));
    PlaceTwips(m_picErrata, 300, 5000, 1800, 1605);
    m_lbDaRipetere =
        NuovaEtichetta(m_picErrata, "lbDaRipetere", QString(), MakeFont(Arial, 9), RGB(255, 0, 0), 30, 30);
    m_lbDaRipetere->setWordWrap(true);
    m_lbDaRipetere->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Word wrap needs a fixed box, so the label is given one after adjustSize has fitted it to its
    // empty text.
    PlaceTwips(m_lbDaRipetere, 30, 30, 1725, 705);
    m_cmdAddRipetere =
        NuovoPulsante(m_picErrata, "cmdAddRipetere", QString(), RGB(192, 192, 255), MakeFont(Arial, 8.25));
    PlaceTwips(m_cmdAddRipetere, 30, 30, 1725, 1515);
    connect(m_cmdAddRipetere, &QPushButton::clicked, this, &frmMain::cmdAddRipetere_Click);
}

// The question label gets its width and its 2100 twip height from Form_Resize, and its font size
// from AdattaFontQuesito.
void frmMain::CreaQuesito() {
    m_lbArgomento = NuovaEtichetta(this, "lbArgomento", QString(), MakeFont(Tahoma, 8.25, true),
                                   RGB(255, 255, 192), 2415, 495);
    m_lbQuesito = NuovaEtichetta(this, "lbQuesito", QString(), MakeFont(QStringLiteral("Verdana"), 12, true),
                                 RGB(255, 255, 255), 2400, 690);
    m_lbQuesito->setWordWrap(true);
    m_lbQuesito->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Box i's design top is 2850 + 1365 * i, that is the 1335 twip height plus a 30 twip gap; box 2,
// for example, starts at 2850 + 2730 = 5580. The strip begins 360 twips left of its box, so 645
// twips of it show, and the answer text starts at 720, just past the strip.
void frmMain::CreaRisposte() {
    const QFont lettera = MakeFont(QStringLiteral("Arial Black"), 33.75, true);
    const QFont risposta = MakeFont(Tahoma, 11, true);
    for (int i = 0; i < NumeroBox; ++i) {
        const QByteArray n = QByteArray::number(i);
        auto* box = NuovoRiquadro(this, ("picBoxRisposta" + n).constData(), RGB(255, 224, 192));
        PlaceTwips(box, 2700, 2850 + 1365 * i, 8175, AltezzaBoxDesign);
        auto* striscia = NuovoRiquadro(box, ("picRispSide" + n).constData(), RGB(255, 255, 192));
        PlaceTwips(striscia, -360, -30, 1005, AltezzaStriscia[i]);
        // The letters are A to E, built from the box index.
        m_lbLetter[i] = NuovaEtichetta(striscia, ("lbLetter" + n).constData(), QString(QChar(u'A' + i)),
                                       lettera, RGB(192, 192, 192), 390, 120);
        m_lbRisposta[i] =
            NuovaEtichetta(box, ("lbRisposta" + n).constData(), QString(), risposta, RGB(0, 0, 128), 720, 30);
        m_lbRisposta[i]->setWordWrap(true);
        m_lbRisposta[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_picBoxRisposta[i] = box;
        m_picRispSide[i] = striscia;
    }
}

// The 40 ms timer polls the pointer for the answer colours, and the 1000 ms timer drives the
// clock; neither is started here.
void frmMain::CreaTimer() {
    m_timUI = new QTimer(this);
    m_timUI->setObjectName(QStringLiteral("timUI"));
    m_timUI->setInterval(40);
    connect(m_timUI, &QTimer::timeout, this, &frmMain::timUI_Timer);
    m_timCountDown = new QTimer(this);
    m_timCountDown->setObjectName(QStringLiteral("timCountDown"));
    m_timCountDown->setInterval(1000);
    connect(m_timCountDown, &QTimer::timeout, this, &frmMain::timCountDown_Timer);
}
