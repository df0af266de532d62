#pragma once

#include "impFinestra.h"
#include "trainer/importer/impElaborazione.h"

#include <QWidget>

class QCloseEvent;
class QLabel;

// Converts every source file with the converter in a temporary work folder, hands the texts to the
// question file parser, imports them and registers the contests with the trainer; on success the
// contest picker opens (the set-up window when no contest came). No buttons: the work starts on the
// first activation.
class frmImpElabora : public QWidget {
    Q_OBJECT
public:
    explicit frmImpElabora(QWidget* parent = nullptr);
    ~frmImpElabora() override;

    QString CartellaLavoro() const { return m_elaborazione.CartellaLavoro(); }
    int ErroreInit() const { return m_erroreInit; } // 0 ready, 1 unexpected failure, 2 converter missing

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Activate();
    void Inizializza();
    bool Converti();
    bool RunAndWait(int indice, const QString& sorgente, impConvertitore::Esito& esito);
    bool Importa();
    void Form_Unload();

    bool m_primaAttivazione = true;
    int m_erroreInit = 0;
    bool m_concorsiImportati = false;
    impElaborazione m_elaborazione;
    impFinestra::Avanzamento m_avanzamento;
};
