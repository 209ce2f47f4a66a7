// Screens other than the usual 24-bit one with shared memory: a 16-bit
// screen gets the desktop's colours as near as its pixels can hold them,
// and a server without the shared-memory extension gets the picture sent
// with each request.  Both show what a 24-bit screen with shared memory
// shows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "x_pixels.h"
#include "x_session.h"

namespace {

class Visuals : public xtest::XTest {
protected:
    Visuals() : XTest({"xdotool"}, false, "1280x1024x16") {}
};

// The window once its picture stands: two grabs alike, not all one colour.
std::optional<xtest::Pixels> Settled(const xtest::XServer& server, const std::string& window) {
    std::optional<xtest::Pixels> last;
    xtest::Eventually([&] {
        std::optional<xtest::Pixels> now = xtest::Grab(server, window);
        const bool settled =
            now && last && now->rgb == last->rgb && now->Count(now->rgb.front()) < std::ssize(now->rgb);
        last = std::move(now);
        return settled;
    });
    return last;
}

// How far apart two colours are in their farthest channel.
int Distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {16, 8, 0})
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

TEST_F(Visuals, ShallowAndUnsharedScreensShowWhatTheUsualOneShows) {
    xtest::XServer usual(false);
    xtest::XServer unshared(false, "1280x1024x24", {"-extension", "MIT-SHM"});
    ASSERT_TRUE(usual.Started() && unshared.Started());
    xtest::Program shallowRun(server(), {});
    xtest::Program usualRun(usual.Display(), {});
    xtest::Program unsharedRun(unshared.Display(), {});
    const std::string shallowWindow = xtest::VarnekWindow(server());
    const std::string usualWindow = xtest::VarnekWindow(usual);
    const std::string unsharedWindow = xtest::VarnekWindow(unshared);
    ASSERT_FALSE(shallowWindow.empty()) << shallowRun.Err();
    ASSERT_FALSE(usualWindow.empty()) << usualRun.Err();
    ASSERT_FALSE(unsharedWindow.empty()) << unsharedRun.Err();

    const std::optional<xtest::Pixels> usualPixels = Settled(usual, usualWindow);
    const std::optional<xtest::Pixels> shallowPixels = Settled(server(), shallowWindow);
    const std::optional<xtest::Pixels> unsharedPixels = Settled(unshared, unsharedWindow);
    ASSERT_TRUE(usualPixels && shallowPixels && unsharedPixels);
    ASSERT_EQ(shallowPixels->width, usualPixels->width);
    ASSERT_EQ(shallowPixels->height, usualPixels->height);
    ASSERT_EQ(unsharedPixels->rgb.size(), usualPixels->rgb.size());
    // Sent with the request, the same picture; five bits of red and blue,
    // six of green: within a step of eight.
    long unlike = 0;
    int farthest = 0;
    for (std::size_t i = 0; i < usualPixels->rgb.size(); ++i) {
        unlike += unsharedPixels->rgb[i] != usualPixels->rgb[i];
        farthest = std::max(farthest, Distance(shallowPixels->rgb[i], usualPixels->rgb[i]));
    }
    EXPECT_EQ(unlike, 0) << "pixels unlike the usual screen's without shared memory";
    EXPECT_LE(farthest, 8);

    for (const auto& [run, on] : {std::pair<xtest::Program*, const xtest::XServer*>{&shallowRun, &server()},
                                  {&usualRun, &usual},
                                  {&unsharedRun, &unshared}}) {
        on->Shell("xdotool key F3");
        EXPECT_EQ(run->Wait(10000), 0) << run->Err();
    }
}

}  // namespace
