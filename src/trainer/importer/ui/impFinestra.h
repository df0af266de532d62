#pragma once

#include <QLabel>
#include <QString>

class QFont;
class QGroupBox;
class QProgressBar;
class QAbstractButton;
class QMouseEvent;
class QPushButton;
class QWidget;

// What the importer's windows share: a fixed single border without minimise, maximise or control
// box, centred on the screen; labels and buttons placed in twips; the frame of the progress.
namespace impFinestra {

// Window flags, caption, object name and client size; the window deletes itself when closed.
void Imposta(QWidget* finestra, const char* nome, const QString& caption, int larghezza, int altezza);
void Mostra(QWidget* finestra); // centred on the screen

QLabel* Etichetta(QWidget* parent, const char* nome, const QString& testo, const QFont& font, int left,
                  int top, int width, int height);
QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, int left, int top,
                      int width = 1215, int height = 375);
// Esc presses this button, as on a window's cancel button.
void PulsanteAnnulla(QWidget* finestra, QPushButton* pulsante);

struct Avanzamento {
    QGroupBox* riquadro = nullptr;
    QLabel* lbStato = nullptr;
    QProgressBar* barra = nullptr;
    QLabel* lbProgress = nullptr;
};
// The frame with the state label (design text "In attesa..."), the progress bar and the progress label.
Avanzamento CreaAvanzamento(QWidget* parent, int left, int top, int width, int height);

// Error and information messages of the importer (title "Attenzione!" unless given).
void Errore(const QString& testo);

// Opens the trainer's set-up window, where every successful import ends.
void ApriSetUp();

} // namespace impFinestra

// A caption that presses its button when clicked (an option's text that wraps over two lines).
class impEtichettaCliccabile : public QLabel {
public:
    impEtichettaCliccabile(QAbstractButton* pulsante, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAbstractButton* m_pulsante;
};
