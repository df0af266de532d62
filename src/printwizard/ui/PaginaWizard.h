#pragma once

#include "IStep.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

// What the wizard's pages share: the panel of the page area with its background, the title and
// body texts, and the step members that most pages leave as they are (not forward-only, nothing to
// do on Initialize and Enter, always valid).
class PaginaWizard : public QWidget, public IStep {
    Q_OBJECT
public:
    explicit PaginaWizard(QWidget* parent);

    bool ForwardOnly() const override { return false; }
    void Enter() override {}
    void Initialize() override {}
    bool Validate() override { return true; }

protected:
    // A title at (left, top), sized to its text: Arial 14.25 bold.
    QLabel* Titolo(const char* nome, const QString& testo, int left, int top,
                   const QColor& colore = Qt::white);
    // A body text in its box: Arial 12, light grey, word wrap.
    QLabel* Corpo(const char* nome, const QString& testo, int left, int top, int width, int height);
    // The one-shot timer "timStarter" that starts a page's long work once the page is on screen.
    QTimer* TimerAvvio(int ms);
};
