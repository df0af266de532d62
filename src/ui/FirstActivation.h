#pragma once

#include <functional>

class QWidget;

// Runs `handler` once, on the window's first activation. Window systems that never activate a
// window (offscreen, a bare X server) get the call right after the window was first shown, once
// the show has been processed, so the window's texts are painted by then.
void OnFirstActivation(QWidget* window, std::function<void()> handler);
