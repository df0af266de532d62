/*
 * Checks that cArgomenti gives topic codes from 1 upward in order of first addition. Names act as
 * keys regardless of case, accented letters included. A missing item is reported either by
 * throwing MissingItem or, through SafeItem, by returning null.
 */
#include "bank/BankErrors.h"
#include "bank/cArgomenti.h"

#include <gtest/gtest.h>

TEST(cArgomenti, NamesAreKeysWithoutRegardToCase) {
    cArgomenti argomenti;
    const ArgomentoPtr storia = argomenti.Add("Storia");
    const ArgomentoPtr geografia = argomenti.Add(QString::fromUtf8("Geografia è"));
    // Adding an existing name in another case returns the first entry, which keeps its original
    // spelling.
    EXPECT_EQ(argomenti.Add("STORIA"), storia);
    EXPECT_EQ(argomenti.Count(), 2);
    EXPECT_EQ(storia->Codice, 1);
    EXPECT_EQ(geografia->Codice, 2);
    EXPECT_EQ(storia->Descrizione, "Storia");
    EXPECT_EQ(argomenti.Item("storia"), storia);
    EXPECT_EQ(argomenti.Item(QString::fromUtf8("GEOGRAFIA È")), geografia);
    EXPECT_EQ(argomenti.Item(2), geografia);
}

TEST(cArgomenti, MissingItems) {
    cArgomenti argomenti;
    argomenti.Add("Storia");
    for (int bad : {0, 2, -1}) {
        EXPECT_THROW(argomenti.Item(bad), MissingItem);
        EXPECT_EQ(argomenti.SafeItem(bad), nullptr);
    }
    EXPECT_THROW(argomenti.Item("Storia moderna"), MissingItem);
    EXPECT_EQ(argomenti.SafeItem("Storia moderna"), nullptr);
    argomenti.Clear();
    EXPECT_EQ(argomenti.Count(), 0);
    EXPECT_EQ(argomenti.SafeItem("Storia"), nullptr);
    // Clear also restarts the codes at 1.
    EXPECT_EQ(argomenti.Add("Logica")->Codice, 1);
}
