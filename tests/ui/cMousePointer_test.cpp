/*
 * Checks that cMousePointer touches the application's override cursor stack only once it is
 * written to. It records the shape it found at that moment, which SavedShape reports and which is
 * -1 while unwritten. When it is destroyed it pops one level, so the earlier shape returns.
 */
#include "ui/cMousePointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(cMousePointer, UnwrittenPointerChangesNothing) {
    {
        cMousePointer pointer;
        EXPECT_EQ(pointer.SavedShape(), -1);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(cMousePointer::Pointer(), Qt::ArrowCursor);
}

TEST(cMousePointer, WaitUntilReleaseThenPreviousShapeBack) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    {
        cMousePointer pointer;
        pointer.SetWait();
        EXPECT_EQ(cMousePointer::Pointer(), Qt::WaitCursor);
        EXPECT_EQ(pointer.SavedShape(), Qt::PointingHandCursor);
        // A second write changes the shape but still takes one step off the stack on release.
        pointer.SetPointer(Qt::IBeamCursor);
        EXPECT_EQ(cMousePointer::Pointer(), Qt::IBeamCursor);
    }
    EXPECT_EQ(cMousePointer::Pointer(), Qt::PointingHandCursor);
    // Pops the override this test pushed, so later tests start with no override cursor.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
