/*
 * Runs a handler once per window: on its first activation or, where activation never arrives, from
 * a zero-delay timer queued on the first Show event, whichever comes first. One event filter,
 * parented to the window, watches both events. Its m_done flag stops the second path once either
 * has fired.
 */
#include "FirstActivation.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstActivationFilter : public QObject {
public:
    FirstActivationFilter(QWidget* window, std::function<void()> handler)
        : QObject(window), m_window(window), m_handler(std::move(handler)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returns false here and below, so the window still receives every event.
        if (watched != m_window || m_done)
            return false;
        if (event->type() == QEvent::WindowActivate) {
            Fire();
        } else if (event->type() == QEvent::Show && !m_fallbackQueued) {
            m_fallbackQueued = true;
            // The timer fires from the event loop after the show has been processed. The QPointer
            // skips the call if the filter was deleted with its window in the meantime.
            QPointer<FirstActivationFilter> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self)
                    self->Fire();
            });
        }
        return false;
    }

private:
    void Fire() {
        if (m_done)
            return;
        m_done = true;
        m_window->removeEventFilter(this);
        // The handler may close or even delete the window; nothing of this object is used after.
        auto handler = std::move(m_handler);
        handler();
    }

    QWidget* m_window;
    std::function<void()> m_handler;
    bool m_done = false;
    bool m_fallbackQueued = false;
};

} // namespace

void OnFirstActivation(QWidget* window, std::function<void()> handler) {
    // The window owns the filter as its QObject parent, so the filter lives as long as the window,
    // even after firing.
    new FirstActivationFilter(window, std::move(handler));
}
