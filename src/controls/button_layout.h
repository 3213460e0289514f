#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the glyph sits relative to the caption.
enum class TButtonLayout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };

struct ButtonLayoutInput {
    QRect client; // client rectangle C
    QSize glyph;  // 0 x 0 for no image
    QSize text;   // caption block, 0 x 0 for no caption
    TButtonLayout layout = TButtonLayout::GlyphLeft;
    int margin = -1; // -1 centres glyph and caption together
    int spacing = 4;
    bool pressed = false;
    bool rightToLeft = false; // swaps glyph-left and glyph-right
};

struct ButtonLayoutResult {
    QPoint glyph;
    QPoint text;
};

// The image button's placement of glyph and caption; divisions truncate toward zero.
ButtonLayoutResult LayoutButton(const ButtonLayoutInput& in);
