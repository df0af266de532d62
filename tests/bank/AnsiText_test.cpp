/*
 * Checks the Windows-1252 text helpers: conversion both ways, reading files split on CR LF or LF,
 * writing CR LF files that replace the old one, and appending one line at a time.
 */
#include "BankFixtures.h"
#include "bank/AnsiText.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace BankFixtures;

TEST(AnsiText, Windows1252BothWays) {
    const QString text = QString::fromUtf8("€…àèéìòù°§“”");
    const QByteArray bytes("\x80\x85\xe0\xe8\xe9\xec\xf2\xf9\xb0\xa7\x93\x94");
    EXPECT_EQ(AnsiText::ToAnsi(text), bytes);
    EXPECT_EQ(AnsiText::FromAnsi(bytes), text);
    EXPECT_EQ(AnsiText::FromAnsi(QByteArray("plain")), QStringLiteral("plain"));
}

TEST(AnsiText, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    EXPECT_EQ(AnsiText::ToAnsi(QString::fromUtf8("a日b")), QByteArray("a?b"));
    // An emoji is two UTF-16 units yet still becomes a single '?'.
    EXPECT_EQ(AnsiText::ToAnsi(QString::fromUtf8("x😀y")), QByteArray("x?y"));
}

TEST(AnsiText, ReadLinesAcceptsCrLfAndLf) {
    TempFolder dir;
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"", {}},
        {"\xe8\r\n", {QString::fromUtf8("è")}},
    };
    for (const auto& c : cases) {
        // Starting from a non-empty list shows that ReadLines replaces the list instead of
        // appending, and that an empty file leaves it empty.
        QStringList lines{"stale"};
        ASSERT_TRUE(AnsiText::ReadLines(dir.WriteBytes("f.txt", c.bytes), lines));
        EXPECT_EQ(lines, c.lines) << c.bytes.toStdString();
    }
    QStringList lines;
    EXPECT_FALSE(AnsiText::ReadLines(dir.Path("missing.txt"), lines));
}

TEST(AnsiText, WriteLinesAtomicWritesCrLfAndReplacesTheFile) {
    TempFolder dir;
    // The old content is longer than the new, so any leftover tail would show in the bytes read
    // back.
    const QString path = dir.WriteBytes("f.txt", "old content that is longer\r\n");
    ASSERT_TRUE(AnsiText::WriteLinesAtomic(path, {QString::fromUtf8("è"), "b"}));
    EXPECT_EQ(dir.ReadBytes("f.txt"), QByteArray("\xe8\r\nb\r\n"));
    QString error;
    EXPECT_FALSE(AnsiText::WriteLinesAtomic(dir.Path("no/such/folder/f.txt"), {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(AnsiText, AppendLineCreatesThenAppends) {
    TempFolder dir;
    const QString path = dir.Path("log.log");
    ASSERT_TRUE(AnsiText::AppendLine(path, "DOM:uno"));
    ASSERT_TRUE(AnsiText::AppendLine(path, QString::fromUtf8("DOM:più")));
    EXPECT_EQ(dir.ReadBytes("log.log"), QByteArray("DOM:uno\r\nDOM:pi\xf9\r\n"));
    // A folder that does not exist is not made; the call just returns false.
    EXPECT_FALSE(AnsiText::AppendLine(dir.Path("no/such/folder/x.log"), "x"));
}
