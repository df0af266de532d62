/*
 * Checks the helpers that turn twip measurements into pixels, place widgets by twips, and build
 * fonts and colours. The expectations match 15 twips per pixel, rounded to the nearest pixel:
 * 10890/15 = 726, 255/15 = 17, and 22/15 ≈ 1.47 gives 1.
 */
#include "ui/WindowMetrics.h"

#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowMetrics, TwipsToPixels) {
    EXPECT_EQ(Twips(15), 1);
    EXPECT_EQ(Twips(10890), 726);
    EXPECT_EQ(Twips(5370), 358);
    EXPECT_EQ(Twips(0), 0);
    EXPECT_EQ(Twips(255), 17);
    EXPECT_EQ(Twips(22), 1); // rounds to the nearest pixel
    QWidget parent;
    QWidget child(&parent);
    PlaceTwips(&child, 5340, 930, 5355, 3000);
    // Each twip value is divided by 15: 5340→356, 930→62, 5355→357, 3000→200.
    EXPECT_EQ(child.geometry(), QRect(356, 62, 357, 200));
}

TEST(WindowMetrics, FontsAndColours) {
    const QFont font = MakeFont("MS Sans Serif", 9.75, true);
    EXPECT_EQ(font.family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_TRUE(font.bold());
    // Something installed stands in for a family the system does not have.
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    EXPECT_TRUE(MakeFont("MS Sans Serif", 8.25, true, true).underline());
    EXPECT_EQ(RGB(64, 64, 0), QColor(64, 64, 0));
}
