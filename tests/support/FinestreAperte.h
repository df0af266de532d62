#pragma once

#include <QWidget>
#include <functional>

// What every window test needs: find an open top-level window, wait for a condition while events
// run, and close whatever a test left open (a restart may open a new window while closing).
namespace FinestreAperte {

QWidget* Trova(const char* nome); // the visible top-level window with that object name
bool Attendi(const std::function<bool()>& condizione, int ms);
void ChiudiTutto();

} // namespace FinestreAperte
