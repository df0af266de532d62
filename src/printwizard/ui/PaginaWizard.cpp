/*
 * The base page: a panel with a fixed background and a design size in twips. Its helpers create
 * labels and the start timer as children of the page, so Qt deletes them with it.
 */
#include "PaginaWizard.h"

#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QTimer>

PaginaWizard::PaginaWizard(QWidget* parent) : QWidget(parent) {
    SetBackground(this, RGB(0, 96, 160));
    resize(Twips(7920), Twips(4005));
}

QLabel* PaginaWizard::Titolo(const char* nome, const QString& testo, int left, int top,
                             const QColor& colore) {
    auto* etichetta = new QLabel(testo, this);
    etichetta->setObjectName(QString::fromLatin1(nome));
    // Plain text, so a text containing "<" is never read as markup.
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setFont(MakeFont(QStringLiteral("Arial"), 14.25, true));
    SetForeground(etichetta, colore);
    // The title is sized to its text before it is placed; body texts get a fixed box instead.
    etichetta->adjustSize();
    etichetta->move(Twips(left), Twips(top));
    return etichetta;
}

QLabel* PaginaWizard::Corpo(const char* nome, const QString& testo, int left, int top, int width,
                            int height) {
    auto* etichetta = new QLabel(testo, this);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setFont(MakeFont(QStringLiteral("Arial"), 12));
    SetForeground(etichetta, RGB(224, 224, 224));
    etichetta->setWordWrap(true);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(etichetta, left, top, width, height);
    return etichetta;
}

QTimer* PaginaWizard::TimerAvvio(int ms) {
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timStarter"));
    // Single-shot with its interval set but not started; the page calls start() when it wants the
    // work to run.
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}
