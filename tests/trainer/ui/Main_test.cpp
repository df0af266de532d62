#include "FinestreProva.h"

#include "trainer/ModGlobal.h"
#include "trainer/ui/Main.h"

#include <QFile>

namespace {

using MainProva = FinestreProva;

TEST_F(MainProva, WithoutDataFileSaysSoAndOpensNothing) {
    QFile::remove(m_banca->Percorso("kap44b.dat"));
    EXPECT_FALSE(Main());
    ASSERT_EQ(m_dialoghi->Messages().size(), 1u);
    const MessageRequest& messaggio = m_dialoghi->Messages()[0];
    EXPECT_EQ(messaggio.text, "Errore in lettura del file di dati. Effettuare nuovamente l'installazione.");
    EXPECT_EQ(messaggio.title, "Attenzione!");
    EXPECT_EQ(messaggio.icon, MsgIcon::Error);
    EXPECT_EQ(messaggio.buttons, MsgButtons::Ok);
    EXPECT_EQ(Finestra("frmStart"), nullptr);
}

TEST_F(MainProva, WithDataFileOpensTheSetUpWindow) {
    gFileDatiBase.clear();
    EXPECT_TRUE(Main());
    EXPECT_EQ(gFileDatiBase, "kap44b.dat");
    EXPECT_NE(gCVGlobal, nullptr);
    EXPECT_NE(Finestra("frmStart"), nullptr);
    EXPECT_TRUE(m_dialoghi->Messages().empty());
}

} // namespace
