#pragma once

#include "trainer/QuadroRipasso.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// "Ripasso a intervalli": how many questions fall due today, tomorrow and within 7 days, per topic
// and for the whole bank, the new questions not yet answered, the target retention and the new
// questions a day. "Inizia il ripasso" closes it accepted: the set-up window then runs today's
// review (topic gIndiceArgomento) in the test window.
class frmRipasso : public QDialog {
    Q_OBJECT
public:
    enum Colonna { ColArgomento, ColOggi, ColDomani, ColSettimana, ColNuove, NumeroColonne };

    explicit frmRipasso(QWidget* parent = nullptr);
    ~frmRipasso() override;

private:
    void CreaControlli();
    void Carica();
    void Aggiorna();
    void spRitenzione_Change(int percento);
    void spNuove_Change(int numero);

    QuadroRipasso m_quadro;
    bool m_caricato = false;
    QTreeWidget* m_lvConteggi = nullptr;
    QSpinBox* m_spRitenzione = nullptr;
    QSpinBox* m_spNuove = nullptr;
    QLabel* m_lbSessione = nullptr;
    QPushButton* m_cmdInizia = nullptr;
    QPushButton* m_cmdChiudi = nullptr;
};
