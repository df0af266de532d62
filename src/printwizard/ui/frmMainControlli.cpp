/*
 * Builds the frame's controls at their design positions in twips. First the window size,
 * background and icon, then the header band, then the page area with its seven pages, and last the
 * buttons and their connections. The pages must exist before Form_Load builds the step list from
 * them.
 */
#include "frmMain.h"

#include "IconaFogliatore.h"
#include "ucsConferma.h"
#include "ucsElab.h"
#include "ucsFine.h"
#include "ucsFormato.h"
#include "ucsIntro.h"
#include "ucsOpzioni1.h"
#include "ucsStartup.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// Creates a label as a child of the given parent with its name, font and colour; the caller sizes
// and places it.
QLabel* NuovaEtichetta(QWidget* parent, const char* nome, const QString& testo, const QFont& font,
                       const QColor& colore) {
    auto* etichetta = new QLabel(testo, parent);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setFont(font);
    SetForeground(etichetta, colore);
    return etichetta;
}

QPushButton* NuovoPulsante(QWidget* parent, const char* nome, const QString& testo, int left,
                           bool grassetto) {
    auto* pulsante = new QPushButton(testo, parent);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setFont(MakeFont(kSansSerif, 8.25, grassetto));
    // autoDefault off, so a button that takes focus does not become the default one pressed by
    // Enter.
    pulsante->setAutoDefault(false);
    // All three buttons share the same top, width and height; only left differs.
    PlaceTwips(pulsante, left, 5100, 1305, 435);
    return pulsante;
}

} // namespace

void frmMain::CreaControlli() {
    SetClientSizeTwips(this, 7980, 5580);
    SetBackground(this, RGB(0, 112, 208));
    setWindowIcon(IconaFogliatore());
    CreaIntestazione();
    // The page area sits right below the 960-twip header band and holds every page.
    m_picContainer = new QWidget(this);
    m_picContainer->setObjectName(QStringLiteral("picContainer"));
    PlaceTwips(m_picContainer, 0, 960, 7980, 4060);
    // Pages are created before the buttons.
    CreaPagine();
    CreaPulsanti();
}

void frmMain::CreaIntestazione() {
    m_picHeader = new QWidget(this);
    m_picHeader->setObjectName(QStringLiteral("picHeader"));
    PlaceTwips(m_picHeader, 0, 0, 7980, 960);
    SetBackground(m_picHeader, RGB(128, 128, 255));

    // Created first, so it lies behind the rest of the band.
    QLabel* filigrana = NuovaEtichetta(m_picHeader, "lbFiligrana", QStringLiteral("Quiz"),
                                       MakeFont(kArial, 126.75, true), RGB(112, 112, 255));
    filigrana->adjustSize();
    // The negative offsets push the large watermark partly out of the band, so only part of it
    // shows.
    filigrana->move(Twips(-1020), Twips(-930));

    QLabel* prodotto = NuovaEtichetta(m_picHeader, "lbProdotto", QStringLiteral("Fogliatore"),
                                      MakeFont(kArial, 44.25, true), RGB(192, 255, 255));
    prodotto->adjustSize();
    prodotto->move(Twips(30), Twips(-60));

    // Left without a fixed size; ShowStep resizes it to each page's header.
    m_lbHeader = NuovaEtichetta(m_picHeader, "lbHeader", QString(), MakeFont(kArial, 9, true), Qt::white);
    m_lbHeader->move(Twips(4950), Twips(90));

    m_lbDesc = NuovaEtichetta(m_picHeader, "lbDesc", QString(), MakeFont(kArial, 9), Qt::white);
    PlaceTwips(m_lbDesc, 4950, 300, 2850, 555);
    m_lbDesc->setWordWrap(true);
    m_lbDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmMain::CreaPulsanti() {
    m_cmdWalk[0] = NuovoPulsante(this, "cmdWalk0", QStringLiteral("<  &Indietro"), 3780, false);
    m_cmdWalk[1] = NuovoPulsante(this, "cmdWalk1", QStringLiteral("&Avanti  >"), 5100, true);
    m_cmdEsci = NuovoPulsante(this, "cmdEsci", QStringLiteral("Esci"), 6630, false);
    for (int index = 0; index < 2; ++index)
        connect(m_cmdWalk[index], &QPushButton::clicked, this, [this, index] { cmdWalk_Click(index); });
    connect(m_cmdEsci, &QPushButton::clicked, this, [this] { cmdEsci_Click(); });
    // The Exit button is the window's cancel button: Esc presses it while it is enabled.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // QPushButton::click does nothing while the button is disabled.
    connect(esc, &QShortcut::activated, m_cmdEsci, &QPushButton::click);
}

void frmMain::CreaPagine() {
    // This order is the step order: step n shows m_pagine[n - 1].
    m_pagine = {new ucsStartup(m_picContainer),  new ucsIntro(m_picContainer),
                new ucsFormato(m_picContainer),  new ucsOpzioni1(m_picContainer),
                new ucsConferma(m_picContainer), new ucsElab(m_picContainer),
                new ucsFine(m_picContainer)};
    for (size_t i = 0; i < m_pagine.size(); ++i) {
        m_pagine[i]->setObjectName(QStringLiteral("ucStep%1").arg(i));
        // Pages stay hidden until ShowStep shows one of them.
        m_pagine[i]->hide();
    }
}
