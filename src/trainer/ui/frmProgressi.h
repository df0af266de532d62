#pragma once

#include "trainer/DatiProgressi.h"
#include "trainer/StimaEsame.h"

#include <QDialog>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// "Progressi": how each topic is going, right answers per day and the scores of finished tests,
// and the chance of passing the exam today. Reads the trainer's files once, when it opens; the
// charts can be saved as PNG.
class frmProgressi : public QDialog {
    Q_OBJECT
public:
    // Seed of the readiness estimate: the same history always gives the same figures.
    static constexpr quint64 SemeStima = 44;

    explicit frmProgressi(QWidget* parent = nullptr);

    const DatiProgressi& Dati() const { return m_dati; }
    const StimaEsame::Risultato& Stima() const { return m_stima; }

private:
    QWidget* PaginaArgomenti();
    QWidget* PaginaAndamento();
    QWidget* PaginaEsame();
    void cbArgomento_Click(int indice);
    void cmdSalva_Click();

    DatiProgressi m_dati;
    RegolePunteggio m_regole;
    StimaEsame::Risultato m_stima;
    QTabWidget* m_schede = nullptr;
    QComboBox* m_cbArgomento = nullptr;
    QChartView* m_grAndamento = nullptr;
    QPushButton* m_cmdSalva = nullptr;
    QPushButton* m_cmdChiudi = nullptr;
};
