// A minimised frame's icon carries its whole title, centred under the icon
// and wider than it when the title needs, read back from the screen.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "desktop.h"
#include "gfx/canvas.h"
#include "window/core.h"

namespace {

using namespace frametest;

int TextWidth(const std::string& s) { return pm::gfx::Canvas::TextWidth(s.data(), s.size()); }

// The columns (screen x) where the label band of `icon` holds anything but
// the desktop background.
struct Span {
    int left = -1, right = -1;
    int Width() const { return right - left + 1; }
    int Centre2() const { return left + right; }  // twice the centre
};
Span LabelSpan(HWND icon) {
    const SWP at = PosOf(icon);
    const pm::gfx::Surface& screen = pm::win::ComposedScreen();
    const LONG band = WinQuerySysValue(HWND_DESKTOP, SV_CYICON);  // the label lies below the icon
    const pm::gfx::Rgb background = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0);
    Span s;
    for (int x = at.x; x < at.x + at.cx; ++x)
        for (int y = at.y; y < at.y + at.cy - band; ++y)
            if ((screen.Pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                if (s.left < 0) s.left = x;
                s.right = x;
            }
    return s;
}

// How many pixels of the label band of `icon` have the colour `rgb`.
int LabelPixels(HWND icon, pm::gfx::Rgb rgb) {
    const SWP at = PosOf(icon);
    const pm::gfx::Surface& screen = pm::win::ComposedScreen();
    const LONG band = WinQuerySysValue(HWND_DESKTOP, SV_CYICON);
    int n = 0;
    for (int x = at.x; x < at.x + at.cx; ++x)
        for (int y = at.y; y < at.y + at.cy - band; ++y)
            if ((screen.Pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++n;
    return n;
}

class IconLabel : public ::testing::Test {
protected:
    HWND Minimised(const char* title) {
        HWND client = 0;
        HWND f = StdWindow(0xC43F & ~static_cast<ULONG>(FCF_SHELLPOSITION), &client);
        WinSetWindowText(f, title);
        WinSetWindowPos(f, HWND_TOP, 100, 200, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        WinSendMsg(f, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
        support::Pump();
        frames_.push_back(f);
        return f;
    }
    void TearDown() override {
        for (HWND f : frames_) WinDestroyWindow(f);
        support::Pump();
    }
    std::vector<HWND> frames_;
};

TEST_F(IconLabel, TheWholeTitleStandsCentredUnderTheIcon) {
    const char* titles[] = {"Varnek Help", "Varnek - Night Work", "Hi"};
    std::vector<HWND> icons;
    for (const char* title : titles) {
        icons.push_back(IconOf(Minimised(title)));
        ASSERT_NE(icons.back(), 0u) << title;
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const SWP at = PosOf(icons[i]);
        const Span label = LabelSpan(icons[i]);
        const int want = TextWidth(titles[i]);
        EXPECT_GE(at.cx, want) << titles[i] << ": the place holds the label";
        EXPECT_GE(at.cx, 72) << titles[i] << ": and is never narrower than the icon's cell";
        // The label's ink spans its text, less a glyph's blank sides at most.
        EXPECT_GE(label.Width(), want - 4) << titles[i];
        EXPECT_LE(label.Width(), want) << titles[i];
        EXPECT_NEAR(label.Centre2(), 2 * at.x + at.cx, 4) << titles[i] << ": centred";
        if (i > 0) {
            const SWP before = PosOf(icons[i - 1]);
            EXPECT_GE(at.x, before.x + before.cx) << titles[i] << ": beside the one before, not over it";
        }
    }
    EXPECT_GT(TextWidth(titles[1]), 72) << "the long title needs the wider place";
}

TEST_F(IconLabel, ANewTitleResizesTheLabelAboutItsCentre) {
    HWND f = Minimised("Varnek");
    HWND icon = IconOf(f);
    const SWP before = PosOf(icon);
    const std::string longer = "Varnek - A Much Longer Preference";
    WinSetWindowText(f, longer.c_str());
    support::Pump();
    const SWP after = PosOf(icon);
    EXPECT_GE(after.cx, TextWidth(longer));
    // About its centre, as far as the left edge of the screen lets it.
    const int centre = before.x + before.cx / 2;
    EXPECT_EQ(after.x, std::max(0, centre - after.cx / 2));
    EXPECT_GE(LabelSpan(icon).Width(), TextWidth(longer) - 4);
}

// While its frame is active the label stands in the active title's
// colours; when another frame is activated, in the icon text colour on the
// desktop again.
TEST_F(IconLabel, TheActiveFramesLabelIsHighlighted) {
    HWND f = Minimised("Varnek");
    HWND client = 0;
    HWND other = StdWindow(0xC43F & ~static_cast<ULONG>(FCF_SHELLPOSITION), &client);
    WinSetWindowPos(other, HWND_TOP, 300, 300, 200, 150, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    frames_.push_back(other);
    const pm::gfx::Rgb title = WinQuerySysColor(HWND_DESKTOP, SYSCLR_ACTIVETITLE, 0);
    const pm::gfx::Rgb iconText = WinQuerySysColor(HWND_DESKTOP, SYSCLR_ICONTEXT, 0);
    ASSERT_NE(title & 0xFFFFFF, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0) & 0xFFFFFF);
    struct Case {
        const char* what;
        HWND activate;
        bool highlighted;
    } cases[] = {{"active", f, true}, {"another frame active", other, false}, {"active again", f, true}};
    for (const Case& c : cases) {
        WinSetActiveWindow(HWND_DESKTOP, c.activate);
        support::Pump();
        const int titlePixels = LabelPixels(IconOf(f), title);
        if (c.highlighted) {
            EXPECT_GT(titlePixels, 0) << c.what;
        } else {
            EXPECT_EQ(titlePixels, 0) << c.what;
            EXPECT_GT(LabelPixels(IconOf(f), iconText), 0) << c.what;
        }
        EXPECT_GE(LabelSpan(IconOf(f)).Width(), TextWidth("Varnek") - 4) << c.what;
        EXPECT_LE(LabelSpan(IconOf(f)).Width(), TextWidth("Varnek")) << c.what << ": within the text's width";
    }
}

}  // namespace
