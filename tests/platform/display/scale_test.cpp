// Scaling into the window gives, for every window pixel drawn, the desktop
// pixel the layout says it shows, opaque; it writes inside the rectangle
// asked for and nowhere else, at whole zooms and scaled down alike.
#include "display/scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pm::display {
namespace {

constexpr std::uint32_t kUntouched = 0x12345678u;

TEST(Scaler, EveryPixelDrawnIsTheOneTheLayoutMapsAndNoOtherIsTouched) {
    constexpr int dw = 37, dh = 23;  // odd sizes: no zoom divides a window evenly by chance
    std::vector<gfx::Rgb> desktop(static_cast<std::size_t>(dw * dh));
    for (std::size_t i = 0; i < desktop.size(); ++i)
        desktop[i] = static_cast<gfx::Rgb>(i * 2654435761u) & 0xFFFFFF;
    const struct {
        int w, h;
    } windows[] = {
        {37, 23}, {74, 46}, {111, 69}, {148, 92}, {200, 120}, {30, 20}, {20, 40}, {90, 50}, {1, 1},
    };
    for (const auto& window : windows) {
        const Fit fit(dw, dh, window.w, window.h);
        const Scaler scaler(fit);
        // The whole window, then rectangles that start and end inside a repeated pixel.
        const gfx::Rect areas[] = {
            {0, 0, window.w, window.h},
            {fit.X() + 1, fit.Y() + 1, fit.X() + fit.Width() - 1, fit.Y() + fit.Height() - 1},
            {fit.X() + fit.Width() / 3, fit.Y(), fit.X() + fit.Width() / 3 + 1, fit.Y() + 2},
            {fit.X() + fit.Width() - 1, fit.Y() + fit.Height() - 1, fit.X() + fit.Width(),
             fit.Y() + fit.Height()},
        };
        for (const gfx::Rect& area : areas) {
            SCOPED_TRACE(std::to_string(window.w) + "x" + std::to_string(window.h) + " area " +
                         std::to_string(area.x0) + "," + std::to_string(area.y0) + "-" +
                         std::to_string(area.x1) + "," + std::to_string(area.y1));
            // A pitch wider than the row, as a window surface may have.
            const int pitchPixels = window.w + 3;
            std::vector<std::uint32_t> target(static_cast<std::size_t>(pitchPixels * window.h), kUntouched);
            scaler.Draw(desktop.data(), dw, area, target.data(), static_cast<std::size_t>(pitchPixels) * 4);
            int wrong = 0;
            for (int y = 0; y < window.h; ++y) {
                for (int x = 0; x < pitchPixels; ++x) {
                    const std::uint32_t got = target[static_cast<std::size_t>(y * pitchPixels + x)];
                    const bool inPicture = x >= fit.X() && x < fit.X() + fit.Width() && y >= fit.Y() &&
                                           y < fit.Y() + fit.Height();
                    const bool inArea = x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1;
                    std::uint32_t want = kUntouched;
                    if (inPicture && inArea) {
                        const int column = fit.SourceColumn(x - fit.X()), row = fit.SourceRow(y - fit.Y());
                        want = 0xFF000000u | desktop[static_cast<std::size_t>(row * dw + column)];
                    }
                    wrong += got != want;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
}  // namespace pm::display
