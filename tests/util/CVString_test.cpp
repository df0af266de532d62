/*
 * Tests CVString, a text that keeps spare capacity in steps of a buffer size. The default step is
 * 10000 characters. The tests check how capacity grows on appends and resets on SetValue, 1-based
 * character access and edge cases of left and right pieces, case changes that keep the length, and
 * refusal of a step of zero or less.
 */
#include "util/CVInvalidArgument.h"
#include "util/CVString.h"

#include <gtest/gtest.h>

namespace {

// The first 6000 characters fit in one 10000 step. After 18000 characters the capacity is two
// steps, 20000.
TEST(CVStringTest, AppendsGrowTheBufferInStepsAndKeepTheText) {
    CVString text;
    EXPECT_EQ(text.BufferSize(), 10000);
    const QString a(6000, 'a'), b(6000, 'b'), c(6000, 'c');
    text.Append(a);
    EXPECT_EQ(text.Capacity(), 10000);
    text.Append(b);
    text.Append(c);
    EXPECT_EQ(text.Length(), 18000);
    EXPECT_EQ(text.Capacity(), 20000);
    EXPECT_EQ(text.Value(), a + b + c);
}

// Growth goes straight to the smallest multiple of the step that holds the text: 100 characters
// with step 7 need 15 steps, so 105. AppendLine adds CR LF, and 103 characters still fit, so the
// capacity stays 105.
TEST(CVStringTest, ALongTextGrowsByWholeStepsAtOnce) {
    CVString text(7);
    text.Append(QString(100, 'x'));
    EXPECT_EQ(text.Capacity(), 105);
    text.AppendLine("y");
    EXPECT_EQ(text.Value(), QString(100, 'x') + "y\r\n");
    EXPECT_EQ(text.Capacity(), 105);
}

TEST(CVStringTest, PrependPutsTheTextBeforeTheContent) {
    CVString text(3);
    text.Prepend("world");
    EXPECT_EQ(text.Value(), "world");
    text.Prepend("hello ");
    text.Append("!");
    EXPECT_EQ(text.Value(), "hello world!");
    EXPECT_EQ(text.Length(), 12);
}

// SetValue shrinks the capacity back to one step, even after it had grown past 25000.
TEST(CVStringTest, WritingValueDropsTheOldBuffer) {
    CVString text;
    text.Append(QString(25000, 'z'));
    text.SetValue("new");
    EXPECT_EQ(text.Value(), "new");
    EXPECT_EQ(text.Length(), 3);
    EXPECT_EQ(text.Capacity(), 10000);
    text.SetValue(QString());
    EXPECT_EQ(text.Value(), "");
}

// CharacterAt counts from 1 and returns an empty string outside 1..Length. FromLeft and FromRight
// clip a count larger than the text but throw on a negative count.
TEST(CVStringTest, PiecesAndCharactersByPosition) {
    CVString text;
    text.Append("abcdef");
    EXPECT_EQ(text.FromLeft(2), "ab");
    EXPECT_EQ(text.FromLeft(0), "");
    EXPECT_EQ(text.FromLeft(50), "abcdef");
    EXPECT_EQ(text.FromRight(2), "ef");
    EXPECT_EQ(text.FromRight(50), "abcdef");
    EXPECT_EQ(text.CharacterAt(1), "a");
    EXPECT_EQ(text.CharacterAt(6), "f");
    EXPECT_EQ(text.CharacterAt(0), "");
    EXPECT_EQ(text.CharacterAt(7), "");
    EXPECT_THROW(text.FromLeft(-1), CVInvalidArgument);
    EXPECT_THROW(text.FromRight(-1), CVInvalidArgument);
}

// ß stays ß in upper case, so the length stays 8 instead of growing, as a two-letter upper form
// would make it.
TEST(CVStringTest, CaseChangesKeepTheLength) {
    CVString text;
    text.Append(QString::fromUtf8("Perché ß"));
    text.UpperCase();
    EXPECT_EQ(text.Value(), QString::fromUtf8("PERCHÉ ß"));
    text.LowerCase();
    EXPECT_EQ(text.Value(), QString::fromUtf8("perché ß"));
    EXPECT_EQ(text.Length(), 8);
}

// A refused SetBufferSize leaves the old step of 10000 in place, and the object stays usable.
TEST(CVStringTest, ABufferSizeOfZeroOrLessIsRefused) {
    EXPECT_THROW(CVString(0), CVInvalidArgument);
    CVString text;
    EXPECT_THROW(text.SetBufferSize(-5), CVInvalidArgument);
    EXPECT_EQ(text.BufferSize(), 10000);
    text.Append("still works");
    EXPECT_EQ(text.Value(), "still works");
}

} // namespace
