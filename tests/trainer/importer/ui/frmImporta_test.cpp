/*
 * Drives the import source chooser through its public controls. It opens with Next disabled and a
 * read-only address. Choosing either option, by its radio button or by its caption, enables Next
 * and greys the other option's three captions. Next replaces the chooser with the folder or the
 * Internet window, and Escape closes it. Each test gets a freshly shown window from SetUp, and
 * controls are looked up by object name through Controllo, which fails the test when one is
 * missing.
 */
#include "ImportFinestre_support.h"
#include "trainer/importer/ui/frmImporta.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class frmImportaProva : public ImportFinestre {
protected:
    void SetUp() override {
        ImportFinestre::SetUp();
        m_finestra = new frmImporta;
        m_finestra->show();
    }
    template <typename T> T* C(const char* nome) { return Controllo<T>(m_finestra, nome); }
    // Reads the caption's WindowText palette colour, which is the role the greying is checked on:
    // black for the chosen option, grey for the other.
    QColor Colore(const char* nome) { return C<QWidget>(nome)->palette().color(QPalette::WindowText); }
    void Clicca(const char* nome) {
        QWidget* w = C<QWidget>(nome);
        // Clicks 8 pixels in from the left edge at half height, for example (8, 10) on a control
        // 20 pixels high, so labels and radio buttons are hit the same way.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    frmImporta* m_finestra = nullptr;
};

} // namespace

TEST_F(frmImportaProva, OpensWithNextDisabledAndTheBodysPage) {
    EXPECT_EQ(m_finestra->windowTitle(), QStringLiteral("Provalto - Selezione file dei Quz"));
    EXPECT_EQ(m_finestra->size(), QSize(Twips(7965), Twips(6030)));
    EXPECT_FALSE(C<QPushButton>("cmdAvanti")->isEnabled());
    EXPECT_TRUE(C<QLineEdit>("txtIndirizzo")->isReadOnly());
    EXPECT_TRUE(C<QLineEdit>("txtIndirizzo")->text().contains(QStringLiteral(".example")));
    EXPECT_EQ(C<QLabel>("lbModo_0")->text(),
              QStringLiteral("Hai già scaricato manualmente i file da Internet?"));
    EXPECT_EQ(C<QLabel>("lbRiga2_1")->text(),
              QStringLiteral("E' necessario eseguire questa operazione soltanto una volta (non ti verrà più "
                             "proposta in futuro), e prima di procedere devi collegarti a Internet."));
}

TEST_F(frmImportaProva, ChoosingAnOptionGreysTheOtherAndEnablesNext) {
    const QColor nero(0, 0, 0);
    const QColor grigio(128, 128, 128);
    Clicca("optModo_1");
    EXPECT_TRUE(C<QPushButton>("cmdAvanti")->isEnabled());
    for (const char* nome : {"lbModo_1", "lbRiga1_1", "lbRiga2_1"}) {
        EXPECT_EQ(Colore(nome), nero) << nome;
    }
    for (const char* nome : {"lbModo_0", "lbRiga1_0", "lbRiga2_0"}) {
        EXPECT_EQ(Colore(nome), grigio) << nome;
    }
    Clicca("lbModo_0"); // the caption chooses its option too
    EXPECT_TRUE(C<QRadioButton>("optModo_0")->isChecked());
    EXPECT_EQ(Colore("lbRiga2_0"), nero);
    EXPECT_EQ(Colore("lbModo_1"), grigio);
}

TEST_F(frmImportaProva, NextOpensTheWindowOfTheChosenSource) {
    struct Caso {
        const char* opzione;
        const char* finestra;
    };
    for (const Caso& caso :
         {Caso{"optModo_0", "frmImpSelezionaCartella"}, Caso{"optModo_1", "frmImpInternet"}}) {
        SCOPED_TRACE(caso.finestra);
        // The first case uses the fixture's window. Every case ends by closing all windows and
        // clearing the pointer, so the second case builds its own chooser.
        if (!m_finestra) {
            m_finestra = new frmImporta;
            m_finestra->show();
        }
        Clicca(caso.opzione);
        QTest::mouseClick(C<QPushButton>("cmdAvanti"), Qt::LeftButton);
        EXPECT_TRUE(Attendi([&] { return Finestra("frmImporta") == nullptr; }));
        EXPECT_NE(Finestra(caso.finestra), nullptr);
        ChiudiTutto();
        m_finestra = nullptr;
    }
}

TEST_F(frmImportaProva, EscapeCloses) {
    m_finestra->activateWindow();
    // Waits for activation before typing, so the key is delivered while the chooser is the active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_finestra));
    QTest::keyClick(C<QRadioButton>("optModo_0"), Qt::Key_Escape);
    EXPECT_TRUE(Attendi([] { return Finestra("frmImporta") == nullptr; }));
}
