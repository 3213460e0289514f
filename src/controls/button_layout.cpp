/*
 * Places an image button's glyph and caption inside the client rectangle in one pass. It mirrors
 * the layout for right-to-left, centres the glyph across the layout axis and derives the margin.
 * It then places the glyph along the axis and the text beside it. Finally it shifts both by the
 * client origin, plus one pixel when pressed.
 */
#include "button_layout.h"

ButtonLayoutResult LayoutButton(const ButtonLayoutInput& in) {
    const int w = in.client.width();
    const int h = in.client.height();
    const int gw = in.glyph.width();
    const int gh = in.glyph.height();
    const int tw = in.text.width();
    const int th = in.text.height();
    TButtonLayout layout = in.layout;
    // Mirroring comes first so the margin and both switches see the swapped side.
    if (in.rightToLeft && layout == TButtonLayout::GlyphLeft)
        layout = TButtonLayout::GlyphRight;
    else if (in.rightToLeft && layout == TButtonLayout::GlyphRight)
        layout = TButtonLayout::GlyphLeft;
    const bool horizontal =
        layout == TButtonLayout::GlyphLeft || layout == TButtonLayout::GlyphRight;

    QPoint glyph;
    QPoint text;
    if (horizontal)
        glyph.setY((h - gh + 1) / 2);
    else
        glyph.setX((w - gw + 1) / 2);

    // Spacing counts only when both a glyph and a caption exist.
    int spacing = (tw == 0 || gw == 0) ? 0 : in.spacing;
    int margin = in.margin;
    if (margin == -1) {
        if (spacing != -1) {
            // Margin -1 centres the pair: width 100, glyph 16, spacing 4 and text 40 give (100 -
            // 60) / 2 = 20, so the glyph starts at x 20 and the text at 20 + 16 + 4 = 40.
            margin = horizontal ? (w - (gw + spacing + tw)) / 2 : (h - (gh + spacing + th)) / 2;
        } else {
            // A third of the free space each side; the spacing stays -1.
            margin = horizontal ? (w - gw - tw) / 3 : (h - gh - th) / 3;
        }
    }

    switch (layout) {
    case TButtonLayout::GlyphLeft:
        glyph.setX(margin);
        break;
    case TButtonLayout::GlyphRight:
        glyph.setX(w - margin - gw);
        break;
    case TButtonLayout::GlyphTop:
        glyph.setY(margin);
        break;
    case TButtonLayout::GlyphBottom:
        glyph.setY(h - margin - gh);
        break;
    }

    if (horizontal)
        text.setY((h - th) / 2);
    else
        text.setX((w - tw) / 2);

    switch (layout) {
    case TButtonLayout::GlyphLeft:
        text.setX(glyph.x() + gw + spacing);
        break;
    case TButtonLayout::GlyphRight:
        text.setX(glyph.x() - spacing - tw);
        break;
    case TButtonLayout::GlyphTop:
        text.setY(glyph.y() + gh + spacing);
        break;
    case TButtonLayout::GlyphBottom:
        text.setY(glyph.y() - spacing - th);
        break;
    }

    const QPoint offset = in.client.topLeft() + (in.pressed ? QPoint(1, 1) : QPoint(0, 0));
    return {glyph + offset, text + offset};
}
