#pragma once

#include "trainer/RegolePunteggio.h"
#include "trainer/RevisioneTest.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Revisione del test": every question of a test with the answer given, the right one and the note,
// optionally only the mistakes, and the score under the notice's rules, which the candidate edits
// here and the settings store keeps. Esc closes it.
class frmRevisione : public QWidget {
    Q_OBJECT
public:
    enum Colonna {
        ColNumero,
        ColCodice,
        ColArgomento,
        ColDomanda,
        ColData,
        ColEsatta,
        ColEsito,
        NumeroColonne
    };

    explicit frmRevisione(RevisioneTest revisione, QWidget* parent = nullptr);

    // Runs once, when the window closes (for instance: bring back the set-up window).
    void SetAllaChiusura(std::function<void()> azione) { m_allaChiusura = std::move(azione); }
    // Adds a button that runs `azione` (a paper test's confirmation); the review stays open.
    QPushButton* AggiungiPulsante(const char* nome, const QString& testo, std::function<void()> azione);
    // The row of buttons beside "Chiudi", with room for more.
    QHBoxLayout* BarraPulsanti() const { return m_barra; }

    const RevisioneTest& Revisione() const { return m_revisione; }
    const RegolePunteggio& Regole() const { return m_regole; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreaControlli();
    QWidget* CreaRegole();
    void RiempiTabella();
    void MostraDettaglio();
    void CampoCambiato(int indice);
    void AggiornaPunteggio();

    RevisioneTest m_revisione;
    RegolePunteggio m_regole;
    std::vector<int> m_visibili;
    std::function<void()> m_allaChiusura;
    bool m_chiusa = false;

    QLabel* m_lbRiepilogo = nullptr;
    QLabel* m_lbPunteggio = nullptr;
    QCheckBox* m_ckSoloErrori = nullptr;
    QTableWidget* m_tabella = nullptr;
    QPlainTextEdit* m_dettaglio = nullptr;
    std::array<QLineEdit*, 4> m_campi{};
    std::array<QLabel*, 4> m_errori{};
    QHBoxLayout* m_barra = nullptr;
};

// Opens the review of `revisione` without waiting; `allaChiusura` runs when it closes.
frmRevisione* ApriRevisione(RevisioneTest revisione, std::function<void()> allaChiusura);
