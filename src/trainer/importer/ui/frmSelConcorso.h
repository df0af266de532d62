#pragma once

#include <QWidget>

class QPushButton;
class QTreeWidget;

// The contest picker: offers the contests of gConcorsi and makes the chosen one the trainer's bank,
// then opens the set-up window.
class frmSelConcorso : public QWidget {
    Q_OBJECT
public:
    explicit frmSelConcorso(QWidget* parent = nullptr);

    bool Cancel() const { return m_cancel; }

private:
    void RiempiLista();
    void ScegliConcorso();

    QTreeWidget* m_lista = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdEsci = nullptr;
    QString m_codiceIniziale;
    bool m_cancel = true;
};
