#pragma once

// The test window's tests: the set-up windows' fixture (settings store, scripted dialogs) with a bank
// of the test's own making, the feedback windows recorded instead of shown modally, and a short
// deferral flash.

#include "BancaRunner.h"
#include "FinestreProva.h"
#include "trainer/ui/ApriTestRunner.h"
#include "trainer/ui/frmMain.h"
#include "trainer/ui/frmMessage.h"
#include "trainer/ui/frmStart.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

struct RiscontroVisto {
    qint32 data = 0;
    qint32 corretta = 0;
    QString riga1;
    QString riga2;
};

class FinestraTestProva : public FinestreProva {
protected:
    void SetUp() override {
        FinestreProva::SetUp();
        frmStart::SetApriTestRunner({}); // the real test window
        frmMain::SetMostraRiscontro([this](frmMessage& riscontro) {
            m_riscontri.push_back({riscontro.RispostaData, riscontro.RispostaCorretta,
                                   Controllo<QLabel>(&riscontro, "lbRiga1")->text(),
                                   Controllo<QLabel>(&riscontro, "lbRiga2")->text()});
        });
        frmMain::SetDurataLampeggio(5);
    }

    void TearDown() override {
        FinestreProva::TearDown(); // closes the windows while the bank is still there
        frmMain::SetMostraRiscontro({});
        frmMain::SetDurataLampeggio(250);
        m_test.reset();
    }

    // A bank of these questions, loaded as the test of the global state.
    void Prepara(const std::vector<QuesitoProva>& quesiti, int numRisposte = 4) {
        m_test.reset();
        m_test = std::make_unique<BancaRunner>(quesiti, numRisposte);
    }

    // Opens the test window as the set-up window does.
    frmMain* Apri() {
        ApriTestRunner();
        m_finestra = qobject_cast<frmMain*>(Finestra("frmMain"));
        EXPECT_NE(m_finestra, nullptr);
        return m_finestra;
    }

    // A key as the user types it: it reaches the control with the focus first.
    void Tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
        QTest::keyClick(Controllo<QPushButton>(m_finestra, "cmdSalva"), tasto, modificatori);
    }
    void Clic(const char* nome) { QTest::mouseClick(Controllo<QWidget>(m_finestra, nome), Qt::LeftButton); }
    QString Testo(const char* nome) { return Controllo<QLabel>(m_finestra, nome)->text(); }

    int Posizione() const { return m_finestra->Runner().PosizioneCorrente(); }
    qint32 CorrettaSulloSchermo() const { return m_finestra->Runner().QuesitoCorrente()->RispostaCorretta; }
    Qt::Key TastoGiusto() const { return static_cast<Qt::Key>(Qt::Key_A + CorrettaSulloSchermo() - 1); }
    // A wrong letter among the first three.
    Qt::Key TastoSbagliato() const { return static_cast<Qt::Key>(Qt::Key_A + CorrettaSulloSchermo() % 3); }

    // The last message shown, and whether the set-up window came back.
    QString UltimoMessaggio() const {
        return m_dialoghi->Messages().empty() ? QString() : m_dialoghi->Messages().back().text;
    }
    // The final message of the test (the review's question may follow it).
    const MessageRequest* MessaggioFine() const {
        const auto& messaggi = m_dialoghi->Messages();
        for (auto it = messaggi.rbegin(); it != messaggi.rend(); ++it)
            if (it->text.startsWith(QStringLiteral("  TEST COMPLETATO!")))
                return &*it;
        return nullptr;
    }
    QString TestoFine() const { return MessaggioFine() ? MessaggioFine()->text : QString(); }
    static bool SetupVisibile() { return Finestra("frmStart") != nullptr; }

    std::unique_ptr<BancaRunner> m_test;
    QPointer<frmMain> m_finestra;
    std::vector<RiscontroVisto> m_riscontri;
};
