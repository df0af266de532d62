/*
 * Builds the layout page: two captions and two AnteprimaFormato previews, rows at left 420 and
 * columns at left 3840 twips, each watched by this page's event filter. A left-button release
 * inside either widget of a pair calls SelezionaFormato. That highlights the pair, greys the
 * other, enables Next and writes gFormato. While gFormato is 0, Next stays disabled, both from
 * Initialize and from Enter. Validate asks before a rows-layout build of at least SogliaAvviso
 * questions.
 */
#include "ucsFormato.h"

#include "AnteprimaFormato.h"
#include "ModGlobalFogliatore.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// Starting caption colour only; SelezionaFormato replaces it with green or grey.
const QColor kCaption(255, 255, 192);

} // namespace

ucsFormato::ucsFormato(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTop", QStringLiteral("In quale formato vuoi stampare i quiz?"), 420, 240);
    // Index 0 is rows and 1 is columns in both arrays, in the member arrays, and in
    // SelezionaFormato.
    const std::array<QString, 2> testi{QStringLiteral("Su più righe"), QStringLiteral("Su più colonne")};
    const std::array<int, 2> sinistra{420, 3840};
    for (int i = 0; i < 2; ++i) {
        QLabel* caption = new QLabel(testi[i], this);
        caption->setObjectName(QStringLiteral("lbHeaderFormato%1").arg(i));
        caption->setFont(MakeFont(QStringLiteral("Arial"), 11.25));
        SetForeground(caption, kCaption);
        // adjustSize sizes the label to its text, so the click test in eventFilter covers exactly
        // the caption.
        caption->adjustSize();
        caption->move(Twips(sinistra[i]), Twips(690));
        caption->setCursor(Qt::UpArrowCursor);
        caption->installEventFilter(this);
        m_lbHeaderFormato[i] = caption;

        auto* picture = new AnteprimaFormato(
            i == 0 ? AnteprimaFormato::Layout::Righe : AnteprimaFormato::Layout::Colonne, this);
        picture->setObjectName(QStringLiteral("picFormat%1").arg(i));
        PlaceTwips(picture, sinistra[i], 990, 3255, 2655);
        picture->setCursor(Qt::UpArrowCursor);
        picture->installEventFilter(this);
        m_picFormat[i] = picture;
    }
}

QString ucsFormato::AHeader() const {
    return QStringLiteral("Formato di stampa");
}

QString ucsFormato::ADescription() const {
    return QStringLiteral("Selezionare il formato di stampa dei quesiti");
}

void ucsFormato::Initialize() {
    EnableButtons(true, false, true);
}

void ucsFormato::Enter() {
    // Back to the welcome page and forward again before any choice: the frame has just enabled
    // Next, but a build without a layout would print the answer key alone.
    if (gFormato == 0)
        EnableButtons(true, false, true);
}

bool ucsFormato::eventFilter(QObject* watched, QEvent* event) {
    // Acting on release and requiring the point inside the widget means pressing, dragging off and
    // releasing selects nothing.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < 2; ++i) {
            const bool suo = watched == m_picFormat[i] || watched == m_lbHeaderFormato[i];
            if (suo && mouse->button() == Qt::LeftButton &&
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
                SelezionaFormato(i);
                // Returning true consumes the click, so the widget does not handle it as well.
                return true;
            }
        }
    }
    return PaginaWizard::eventFilter(watched, event);
}

void ucsFormato::SelezionaFormato(int index) {
    if (index < 0 || index > 1)
        return;
    // The other pair: 0 gives 1 and 1 gives 0.
    const int altro = 1 - index;
    m_picFormat[index]->SetSfondo(RGB(128, 255, 160));
    m_picFormat[altro]->SetSfondo(RGB(128, 128, 128));

    m_lbHeaderFormato[index]->setFont(MakeFont(QStringLiteral("Arial"), 11.25, true));
    SetForeground(m_lbHeaderFormato[index], RGB(160, 255, 160));
    m_lbHeaderFormato[altro]->setFont(MakeFont(QStringLiteral("Arial"), 11.25, false));
    SetForeground(m_lbHeaderFormato[altro], RGB(160, 160, 160));
    // Both captions are resized, because switching between bold and normal changes the text width.
    for (QLabel* caption : m_lbHeaderFormato)
        caption->adjustSize();

    EnableButtons(true, true, true);
    // Writing gFormato last, after enabling Next, means Enter finds it non-zero on later visits
    // and leaves Next enabled.
    gFormato = index == 0 ? CFogliatore::FormatoRighe : CFogliatore::FormatoColonne;
}

bool ucsFormato::Validate() {
    // With no builder the count is 0, so the question is never asked.
    const int quesiti = gFogliatore ? gFogliatore->Quesiti().Count() : 0;
    // With SogliaAvviso 500, a rows layout asks from 500 questions on, 499 passes silently, and
    // the columns layout never asks.
    if (quesiti < SogliaAvviso || gFormato != CFogliatore::FormatoRighe)
        return true;
    const MsgAnswer risposta = ShowMessage(
        QStringLiteral("Per il formato selezionato e il numero di quesiti da stampare, l'operazione potrebbe "
                       "richiedere alcuni minuti.") +
            QStringLiteral("\nSi vuole proseguire?"),
        QStringLiteral("Attenzione!"), MsgIcon::Warning, MsgButtons::YesNo, MsgAnswer::No);
    // Only No, which is also the default answer, keeps the wizard on this page.
    return risposta != MsgAnswer::No;
}
