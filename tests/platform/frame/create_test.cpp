// WinCreateStdWindow's trace and injected failure, and what an active frame
// looks like on a headless screen.
#include <gtest/gtest.h>
#include <png.h>
#include <fstream>
#include "desktop.h"

namespace {

using namespace frametest;

TEST(CreateStdWindow, TracesItsArgumentsAndResult) {
    HWND client = 0;
    ULONG flags = 0xC43F;
    Hab();
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClient, "Varnek", 0, 0, kResources, &client);
    ASSERT_NE(frame, 0u);
    const auto lines = TraceLines("WinCreateStdWindow(");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0xC43F, \"FrameTestClient\", "
                            "\"Varnek\", 0x00000000, 0, 1) = hwnd:" + std::to_string(frame));
    WinDestroyWindow(frame);

    flags = 0x10001;  // a title bar, and a bit the frame does not know
    frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, nullptr, "Bare", 0x00010000, 0, 0, &client);
    ASSERT_NE(frame, 0u);
    EXPECT_EQ(client, 0u);
    EXPECT_TRUE(WinIsWindowVisible(frame));
    EXPECT_EQ(TraceLines("WinCreateStdWindow(").back(),
              "WinCreateStdWindow(HWND_DESKTOP, 0x80000000, 0x00010001, NULL, \"Bare\", 0x00010000, 0, 0) = hwnd:" +
                  std::to_string(frame));
    WinDestroyWindow(frame);
}

// The child half runs with PM_FAIL set; the parent checks what it saw.
TEST(CreateStdWindow, InjectedFailureCreatesNothing) {
    if (InChild()) {
        HWND client = 77;
        ULONG flags = 0xC43F;
        Hab();
        HWND top = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
        EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClient, "Varnek", 0, 0, kResources, &client), 0u);
        EXPECT_EQ(client, 0u);
        EXPECT_EQ(ERRORIDERROR(WinGetLastError(Hab())), 0x1003);
        EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), top) << "no window was made";
        // Only the first call fails.
        HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClient, "Varnek", 0, 0, kResources, &client);
        EXPECT_NE(frame, 0u);
        WinDestroyWindow(frame);
        return;
    }
    Hab();
    const std::string dir = Scratch() + "/fail";
    std::ofstream(dir + ".script").flush();
    const int code = RunInChild("CreateStdWindow.InjectedFailureCreatesNothing",
                                {{"PM_FAIL", "WinCreateStdWindow@1=0x1003"},
                                 {"PM_SESSION", Scratch() + "/session"},
                                 {"PM_SCRIPT", dir + ".script"},
                                 {"PM_TRACE", dir + ".trace"}});
    EXPECT_EQ(code, 0);
    std::ifstream trace(dir + ".trace");
    std::string line, first;
    while (std::getline(trace, line))
        if (first.empty() && line.rfind("WinCreateStdWindow(", 0) == 0) first = line;
    EXPECT_EQ(first, "WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0xC43F, \"FrameTestClient\", \"Varnek\", "
                     "0x00000000, 0, 1) = 0");
}

struct Picture {
    int width = 0, height = 0;
    std::vector<png_uint_32> pixels;  // top row first
    LONG At(int x, int y) const {     // desktop coordinates, origin lower left
        const png_uint_32 p = pixels[static_cast<std::size_t>((height - 1 - y) * width + x)];
        const unsigned char* b = reinterpret_cast<const unsigned char*>(&p);
        return (b[0] << 16) | (b[1] << 8) | b[2];
    }
};

bool ReadPng(const std::string& path, Picture* pic) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    pic->width = static_cast<int>(image.width);
    pic->height = static_cast<int>(image.height);
    pic->pixels.resize(static_cast<std::size_t>(pic->width) * static_cast<std::size_t>(pic->height));
    return png_image_finish_read(&image, nullptr, pic->pixels.data(), 0, nullptr) != 0;
}

struct Placed {
    SHORT x, y, cx, cy;
    bool active;
};
// The first frame loses the activation to the second.
constexpr Placed kFrames[] = {{40, 100, 300, 200, false}, {360, 120, 240, 180, true}};
constexpr Placed kDialog = {40, 20, 200, 60, false};  // a frame without client or controls

TEST(FrameScreenshot, FramesShowTheirActivationColours) {
    if (InChild()) {
        std::vector<HWND> made;
        for (const Placed& p : kFrames) {
            HWND client = 0;
            made.push_back(StdWindow(0x6B, &client));
            ASSERT_NE(made.back(), 0u);
            WinSetWindowPos(made.back(), HWND_TOP, p.x, p.y, p.cx, p.cy, 0x008F);
        }
        made.push_back(WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", FS_DLGBORDER | WS_VISIBLE, kDialog.x,
                                       kDialog.y, kDialog.cx, kDialog.cy, 0, HWND_BOTTOM, 1, nullptr, nullptr));
        ASSERT_NE(made.back(), 0u);
        // The script takes its screenshot once everything is painted, then
        // its key ends this loop.
        QMSG q{};
        while (WinGetMsg(Hab(), &q, 0, 0, 0)) {
            if (q.msg == WM_CHAR) break;
            WinDispatchMsg(Hab(), &q);
        }
        for (HWND w : made) WinDestroyWindow(w);
        return;
    }
    Hab();
    const std::string dir = Scratch() + "/shot";
    std::ofstream(dir + ".script") << "screenshot " << dir << ".png\nkey esc\n";
    ASSERT_EQ(RunInChild("FrameScreenshot.FramesShowTheirActivationColours",
                         {{"PM_SESSION", Scratch() + "/session"},
                          {"PM_SCRIPT", dir + ".script"},
                          {"PM_TRACE", dir + ".trace"}}),
              0);
    Picture pic;
    ASSERT_TRUE(ReadPng(dir + ".png", &pic));
    ASSERT_EQ(pic.width, 640);
    auto colour = [](LONG index) { return WinQuerySysColor(HWND_DESKTOP, index, 0); };
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
    const LONG title = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    for (const Placed& p : kFrames) {
        SCOPED_TRACE(p.active ? "active frame" : "inactive frame");
        // Left of the centred title text, right of the system menu.
        const int x = p.x + border + title + 6;
        EXPECT_EQ(pic.At(x, p.y + p.cy - border - title / 2),
                  colour(p.active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE));
        EXPECT_EQ(pic.At(x, p.y + p.cy - border - title), colour(SYSCLR_TITLEBOTTOM));
        EXPECT_EQ(pic.At(p.x + border / 2, p.y + p.cy / 2),
                  colour(p.active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER));
        EXPECT_EQ(pic.At(p.x, p.y + p.cy / 2), colour(SYSCLR_WINDOWFRAME));
        EXPECT_EQ(pic.At(p.x - 5, p.y + p.cy / 2), colour(SYSCLR_BACKGROUND));
    }
    const LONG dlg = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
    ASSERT_GE(dlg, 3) << "room for a border colour between its lines";
    EXPECT_EQ(pic.At(kDialog.x + kDialog.cx / 2, kDialog.y + kDialog.cy / 2), colour(SYSCLR_DIALOGBACKGROUND));
    EXPECT_EQ(pic.At(kDialog.x + dlg / 2, kDialog.y + kDialog.cy / 2), colour(SYSCLR_INACTIVEBORDER));
    EXPECT_EQ(pic.At(kDialog.x, kDialog.y + kDialog.cy / 2), colour(SYSCLR_WINDOWFRAME));
}

}  // namespace
