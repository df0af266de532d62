/*
 * Builds the answer feedback dialog, fills it with the verdict on its first show and widens it to
 * fit its texts. The test window sets MainForm, RispostaCorretta and RispostaData before showing
 * it; showEvent then runs Form_Load once, unless it was already called, and Form_Load places,
 * colours and fills the window before Adatta sizes it. One event filter, installed on the dialog
 * and on every child, routes the keys. Whichever way the dialog ends, done clears MainForm.
 */
#include "frmMessage.h"

#include "trainer/TestRunner.h"
#include "ui/WindowMetrics.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int LarghezzaDesign = 2595;
constexpr int AltezzaDesign = 1575;
// The band starts 390 twips left of the window's edge and is wider than the window (5295 against
// 2595 twips), so neither of its ends shows.
constexpr int SinistraBanda = -390;
constexpr int LarghezzaBanda = 5295;

} // namespace

frmMessage::frmMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Esito risposta"));
    setModal(true);
    CreaControlli();
}

void frmMessage::CreaControlli() {
    m_picBand = new QWidget(this);
    m_picBand->setObjectName(QStringLiteral("picBand"));
    PlaceTwips(m_picBand, SinistraBanda, 150, LarghezzaBanda, 495);

    m_lbRiga1 = new QLabel(m_picBand);
    m_lbRiga1->setObjectName(QStringLiteral("lbRiga1"));
    m_lbRiga1->setFont(MakeFont(QStringLiteral("Tahoma"), 14.25, true));
    m_lbRiga1->move(Twips(540), Twips(60));

    m_lbRiga2 = new QLabel(this);
    m_lbRiga2->setObjectName(QStringLiteral("lbRiga2"));
    m_lbRiga2->setFont(MakeFont(QStringLiteral("Tahoma"), 8.25, true));
    m_lbRiga2->move(Twips(90), Twips(750));

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    PlaceTwips(m_cmdOK, 600, 1110, 1365, 345);
    // Default and auto-default make OK the button that Enter presses, matching the Enter case in
    // eventFilter.
    m_cmdOK->setDefault(true);
    m_cmdOK->setAutoDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(Twips(LarghezzaDesign), Twips(AltezzaDesign));
    installEventFilter(this);
    for (QWidget* figlio : findChildren<QWidget*>())
        figlio->installEventFilter(this);
}

void frmMessage::showEvent(QShowEvent* event) {
    // m_caricata keeps a Form_Load already called by the test window from running a second time
    // when the dialog appears.
    if (!m_caricata)
        Form_Load();
    QDialog::showEvent(event);
}

void frmMessage::Form_Load() {
    m_caricata = true;
    if (MainForm)
        move(MainForm->frameGeometry().topLeft() + QPoint(Twips(100), Twips(3200)));
    // The verdict is plain equality of the two numbers; only a wrong answer fills the second line,
    // with the correct number turned into its letter.
    if (RispostaData == RispostaCorretta) {
        SetBackground(m_picBand, RGB(192, 255, 192));
        m_lbRiga1->setText(QStringLiteral("Risposta esatta!"));
        m_lbRiga2->clear();
    } else {
        SetBackground(m_picBand, RGB(255, 32, 32));
        m_lbRiga1->setText(QStringLiteral("Risposta errata!"));
        m_lbRiga2->setText(QStringLiteral("La risposta corretta è la '") +
                           TestRunner::Lettera(RispostaCorretta) + QLatin1Char('\''));
    }
    Adatta();
}

// The texts are sized to themselves; where the fonts on this system draw them wider than the
// design allows, the window grows so that nothing is cut off, and the band and the button follow.
void frmMessage::Adatta() {
    m_lbRiga1->adjustSize();
    m_lbRiga2->adjustSize();
    const int margine = Twips(90);
    // The band's x is negative, so adding it turns the first line's right edge, which is in band
    // coordinates, into dialog coordinates.
    const int bordoBanda = m_picBand->x();
    // Example: if the second line's right edge plus the margin is wider than the design width,
    // that width wins; the band is stretched from its negative x to the new right edge, and OK is
    // recentred only when the window actually grew.
    const int necessaria =
        std::max({Twips(LarghezzaDesign), bordoBanda + m_lbRiga1->geometry().right() + margine,
                  m_lbRiga2->geometry().right() + margine});
    setFixedSize(necessaria, Twips(AltezzaDesign));
    m_picBand->resize(std::max(Twips(LarghezzaBanda), necessaria - bordoBanda), m_picBand->height());
    if (necessaria > Twips(LarghezzaDesign))
        m_cmdOK->move((necessaria - m_cmdOK->width()) / 2, m_cmdOK->y());
}

bool frmMessage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    const auto* tasto = static_cast<QKeyEvent*>(event);
    // Esc and Enter act only on a press; every other press and every release falls through to the
    // final return and is eaten.
    if (event->type() == QEvent::KeyPress) {
        switch (tasto->key()) {
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_cmdOK->click();
            return true;
        default:
            break;
        }
    }
    // Nothing else acts here: not the button (Space), not the focus chain (Tab).
    return true;
}

// Accept, reject and close all pass through here, so MainForm is cleared however the dialog ends.
void frmMessage::done(int result) {
    MainForm = nullptr;
    QDialog::done(result);
}
