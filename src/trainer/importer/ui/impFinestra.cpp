/*
 * Shared helpers for the importer windows. They size and place widgets in twips through the
 * WindowMetrics calls, give every window the same fixed-size frame with delete-on-close, and build
 * the common status panel of label, bar and progress text. Errors go through one message call with
 * the warning title, and the set-up window opens from here. impEtichettaCliccabile passes left
 * clicks on to a button.
 */
#include "impFinestra.h"

#include "trainer/Avviso.h"
#include "trainer/ui/frmStart.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace impFinestra {

void Imposta(QWidget* finestra, const char* nome, const QString& caption, int larghezza, int altezza) {
    // Only a title is shown in the frame, with no close or minimise buttons, and the size is
    // fixed.
    finestra->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::MSWindowsFixedSizeDialogHint);
    finestra->setObjectName(QString::fromLatin1(nome));
    // Each window is deleted once closed, so callers always create a fresh one with new.
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setWindowTitle(caption);
    finestra->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetClientSizeTwips(finestra, larghezza, altezza);
}

void Mostra(QWidget* finestra) {
    CentreOnScreen(finestra);
    finestra->show();
}

QLabel* Etichetta(QWidget* parent, const char* nome, const QString& testo, const QFont& font, int left,
                  int top, int width, int height) {
    auto* etichetta = new QLabel(testo, parent);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setFont(font);
    etichetta->setWordWrap(true);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(etichetta, left, top, width, height);
    return etichetta;
}

QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, int left, int top, int width,
                      int height) {
    auto* pulsante = new QPushButton(testo, parent);
    pulsante->setObjectName(QString::fromLatin1(nome));
    // With autoDefault off, Enter does not press whichever button has focus; windows that want
    // Enter set it themselves.
    pulsante->setAutoDefault(false);
    PlaceTwips(pulsante, left, top, width, height);
    return pulsante;
}

void PulsanteAnnulla(QWidget* finestra, QPushButton* pulsante) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), finestra);
    // The shortcut clicks only an enabled button, so Esc does nothing while a window has disabled
    // its exit button.
    QObject::connect(esc, &QShortcut::activated, pulsante, [pulsante] {
        if (pulsante->isEnabled()) {
            pulsante->click();
        }
    });
}

Avanzamento CreaAvanzamento(QWidget* parent, int left, int top, int width, int height) {
    Avanzamento a;
    a.riquadro = new QGroupBox(parent);
    a.riquadro->setObjectName(QStringLiteral("fraStato"));
    PlaceTwips(a.riquadro, left, top, width, height);
    // Inner widgets keep a 120-twip margin on each side, so a 6120-wide panel gives them 5880.
    const int interno = width - 240;
    a.lbStato = Etichetta(a.riquadro, "lbStato", QStringLiteral("In attesa..."),
                          MakeFont(QStringLiteral("Tahoma"), 9.75, true), 120, 240, interno, 315);
    a.barra = new QProgressBar(a.riquadro);
    a.barra->setObjectName(QStringLiteral("prgAvanzamento"));
    a.barra->setTextVisible(false);
    // A 0..1 range at 0 shows an empty bar until the window sets the real range.
    a.barra->setRange(0, 1);
    a.barra->setValue(0);
    PlaceTwips(a.barra, 120, 600, interno, 300);
    a.lbProgress = Etichetta(a.riquadro, "lbProgress", QString(), MakeFont(QStringLiteral("Tahoma"), 8.25),
                             120, 990, interno, height - 1110);
    return a;
}

void Errore(const QString& testo) {
    ShowMessage(testo, TitoloAttenzione, MsgIcon::Error);
}

void ApriSetUp() {
    (new frmStart)->show();
}

} // namespace impFinestra

impEtichettaCliccabile::impEtichettaCliccabile(QAbstractButton* pulsante, QWidget* parent)
    : QLabel(parent), m_pulsante(pulsante) {}

void impEtichettaCliccabile::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Clicks only when released inside the label, so dragging off cancels, as on a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_pulsante->click();
    }
}
