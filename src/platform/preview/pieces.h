// The parts of the preview picture, each drawn into a box of the canvas in
// the scheme's colours.  Sizes come from Metrics, chosen by the picture's size.
#pragma once
#include <string_view>

#include "preview.h"

namespace pm::preview {

struct Metrics {
    int title;   // title bar height
    int menu;    // menu bar height
    int line;    // one line of text
    int bar;     // scroll bar width and arrow height
    int margin;  // room kept round the windows
};

// The desktop's own sizes for a picture of 320 x 240 and more, smaller
// ones below, so that the Control Panel's small preview still shows it all.
Metrics MetricsFor(const RECTL& area);

class Painter {
public:
    Painter(gfx::Canvas& canvas, const Scheme& scheme, const Metrics& metrics)
        : c_(canvas), s_(scheme), m_(metrics) {}

    void Fill(const RECTL& box, LONG index) { c_.Fill(box, s_.Colour(index)); }
    // Text with its baseline placed so the letters sit in the middle of the
    // band from y0 to y1; returns the x after it.
    int TextIn(int x, int y0, int y1, std::string_view text, LONG index);
    void TextCentred(const RECTL& box, std::string_view text, LONG index);

    // The frame's border, outline and title bar; the box left inside it.
    RECTL Frame(const RECTL& box, bool active, std::string_view title);
    // "File Edit View Help", Edit highlighted and View disabled; the box below.
    RECTL MenuBar(const RECTL& box);
    void ScrollBar(const RECTL& box);
    void Dialog(const RECTL& box);
    void HelpStrip(const RECTL& box);

private:
    void ButtonFace(const RECTL& box);
    void PushButton(const RECTL& box, std::string_view text, bool isDefault);
    void Arrow(int midX, int tipY, int direction);

    gfx::Canvas& c_;
    const Scheme& s_;
    const Metrics m_;
};

inline int Width(std::string_view text) { return gfx::Canvas::TextWidth(text.data(), text.size()); }

}  // namespace pm::preview
