#pragma once

#include "trainer/Avviso.h"
#include "trainer/IModalProcess.h"

#include <QWidget>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The trainer's set-up window: topic, sequence, number of questions, options and time limit,
// remembered in the settings store; starts a test, prepares a print, resumes a session or opens
// the statistics. As a modal process it runs the test assembly.
class frmStart : public QWidget, public IModalProcess {
    Q_OBJECT
public:
    static inline const QString AppSettings = QStringLiteral("ProvAlto");
    static inline const QString SezioneSettings = QStringLiteral("KAP44");

    explicit frmStart(QWidget* parent = nullptr);
    ~frmStart() override;

    // A new set-up window on screen.
    static void Apri();

    // IModalProcess: the assembly of the test (log line, then the assembly).
    QString WindowText() const override { return QStringLiteral("Estrazione quesiti in corso..."); }
    void Execute() override;

    // Resumes a session file as "Carica un test in sospeso" does once the file is chosen: on success
    // this window closes and the test window opens; otherwise the message shows and it stays open.
    void RiprendiFileSessione(const QString& percorso);
    // The same for a session given on the command line: on the first activation, once the window
    // has chosen its bank and topic list.
    void RiprendiAllaPrimaAttivazione(const QString& percorso);

    // What opens the test window (tests replace it); empty = ApriTestRunner.
    static void SetApriTestRunner(std::function<void()> opener);
    // What ends the program when the bank does not belong to this edition (tests replace it).
    static void SetTerminaProgramma(std::function<void()> terminate);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Characters the start-number field takes by typing.
    static constexpr int CaratteriNumeroIniziale = 5;

    void CreaControlli();
    void CreaIntestazione();
    void CreaSceltaTest();
    void CreaTempoMassimo();
    void CreaComandi();

    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    void RiempiListe();
    void CaricaListaArgomenti(const QString& nomeFile);
    void CaricaImpostazioni();
    void SalvaImpostazioni();
    void AggiornaControlli();
    void LeggiArgomentoScelto();
    void AggiornaNomeArgomento();
    void AvviaTest(bool stampa);
    void AssemblaEApri(bool stampa);
    bool LeggiTempoLimite();
    void RiavviaFinestra();
    QStringList RigheArgomenti() const;

    void optArea_Click(int index);
    void cmdCarica_Click();
    void cmdStatistiche_Click();
    void cmdRipasso_Click();
    void LeggiOpzioniRisposte();
    void timRestarter_Timer();
    void timLanciaStampa_Timer();

    // Controls, named as the window draws them.
    QLabel* m_lbSelezioneArea = nullptr;
    QPushButton* m_optArea[2] = {nullptr, nullptr};
    QButtonGroup* m_gruppoArea = nullptr;
    QLabel* m_lbArgomenti = nullptr;
    QListWidget* m_lstArgomenti = nullptr;
    QComboBox* m_cbOrdine = nullptr;
    QComboBox* m_cbNumero = nullptr;
    QLabel* m_lbHdrNumeroIniziale = nullptr;
    QLineEdit* m_txtNumeroIniziale = nullptr;
    QCheckBox* m_ckDontMixAnswers = nullptr;
    QCheckBox* m_ckRecordBad = nullptr;
    QCheckBox* m_ckLowerCase = nullptr;
    QCheckBox* m_ckAbilitaTempo = nullptr;
    QWidget* m_picBack = nullptr;
    QLineEdit* m_txtOre = nullptr;
    QLineEdit* m_txtMin = nullptr;
    QPushButton* m_cmdInizia = nullptr;
    QPushButton* m_cmdStampa = nullptr;
    QPushButton* m_cmdCarica = nullptr;
    QPushButton* m_cmdStatistiche = nullptr;
    QPushButton* m_cmdEsci = nullptr;
    QPushButton* m_cmdRipasso = nullptr; // "Ripasso a intervalli", in the free space at the top right
    QTimer* m_timRestarter = nullptr;
    QTimer* m_timLanciaStampa = nullptr;

    QString m_messaggioEstrazione;             // a drawing failure reported by the last assembly
    std::optional<Avviso> m_avvisoStatistiche; // the last assembly found the statistics file unusable
    QString m_sessioneIniziale;                // a session file to resume on the first activation
    bool m_primaAttivazione = true;
    bool m_nonSalvare = false;
    bool m_ripasso = false; // the next assembly is today's spaced review
    bool m_chiusa = false;
};
