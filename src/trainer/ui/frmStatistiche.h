#pragma once

#include "bank/cDocumento.h"
#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"
#include "trainer/Avviso.h"
#include "trainer/IModalProcess.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QPushButton;
class QTreeWidget;

// Statistics of one topic or of the whole bank: official number, topic, text, times shown, right
// and wrong, and the wrong mark; sortable by any column; two resets. Works on its own copy of the
// bank and its own handle on the statistics file. As a modal process it fills the list.
class frmStatistiche : public QDialog, public IModalProcess {
    Q_OBJECT
public:
    enum Colonna { ColCodice, ColArgomento, ColTesto, ColVis, ColOK, ColErr, ColE, NumeroColonne };

    explicit frmStatistiche(QWidget* parent = nullptr);
    ~frmStatistiche() override;

    QString WindowText() const override { return QStringLiteral("Analisi in corso..."); }
    void Execute() override { CaricaLista(); }

    // The number right-aligned in six characters, so that the text order is the numeric one.
    static QString FormattaNumero(qint32 numero);

    // The sort in force: column (-1 = none) and direction.
    int ChiaveOrdinamento() const { return m_chiave; }
    Qt::SortOrder DirezioneOrdinamento() const { return m_direzione; }

private:
    void CreaControlli();
    void Form_Activate();
    void CaricaArgomenti();
    void CaricaLista();
    void AggiungiRighe();
    void Ordina();
    void cbArgomenti_Click(int index);
    void lvDomande_ColumnClick(int colonna);
    void cmdAzzera_Click();
    void cmdAzzeraRispErrate_Click();
    void cmdCorreggiStampa_Click();
    void Azzera(void (*azzeramento)(cRecordBase&, const cQuesiti&));
    bool Conferma(const QString& inizio);
    void Riempi();
    void MostraProblemaStatistiche();

    QComboBox* m_cbArgomenti = nullptr;
    QTreeWidget* m_lvDomande = nullptr;
    QPushButton* m_cmdAzzeraRispErrate = nullptr;
    QPushButton* m_cmdAzzera = nullptr;
    QPushButton* m_cmdChiudi = nullptr;

    bool m_caricamentoArgomenti = false;
    qint32 m_indiceArgomento = 0;
    RecordBasePtr m_recordBase;
    DocumentoPtr m_documento;
    QuesitiPtr m_quesiti;
    int m_chiave = -1;
    Qt::SortOrder m_direzione = Qt::AscendingOrder;
    std::optional<Avviso> m_problemaStatistiche; // the file is there but cannot be opened
    bool m_problemaMostrato = false;
};
