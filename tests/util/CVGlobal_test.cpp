/*
 * Tests the CVGlobal helpers through their static and instance calls. It checks which object
 * Current() reports, the letter-case rules of the begin and end tests, 1-based substrings, text
 * between two bounds, URL parts, NUL cutting, tab normalising, folder creation, work paths and the
 * clipboard. The free functions from ModFunzioni are checked against the same cases, so both forms
 * must give the same results.
 */
#include "util/CVGlobal.h"
#include "util/CVInvalidArgument.h"
#include "util/ModFunzioni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Current() follows the latest construction or InitCorvalis call, not the order of destruction.
// Here second is made after first, but InitCorvalis on first makes first current again. Once both
// objects are gone, Current() is null again.
TEST(CVGlobalTest, TheLastCreatedOrInitialisedObjectIsCurrent) {
    EXPECT_EQ(CVGlobal::Current(), nullptr);
    {
        CVGlobal first;
        EXPECT_EQ(CVGlobal::Current(), &first);
        CVGlobal second;
        EXPECT_EQ(CVGlobal::Current(), &second);
        first.InitCorvalis();
        EXPECT_EQ(CVGlobal::Current(), &first);
    }
    EXPECT_EQ(CVGlobal::Current(), nullptr);
}

// CVIniziaCon, IniziaCon and both end tests ignore letter case, while IniziaConEsatto does not. A
// prefix longer than the text never matches, and an empty suffix always matches.
TEST(CVGlobalTest, BeginsAndEndsWithIgnoreLetterCase) {
    EXPECT_TRUE(CVGlobal::CVIniziaCon("Domanda 12", "domanda"));
    EXPECT_FALSE(IniziaConEsatto("Domanda 12", "domanda"));
    EXPECT_TRUE(IniziaConEsatto("Domanda 12", "Domanda"));
    EXPECT_TRUE(IniziaCon("Domanda 12", "DOM"));
    EXPECT_FALSE(CVGlobal::CVIniziaCon("Do", "Domanda"));
    EXPECT_TRUE(CVGlobal::CVFinisceCon("file.PDF", ".pdf"));
    EXPECT_TRUE(FinisceCon("file.PDF", ".pdf"));
    EXPECT_TRUE(CVGlobal::CVFinisceCon("anything", ""));
    EXPECT_FALSE(CVGlobal::CVFinisceCon("file.pdf", ".txt"));
}

