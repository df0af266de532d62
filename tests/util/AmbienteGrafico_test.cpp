/*
 * Checks AmbienteGrafico::Disponibile, which decides from an environment whether Qt can find a
 * display, and Messaggio, the one-line text given when it cannot. The table shows the rules.
 * Without QT_QPA_PLATFORM, a non-empty DISPLAY or WAYLAND_DISPLAY is enough. Offscreen and minimal
 * need neither, and options after ':' are ignored. xcb needs DISPLAY and wayland platforms need
 * WAYLAND_DISPLAY. A ';' list passes if any entry passes, and a blank platform counts as unset.
 */
#include "util/AmbienteGrafico.h"

#include <gtest/gtest.h>

namespace {

QProcessEnvironment Ambiente(std::initializer_list<std::pair<const char*, const char*>> variabili) {
    // Starts from an empty environment, so the host's own display variables cannot leak into a
    // case.
    QProcessEnvironment ambiente;
    for (const auto& [nome, valore] : variabili)
        ambiente.insert(QString::fromLatin1(nome), QString::fromLatin1(valore));
    return ambiente;
}

TEST(AmbienteGrafico, TheWindowsCanOpenOnlyWhereQtFindsADisplay) {
    const struct {
        QProcessEnvironment ambiente;
        bool disponibile;
    } casi[] = {
        {Ambiente({}), false},
        {Ambiente({{"DISPLAY", ":0"}}), true},
        {Ambiente({{"WAYLAND_DISPLAY", "wayland-0"}}), true},
        {Ambiente({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}), false},
        {Ambiente({{"QT_QPA_PLATFORM", "offscreen"}}), true},
        {Ambiente({{"QT_QPA_PLATFORM", "minimal"}}), true},
        {Ambiente({{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}), true},
        {Ambiente({{"QT_QPA_PLATFORM", "xcb"}}), false},
        {Ambiente({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}), true},
        {Ambiente({{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}), false},
        {Ambiente({{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}), false},
        {Ambiente({{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "wayland-0"}}), true},
        {Ambiente({{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}), true},
        {Ambiente({{"QT_QPA_PLATFORM", "wayland;xcb"}}), false},
        {Ambiente({{"QT_QPA_PLATFORM", " "}, {"DISPLAY", ":0"}}), true},
    };
    // The index in the failure message points to the failing row of the table.
    int i = 0;
    for (const auto& c : casi)
        EXPECT_EQ(AmbienteGrafico::Disponibile(c.ambiente), c.disponibile) << "caso " << i++;
}

TEST(AmbienteGrafico, TheMessageIsOneItalianLine) {
    const QString messaggio = AmbienteGrafico::Messaggio("Provalto_Kap44");
    EXPECT_EQ(messaggio, "Provalto_Kap44: serve un desktop grafico (nessun display disponibile).");
}

} // namespace
