#include "controls/focus_frame.h"

#include <gtest/gtest.h>

TEST(FocusFrameColour, HighlightWhereItStandsOutElseBlackOrWhiteAgainstTheFill) {
    struct Case {
        QColor fill;
        QColor highlight;
        QColor frame;
    };
    const Case cases[] = {
        {QColor(27, 24, 24), QColor(27, 24, 24), Qt::white}, // header icon on the top bar
        {Qt::white, QColor(0, 0, 128), QColor(0, 0, 128)},   // dialog text button
        {QColor(103, 35, 65), QColor(0, 255, 0), Qt::white}, // action button, lime too close
        {QColor(192, 192, 192), Qt::white, Qt::black},       // selected menu entry
        {Qt::white, QColor(0, 0, 0), QColor(0, 0, 0)},       // selected navigation tile
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusFrameColour(c.fill, c.highlight), c.frame) << qPrintable(c.fill.name());
}