// Both positions count from 1 and both are included, so 2..2 gives "b". A start past the end gives
// an empty result, and an end past the text is clipped, so 4..10 gives "def". An end one below the
// start (3..2) is an empty range. A start of 0, or an end more than one below the start (3..1),
// throws.
TEST(CVGlobalTest, SubStrTakesPositionsFromOneBothIncluded) {
    const struct {
        int from, to;
        QString expected;
    } cases[] = {{1, 3, "abc"}, {2, 2, "b"}, {3, 2, ""}, {4, 10, "def"}, {7, 9, ""}, {1, 6, "abcdef"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVGlobal::CVSubStr("abcdef", c.from, c.to), c.expected) << c.from << ".." << c.to;
    EXPECT_THROW(CVGlobal::CVSubStr("abcdef", 0, 2), CVInvalidArgument);
    EXPECT_THROW(CVGlobal::CVSubStr("abcdef", 3, 1), CVInvalidArgument);
}

TEST(CVGlobalTest, DelimitedStrFindsTheTextBetweenTheBounds) {
    const struct {
        QString text, left, right;
        bool caseSensitive;
        QString expected;
    } cases[] = {
        {"http://host.example/dir/f.pdf", "http://", "/", false, "host.example"},
        {"http://host.example", "http://", "/", false, ""},
        {"a [x] b", "[", "]", true, "x"},
        {"whole text", "", "", false, "whole text"},
        {"KEY=value;", "key=", ";", false, "value"},
        {"KEY=value;", "key=", ";", true, ""},
        {"no bounds here", "<", ">", false, ""},
        {"start: rest", "", ":", false, "start"},
        {"a[b", "[", "", false, "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CVGlobal::CVDelimitedStr(c.text, c.left, c.right, c.caseSensitive), c.expected)
            << c.text.toStdString();
        EXPECT_EQ(TestoDelimitato(c.text, c.left, c.right, c.caseSensitive), c.expected);
    }
}

// The scheme is matched in any letter case. A URL with no slash after the host gives an empty
// server name, and its resource path is "/".
TEST(CVGlobalTest, ServerAndPathOfAUrl) {
    EXPECT_EQ(CVGlobal::NomeServerDaURL("HTTP://www.ente.example/bandi/q.pdf"), "www.ente.example");
    EXPECT_EQ(CVGlobal::NomeServerDaURL("http://www.ente.example"), "");
    EXPECT_EQ(CVGlobal::PathRisorsaDaURL("http://www.ente.example/bandi/q.pdf"), "/bandi/q.pdf");
    EXPECT_EQ(CVGlobal::PathRisorsaDaURL("Http://www.ente.example"), "/");
}

// The text is cut at the first NUL and trailing blanks are dropped, so "name   " gives "name". A
// string with no NUL throws.
TEST(CVGlobalTest, StripNullTerminatorCutsAtTheFirstNul) {
    EXPECT_EQ(CVGlobal::CVStripNullTerminator(QString("name   ") + QChar(0) + "junk" + QChar(0)), "name");
    EXPECT_EQ(CVGlobal::CVStripNullTerminator(QString(QChar(0))), "");
    EXPECT_THROW(CVGlobal::CVStripNullTerminator("no terminator"), CVInvalidArgument);
}

// Tabs become blanks and blanks are trimmed at both ends, but the trailing CR LF of "line\r\n"
// stays.
TEST(CVGlobalTest, NormalizzaSpaziTurnsTabsToBlanksAndTrims) {
    EXPECT_EQ(NormalizzaSpazi("\tx\t"), "x");
    EXPECT_EQ(NormalizzaSpazi("  a\tb  "), "a b");
    EXPECT_EQ(NormalizzaSpazi("line\r\n"), "line\r\n");
}

// Backslashes work as separators too, and a folder that already exists counts as success. A plain
// file in the way, or an empty path, gives false.
TEST(CVGlobalTest, EnsureFolderCreatesMissingLevelsWithEitherSeparator) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    EXPECT_TRUE(CVGlobal::FSEnsureFolder(root.path() + "/one/two/three"));
    EXPECT_TRUE(QFileInfo(root.path() + "/one/two/three").isDir());
    EXPECT_TRUE(CVGlobal::FSEnsureFolder(root.path() + "\\uno\\due"));
    EXPECT_TRUE(QFileInfo(root.path() + "/uno/due").isDir());
    EXPECT_TRUE(CVGlobal::FSEnsureFolder(root.path() + "/one")); // exists already

    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(CVGlobal::FSEnsureFolder(root.path() + "/file/sub"));
    EXPECT_FALSE(CVGlobal::FSEnsureFolder(QString()));
}

// Without SetProgramFolder, the base is the executable's folder.
TEST(CVGlobalTest, WorkPathIsUnderTheProgramFolder) {
    CVGlobal global;
    EXPECT_EQ(global.BuildWorkPath("conscal"), QCoreApplication::applicationDirPath() + "/conscal");
    global.SetProgramFolder("/opt/provalto");
    EXPECT_EQ(global.BuildWorkPath("conscal"), "/opt/provalto/conscal");
}

// This needs the GUI application from the shared main, so a clipboard exists even when no display
// is present.
TEST(CVGlobalTest, ClipboardRoundTrip) {
    CVGlobal::CopiaInClipboard(QString::fromUtf8("Quesito n. 12 – è"));
    EXPECT_EQ(CVGlobal::LeggiClipboard(), QString::fromUtf8("Quesito n. 12 – è"));
}

} // namespace
