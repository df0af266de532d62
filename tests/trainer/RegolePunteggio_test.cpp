/*
 * Tests the scoring rules of RegolePunteggio: their defaults, how Imposta and Errore read typed
 * numbers against a test of 30 questions, the Salva/Carica round trip through the settings store,
 * the Italian and dot number forms, and the pass check. Each test starts from an empty store, so
 * Carica sees only what the test itself saved.
 */
#include "trainer/RegolePunteggio.h"
#include "util/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Campo = RegolePunteggio::Campo;

class RegolePunteggioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings in INI format at user scope now go to a folder that is removed with the
        // fixture, so no test sees what another one saved.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_cartella.path());
    }
    static QString Salvato(const char* chiave) {
        // Reads the raw stored text, to check the form Salva writes rather than the value Carica
        // returns.
        return GetSetting(QStringLiteral("ProvAlto"), QStringLiteral("KAP44"), QString::fromLatin1(chiave));
    }
    QTemporaryDir m_cartella;
};

TEST_F(RegolePunteggioTest, DefaultsScoreTheCountOfRightAnswersWithoutPassMark) {
    const RegolePunteggio regole = RegolePunteggio::Carica();
    // With the defaults only right answers score: 23 right at 1 point each, while the 6 wrong and
    // 1 unanswered add nothing.
    EXPECT_DOUBLE_EQ(regole.Punteggio(23, 6, 1), 23.0);
    EXPECT_FALSE(regole.SogliaSuperamento);
    // With no pass mark set, even a score far above any test's maximum does not pass.
    EXPECT_FALSE(regole.Superato(1000));
}

TEST_F(RegolePunteggioTest, NoticeRulesRoundTripThroughTheStoreAndReachThePassMarkInHundredths) {
    RegolePunteggio regole;
    // The third argument is the test's question count, which bounds the pass mark; a decimal comma
    // is accepted here.
    ASSERT_TRUE(regole.Imposta(Campo::PuntiErrata, QStringLiteral("-0,33"), 30));
    // Spaces around the number are trimmed, and a dot is accepted as well as a comma.
    ASSERT_TRUE(regole.Imposta(Campo::SogliaSuperamento, QStringLiteral(" 21.5 "), 30));
    regole.Salva();
    // The value typed with a comma is stored with a dot.
    EXPECT_EQ(Salvato("PuntiErrata"), QStringLiteral("-0.33"));
    const RegolePunteggio letto = RegolePunteggio::Carica();
    EXPECT_DOUBLE_EQ(letto.PuntiErrata, -0.33);
    ASSERT_TRUE(letto.SogliaSuperamento);
    EXPECT_DOUBLE_EQ(*letto.SogliaSuperamento, 21.5);
    // 23 × 1 + 6 × (-0.33) + 1 × 0 = 23 - 1.98 = 21.02, shown with a comma in the Italian form.
    EXPECT_EQ(RegolePunteggio::FormaItaliana(letto.Punteggio(23, 6, 1)), QStringLiteral("21,02"));
    EXPECT_EQ(RegolePunteggio::FormaPunto(letto.Punteggio(23, 6, 1)), QStringLiteral("21.02"));
    // The dot form drops the decimals of a whole number.
    EXPECT_EQ(RegolePunteggio::FormaPunto(23.0), QStringLiteral("23"));

    RegolePunteggio decimi;
    decimi.PuntiEsatta = 0.1;
    decimi.SogliaSuperamento = 0.3;
    EXPECT_TRUE(decimi.Superato(decimi.Punteggio(3, 0, 0))); // 0.30000000000000004 and 0.3 alike

    // An empty pass mark means none, and is stored as none.
    ASSERT_TRUE(regole.Imposta(Campo::SogliaSuperamento, QString(), 30));
    // Saving after clearing must remove the stored pass mark, or Carica would bring back 21.5.
    regole.Salva();
    EXPECT_FALSE(RegolePunteggio::Carica().SogliaSuperamento);
}

TEST_F(RegolePunteggioTest, BadValuesAreRefusedWithAReasonAndLeaveTheRulesAsTheyWere) {
    struct Caso {
        Campo campo;
        const char* testo;
        const char* errore; // start of the message
    };
    // Each case is tried on fresh rules and must leave all four fields exactly as they were.
    const Caso casi[] = {
        {Campo::PuntiEsatta, "uno", "Scrivere un numero"},
        {Campo::PuntiErrata, "0,3x", "Scrivere un numero"},
        {Campo::PuntiNonData, "", "Scrivere un numero"},
        {Campo::SogliaSuperamento, "ventuno", "Scrivere un numero"},
        {Campo::PuntiEsatta, "-1", "I punti di una risposta esatta non possono essere negativi."},
        {Campo::SogliaSuperamento, "30,5", "La soglia supera il punteggio massimo del test (30)."},
    };
    for (const Caso& caso : casi) {
        RegolePunteggio regole;
        // A pass mark that is set, so a refused SogliaSuperamento text that cleared it would show
        // up.
        regole.SogliaSuperamento = 18;
        const RegolePunteggio prima = regole;
        const QString testo = QString::fromUtf8(caso.testo);
        // Errore only reports the problem; the Imposta call below must refuse the same text.
        EXPECT_TRUE(regole.Errore(caso.campo, testo, 30).startsWith(QString::fromUtf8(caso.errore)))
            << caso.testo;
        EXPECT_FALSE(regole.Imposta(caso.campo, testo, 30)) << caso.testo;
        EXPECT_EQ(regole.PuntiEsatta, prima.PuntiEsatta);
        EXPECT_EQ(regole.PuntiErrata, prima.PuntiErrata);
        EXPECT_EQ(regole.PuntiNonData, prima.PuntiNonData);
        EXPECT_EQ(regole.SogliaSuperamento, prima.SogliaSuperamento);
    }
    // The highest score follows the points of a right answer.
    RegolePunteggio doppi;
    doppi.PuntiEsatta = 2;
    // With 2 points a right answer, 30 questions give a highest score of 60, so a pass mark of 60
    // is allowed.
    EXPECT_TRUE(doppi.Errore(Campo::SogliaSuperamento, QStringLiteral("60"), 30).isEmpty());
    // Only the points of a right answer must not be negative; a wrong answer may cost a whole
    // point.
    EXPECT_TRUE(doppi.Errore(Campo::PuntiErrata, QStringLiteral("-1"), 30).isEmpty());
}

TEST_F(RegolePunteggioTest, AStoredValueThatIsNotANumberKeepsItsDefault) {
    // Stores text that is not a number under the key Carica reads for PuntiEsatta.
    SaveSetting(QStringLiteral("ProvAlto"), QStringLiteral("KAP44"), QStringLiteral("PuntiEsatta"),
                QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(RegolePunteggio::Carica().PuntiEsatta, 1.0);
}

} // namespace
