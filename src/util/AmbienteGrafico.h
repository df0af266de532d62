#pragma once

#include <QProcessEnvironment>
#include <QString>

// Whether the windows can open: QApplication aborts the process without a display, so the programs
// ask first and say it in one line instead.
class AmbienteGrafico {
public:
    // True when QT_QPA_PLATFORM names a platform that needs no display (offscreen, minimal, ...) or
    // one whose display is set (xcb: DISPLAY, wayland: WAYLAND_DISPLAY); without QT_QPA_PLATFORM,
    // when DISPLAY or WAYLAND_DISPLAY is set.
    static bool Disponibile(const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment());
    // "<programma>: serve un desktop grafico (nessun display disponibile)."
    static QString Messaggio(const QString& programma);
};
