#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;

// The importer's entry window: are the examining body's PDF files already on disk, or are they to
// be downloaded? "Avanti >" opens the folder check or the download window.
class frmImporta : public QWidget {
    Q_OBJECT
public:
    explicit frmImporta(QWidget* parent = nullptr);

private:
    void CreaControlli();
    void CreaOpzione(int indice, const QString& testo, const QString& riga1, const QString& riga2, int top);
    void optModo_Click();
    void AggiornaColori();
    void cmdAvanti_Click();

    QRadioButton* m_optModo[2] = {nullptr, nullptr};
    QLabel* m_lbModo[2] = {nullptr, nullptr}; // the options' captions
    QLabel* m_lbRiga1[2] = {nullptr, nullptr};
    QLabel* m_lbRiga2[2] = {nullptr, nullptr};
    QPushButton* m_cmdAvanti = nullptr;
    QPushButton* m_cmdEsci = nullptr;
};
