#pragma once

#include <QIcon>

// The wizard's window icon, drawn on the spot: a printed sheet of questions.
QIcon IconaFogliatore();
