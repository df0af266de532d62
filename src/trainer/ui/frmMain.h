#pragma once

#include "trainer/ContoAllaRovescia.h"
#include "trainer/TestRunner.h"

#include <QWidget>
#include <array>
#include <functional>

class PulsanteColorato;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QTimer;
class cQuesito;
class frmMessage;
struct FileRequest;

// The test window: runs the test held by the global test state one question at a time, takes the
// answers by mouse and keyboard, confirms each in the feedback window and keeps the statistics and
// the test log. Closing it releases the test and brings back the set-up window.
//   frmMain.cpp           the runner: start, walk, answers, deferral, mark, reveal, session, clock
//   frmMainControlli.cpp  the controls with their design values
//   frmMainLayout.cpp     the layout rule, the font sizes, the answer colours, the pointer tracking
class frmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int NumeroBox = 5;
    // Design size of the clock's font.
    static constexpr double PuntiTempo = 18.75;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Shows the window maximised and starts the test (window load).
    void Apri();

    // The timers' ticks, public so that tests and the benchmark can drive them.
    void timUI_Timer();
    void timCountDown_Timer();

    const TestRunner& Runner() const { return m_runner; }

    // Tests and the benchmark: what shows the loaded feedback window instead of its modal display;
    // empty = modal display.
    static void SetMostraRiscontro(std::function<void(frmMessage&)> mostra);
    // Length of the green flash of "F3 - Rispondi DOPO" in milliseconds (250).
    static void SetDurataLampeggio(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // frmMainControlli.cpp
    void CreaControlli();
    void CreaBarraSuperiore();
    void CreaColonnaSinistra();
    void CreaStatisticheQuesito();
    void CreaPannelloErrata();
    void CreaQuesito();
    void CreaRisposte();
    void CreaTimer();
    QLabel* NuovaEtichetta(QWidget* genitore, const char* nome, const QString& testo, const QFont& font,
                           const QColor& colore, int sinistra, int alto);

    // frmMainLayout.cpp
    void Form_Resize();
    void AdattaFontQuesito();
    int DimensioneFontRisposta(int indice) const;
    void ImpostaFontRisposte(int dimensione);
    void ColoraRisposta(int indice, int stato);
    int IndiceRivelato(const QPoint& punto) const;

    // frmMain.cpp
    void Form_Load();
    void IniziaTest();
    void ProssimoQuesito(bool ripresa);
    void MostraQuesito(int posizione, bool ripresa);
    void Rispondi(int indice);
    void MostraRiscontro(const EsitoRisposta& esito);
    void AggiornaPunteggio();
    void MostraTempo(bool iniziale);
    void MostraStatoErrata(const cQuesito& quesito);
    void PreparaDialogoSalva(FileRequest& richiesta) const;
    void FineTest();
    void Form_Unload();
    void SegnalaErroreStatistiche();
    bool GestisciTasto(const QKeyEvent* tasto);
    bool GestisciMouse(QObject* watched, const QMouseEvent* event);
    int IndiceBox(const QObject* oggetto) const;

    void cmdRispDopo_Click();
    void cmdAddRipetere_Click();
    void cmdRispostaCorretta_Click();
    void cmdSalva_Click();

    TestRunner m_runner;
    ContoAllaRovescia m_conto;
    int m_numRisposte = 5;
    int m_lunghezzaTesto = 0;
    bool m_chiusa = false;
    bool m_completato = false; // every question has an answer
    bool m_occupato = false;   // an answer or a deferral is under way
    int m_boxPremuto = -1;

    QWidget* m_picTop = nullptr;
    QLabel* m_lbProdotto = nullptr;
    QLabel* m_lbNumero = nullptr;
    QLabel* m_lbDifficolta = nullptr;
    QLabel* m_lbContaRisposte = nullptr;
    QWidget* m_picSide = nullptr;
    QWidget* m_picStatDomanda = nullptr;
    QLabel* m_lbnVisual = nullptr;
    QLabel* m_lbnEsatte = nullptr;
    QLabel* m_lbnErrate = nullptr;
    QLabel* m_lbHdrTempo = nullptr;
    QLabel* m_lbTempo = nullptr;
    PulsanteColorato* m_cmdSalva = nullptr;
    PulsanteColorato* m_cmdRispDopo = nullptr;
    PulsanteColorato* m_cmdRispostaCorretta = nullptr;
    QWidget* m_picErrata = nullptr;
    QLabel* m_lbDaRipetere = nullptr;
    PulsanteColorato* m_cmdAddRipetere = nullptr;
    QLabel* m_lbArgomento = nullptr;
    QLabel* m_lbQuesito = nullptr;
    std::array<QWidget*, NumeroBox> m_picBoxRisposta{};
    std::array<QWidget*, NumeroBox> m_picRispSide{};
    std::array<QLabel*, NumeroBox> m_lbLetter{};
    std::array<QLabel*, NumeroBox> m_lbRisposta{};
    QTimer* m_timUI = nullptr;
    QTimer* m_timCountDown = nullptr;
};
