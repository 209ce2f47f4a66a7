// Window titles and the desktop font's metrics, as the frame classes draw them.
#include <algorithm>
#include "frame.h"
#include "gfx/canvas.h"
#include "pm_gpi.h"

namespace pm::frame {

TextMetrics DesktopText() {
    TextMetrics t;
    HPS hps = WinGetPS(HWND_DESKTOP);
    FONTMETRICS fm{};
    if (GpiQueryFontMetrics(hps, sizeof fm, &fm)) {
        t.lineHeight = fm.lMaxBaselineExt;
        t.descender = fm.lMaxDescender;
    }
    WinReleasePS(hps);
    return t;
}

std::string TitleOf(HWND hwnd, int fit) {
    std::string title(static_cast<std::size_t>(std::max<SHORT>(WinQueryWindowTextLength(hwnd), 0)) + 1, '\0');
    const SHORT n = WinQueryWindowText(hwnd, static_cast<SHORT>(title.size()), title.data());
    title.resize(static_cast<std::size_t>(std::max<SHORT>(n, 0)));
    if (fit > 0) {
        // Widths add up, so the longest prefix that fits is found in one pass.
        std::size_t n = 0;
        for (int width = 0; n < title.size(); ++n) {
            width += gfx::Canvas::TextWidth(&title[n], 1);
            if (width > fit) break;
        }
        title.resize(n);
    }
    return title;
}

}  // namespace pm::frame
