/*
 * Helpers for window tests: finding a visible top-level window, waiting while events run, and
 * closing every window a test left open.
 */
#include "FinestreAperte.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace FinestreAperte {

QWidget* Trova(const char* nome) {
    // Returns the first visible top-level widget with that object name, or null when none matches.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(nome))
            return w;
    return nullptr;
}

bool Attendi(const std::function<bool()>& condizione, int ms) {
    QDeadlineTimer scadenza(ms);
    // The condition is checked before the deadline, so a condition already true returns at once.
    // Otherwise events run in 5 ms steps until the condition holds or the time is up.
    while (!condizione()) {
        if (scadenza.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

void ChiudiTutto() {
    // Closing can open new windows, so this runs up to five rounds and stops after a round that
    // finds none visible.
    for (int giro = 0; giro < 5; ++giro) {
        bool aperte = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                aperte = true;
                w->close();
            }
        }
        QTest::qWait(30); // pending restarts open their windows, deferred deletes run
        if (!aperte)
            break;
    }
}

} // namespace FinestreAperte
