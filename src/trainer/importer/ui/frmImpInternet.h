#pragma once

#include "impFinestra.h"

#include <QWidget>

class QLabel;
class QPushButton;

// Downloads every expected source file from the examining body's server into the "Doc" folder
// beside the trainer, then opens the conversion window.
class frmImpInternet : public QWidget {
    Q_OBJECT
public:
    // server: the examining body's web server unless a test names another ("host:port").
    explicit frmImpInternet(const QString& server = QString(), QWidget* parent = nullptr);

    // Seconds a stalled transfer is waited for (60 unless a test says less).
    void SetLimiteInattivita(int secondi) { m_limiteInattivita = secondi; }

private:
    void Scarica();
    bool AssicuraCartellaDoc();

    QString m_server;
    int m_limiteInattivita = 60;
    QLabel* m_lbHeader = nullptr;
    impFinestra::Avanzamento m_avanzamento;
    QPushButton* m_cmdAvanti = nullptr;
    QPushButton* m_cmdEsci = nullptr;
};
