#pragma once

#include <QWidget>
#include <functional>

// What every window test needs: find an open top-level window, wait for a condition while events
// run, and close whatever a test left open (a restart may open a new window while closing).
namespace FinestreAperte {

QWidget* Trova(const char* nome); // the visible top-level window with that object name
bool Attendi(const std::function<bool()>& condizione, int ms);
void ChiudiTutto();
// Clicks `pulsante`, which opens a modal window of class `T` inside `genitore`, and presses Esc on
// that window once it shows. True when it showed.
template <typename T> bool ApriEChiudiConEsc(QWidget* genitore, QWidget* pulsante);

} // namespace FinestreAperte

#include <QTest>
#include <QTimer>

template <typename T> bool FinestreAperte::ApriEChiudiConEsc(QWidget* genitore, QWidget* pulsante) {
    bool aperta = false;
    // The window runs modally: answer it from the event loop once it shows.
    std::function<void()> chiudi = [&] {
        auto* finestra = genitore->findChild<T*>();
        if (finestra == nullptr || !finestra->isVisible()) {
            QTimer::singleShot(10, chiudi);
            return;
        }
        aperta = true;
        QTest::keyClick(finestra, Qt::Key_Escape);
    };
    QTimer::singleShot(0, chiudi);
    QTest::mouseClick(pulsante, Qt::LeftButton);
    return aperta;
}
