#include "AmbienteGrafico.h"

#include <QStringList>

namespace {

bool Impostata(const QProcessEnvironment& ambiente, const char* nome) {
    return !ambiente.value(QString::fromLatin1(nome)).isEmpty();
}

// One platform of QT_QPA_PLATFORM ("xcb", "wayland-egl", "offscreen:fontengine=...").
bool PiattaformaUsabile(const QProcessEnvironment& ambiente, const QString& voce) {
    const QString nome = voce.section(QLatin1Char(':'), 0, 0).trimmed();
    if (nome.isEmpty())
        return false;
    if (nome.startsWith(QLatin1String("xcb")))
        return Impostata(ambiente, "DISPLAY");
    if (nome.startsWith(QLatin1String("wayland")))
        return Impostata(ambiente, "WAYLAND_DISPLAY");
    return true; // offscreen, minimal, eglfs, linuxfb, vnc: no display server needed
}

} // namespace

bool AmbienteGrafico::Disponibile(const QProcessEnvironment& ambiente) {
    const QString piattaforme = ambiente.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (piattaforme.trimmed().isEmpty())
        return Impostata(ambiente, "DISPLAY") || Impostata(ambiente, "WAYLAND_DISPLAY");
    // Qt tries the platforms of a ";" list in turn.
    for (const QString& voce : piattaforme.split(QLatin1Char(';')))
        if (PiattaformaUsabile(ambiente, voce))
            return true;
    return false;
}

QString AmbienteGrafico::Messaggio(const QString& programma) {
    return programma + QStringLiteral(": serve un desktop grafico (nessun display disponibile).");
}
