#include "WindowMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Metric-compatible or close look-alikes that Debian ships (fonts-liberation2, fonts-dejavu-core).
void InstallSubstitutions() {
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    // Tahoma and MS Sans Serif are narrow faces: Liberation Sans keeps their texts inside their
    // controls; Verdana's wide face is closest to DejaVu Sans.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {liberation, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), {liberation, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {liberation, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {liberation, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {dejaVu, liberation});
}

} // namespace

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void SetClientSizeTwips(QWidget* window, int width, int height) {
    window->setFixedSize(Twips(width), Twips(height));
}

QFont MakeFont(const QString& family, double points, bool bold, bool underline) {
    InstallSubstitutions();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    if (family == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    return font;
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Text of labels and of check box captions; the tick inside a box keeps its own colour.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetButtonColour(QWidget* button, const QColor& colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
