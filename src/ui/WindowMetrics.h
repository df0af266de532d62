#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Window layouts are given in twips: 15 twips make one logical pixel; Qt's high-DPI scaling does
// the rest.
constexpr int TwipsPerPixel = 15;
constexpr int Twips(int twips) {
    return (twips + (twips >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}
constexpr int ToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}
QRect TwipsRect(int left, int top, int width, int height);
// Moves and sizes a child widget by twips.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
// Fixed client-area size by twips.
void SetClientSizeTwips(QWidget* window, int width, int height);

// A colour from its red, green and blue parts.
inline QColor RGB(int red, int green, int blue) {
    return QColor(red, green, blue);
}

// Fonts by the families the windows were drawn with (Arial, Tahoma, Verdana, "MS Sans Serif",
// "Arial Black"); fontconfig and the substitutions below pick installed look-alikes.
QFont MakeFont(const QString& family, double points, bool bold = false, bool underline = false);

// Background and text colours of a widget through its palette (children inherit them).
void SetBackground(QWidget* widget, const QColor& colour);
void SetForeground(QWidget* widget, const QColor& colour);
// A push button filled with a colour, as graphical-style buttons are.
void SetButtonColour(QWidget* button, const QColor& colour);

// Centres a top-level window on the screen that holds it (or the primary screen).
void CentreOnScreen(QWidget* window);
