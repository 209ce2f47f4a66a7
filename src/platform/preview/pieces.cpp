/*
 * Paints the windows and controls of the preview, taking colours from the scheme and sizes from
 * the Metrics. Frame and MenuBar return the box left inside them, which the caller hands to the
 * next piece, so drawing goes from the outside in. Later pieces paint over earlier ones, which
 * makes the order of calls part of the picture. In these boxes y grows upwards: yTop is the larger
 * value.
 */
#include "pieces.h"

#include <algorithm>

#include "gfx/font.h"

namespace pm::preview {

// Both sides must be large enough: 320 x 239 already takes the small sizes.
Metrics MetricsFor(const RECTL& area) {
    const bool full = area.xRight - area.xLeft >= 320 && area.yTop - area.yBottom >= 240;
    if (full) return {20, 20, 18, 16, 12};
    return {16, 15, 15, 12, 6};
}

// Returning the x after the text lets a caller continue the line in another colour, as HelpStrip
// does.
int Painter::TextIn(int x, int y0, int y1, std::string_view text, LONG index) {
    const int baseline = gfx::Font::Desktop().CentredBaseline(y0, y1);
    return c_.Text(x, baseline, text.data(), text.size(), s_.Colour(index));
}

void Painter::TextCentred(const RECTL& box, std::string_view text, LONG index) {
    TextIn(static_cast<int>(box.xLeft + box.xRight - Width(text)) / 2, box.yBottom, box.yTop, text, index);
}

RECTL Painter::Frame(const RECTL& box, bool active, std::string_view title) {
    // Draw clamps to the same 1 to 16 when it places the active window below this title bar, so
    // the two must change together.
    const int border = std::clamp(s_.borderWidth, 1, 16);
    Fill(box, active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER);
    c_.Frame(box, s_.Colour(SYSCLR_WINDOWFRAME));
    const RECTL in{box.xLeft + border, box.yBottom + border, box.xRight - border, box.yTop - border};
    // The inner outline lies on the border's innermost pixels; with a border of 1 it would fall on
    // the outer outline.
    if (border >= 2)
        c_.Frame({in.xLeft - 1, in.yBottom - 1, in.xRight + 1, in.yTop + 1}, s_.Colour(SYSCLR_WINDOWFRAME));
    const RECTL bar{in.xLeft, in.yTop - m_.title, in.xRight, in.yTop};
    const LONG barIndex = active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE;
    Fill(bar, barIndex);
    c_.HLine(bar.xLeft, bar.xRight, bar.yBottom, s_.Colour(SYSCLR_TITLEBOTTOM));
    const LONG ink = active ? SYSCLR_ACTIVETITLETEXT : SYSCLR_INACTIVETITLETEXT;
    LONG behind = active ? SYSCLR_ACTIVETITLETEXTBGND : SYSCLR_INACTIVETITLETEXTBGND;
    // As the desktop keeps a title readable: the bar's colour behind text of the same colour.
    if (s_.Colour(behind) == s_.Colour(ink)) behind = barIndex;
    const int width = Width(title), x = static_cast<int>(bar.xLeft + bar.xRight - width) / 2;
    // Starts one above bar.yBottom, so that the line just drawn there is kept.
    Fill({x - 2, bar.yBottom + 1, x + width + 2, bar.yTop}, behind);
    TextIn(x, bar.yBottom + 1, bar.yTop, title, ink);
    return {in.xLeft, in.yBottom, in.xRight, bar.yBottom};
}

RECTL Painter::MenuBar(const RECTL& box) {
    const RECTL bar{box.xLeft, box.yTop - m_.menu, box.xRight, box.yTop};
    Fill(bar, SYSCLR_MENU);
    c_.HLine(bar.xLeft, bar.xRight, bar.yBottom, s_.Colour(SYSCLR_WINDOWFRAME));
    struct Item {
        std::string_view text;
        LONG ink, behind;
    };
    const Item items[] = {{"File", SYSCLR_MENUTEXT, SYSCLR_MENU},
                          {"Edit", SYSCLR_HILITEFOREGROUND, SYSCLR_HILITEBACKGROUND},
                          {"View", SYSCLR_BUTTONDARK, SYSCLR_MENU},  // disabled, as the desktop greys it
                          {"Help", SYSCLR_MENUTEXT, SYSCLR_MENU}};
    int x = static_cast<int>(bar.xLeft) + 4;
    for (const Item& item : items) {
        // Four pixels of room on each side of the text; the cells touch, so the highlight fills
        // its whole cell.
        const int width = Width(item.text) + 8;
        const RECTL cell{x, bar.yBottom + 1, x + width, bar.yTop};
        Fill(cell, item.behind);
        TextCentred(cell, item.text, item.ink);
        x += width;
    }
    return {box.xLeft, box.yBottom, box.xRight, bar.yBottom};
}

void Painter::ButtonFace(const RECTL& box) {
    Fill(box, SYSCLR_BUTTONMIDDLE);
    c_.Bevel(box, s_.Colour(SYSCLR_BUTTONLIGHT), s_.Colour(SYSCLR_BUTTONDARK));
}

// A small triangle, its tip at (midX, tipY), pointing up (direction 1) or down (-1).
void Painter::Arrow(int midX, int tipY, int direction) {
    // Each row is one pixel wider on both sides, and stepping against `direction` leaves the tip
    // as the foremost row.
    for (int i = 0; i < 3; ++i) {
        const int y = tipY - direction * i;
        c_.HLine(midX - i, midX + i + 1, y, s_.Colour(SYSCLR_WINDOWTEXT));
    }
}

void Painter::ScrollBar(const RECTL& b) {
    Fill(b, SYSCLR_SCROLLBAR);
    c_.Frame(b, s_.Colour(SYSCLR_WINDOWFRAME));
    const RECTL up{b.xLeft + 1, b.yTop - 1 - m_.bar, b.xRight - 1, b.yTop - 1};
    const RECTL down{b.xLeft + 1, b.yBottom + 1, b.xRight - 1, b.yBottom + 1 + m_.bar};
    const RECTL slider{b.xLeft + 1, up.yBottom - 2 - m_.bar, b.xRight - 1, up.yBottom - 2};
    ButtonFace(up);
    ButtonFace(down);
    // A short bar shows its arrows only. With m_.bar 16 and a box from 0 to 100, the slider spans
    // 65 to 81 and the lower button ends at 17, so it is drawn.
    if (slider.yBottom > down.yTop) ButtonFace(slider);
    const int mid = static_cast<int>(b.xLeft + b.xRight) / 2;
    Arrow(mid, static_cast<int>(up.yTop + up.yBottom) / 2 + 1, 1);
    Arrow(mid, static_cast<int>(down.yTop + down.yBottom) / 2 - 2, -1);
}

void Painter::PushButton(const RECTL& b, std::string_view text, bool isDefault) {
    // The default button is told by its thicker edge as well as its colour; the face shrinks to
    // match.
    const int edge = isDefault ? 2 : 1;
    c_.Frame(b, s_.Colour(isDefault ? SYSCLR_BUTTONDEFAULT : SYSCLR_WINDOWFRAME), edge);
    const RECTL face{b.xLeft + edge, b.yBottom + edge, b.xRight - edge, b.yTop - edge};
    ButtonFace(face);
    TextCentred(face, text, SYSCLR_WINDOWTEXT);
}

// The dialog's shadow, its static text, a push button and the default one.
void Painter::Dialog(const RECTL& b) {
    // Drawn first, three pixels right and down, so that the dialog covers all but two strips of
    // it.
    Fill({b.xLeft + 3, b.yBottom - 3, b.xRight + 3, b.yTop - 3}, SYSCLR_SHADOW);
    Fill(b, SYSCLR_DIALOGBACKGROUND);
    c_.Frame(b, s_.Colour(SYSCLR_WINDOWFRAME));
    TextIn(b.xLeft + 5, b.yTop - m_.line - 1, b.yTop - 1, "Static text", SYSCLR_WINDOWSTATICTEXT);
    // The 15 is three gaps of 5: left, between and right. A dialog 215 wide gets two buttons of
    // 100.
    const int width = static_cast<int>(b.xRight - b.xLeft - 15) / 2;
    const int height = m_.line + 3;
    const RECTL push{b.xLeft + 5, b.yBottom + 4, b.xLeft + 5 + width, b.yBottom + 4 + height};
    const RECTL byDefault{push.xRight + 5, push.yBottom, push.xRight + 5 + width, push.yTop};
    PushButton(byDefault, "Default", true);
    PushButton(push, "Button", false);
}

void Painter::HelpStrip(const RECTL& b) {
    Fill(b, SYSCLR_HELPBACKGROUND);
    // The blank at the end of this text is the gap before the highlighted word.
    const int x = TextIn(b.xLeft + 4, b.yBottom, b.yTop, "Help text with a ", SYSCLR_HELPTEXT);
    TextIn(x, b.yBottom, b.yTop, "highlight", SYSCLR_HELPHILITE);
}

}  // namespace pm::preview
