// Crash safety of the window size a program keeps for its next run: killed
// at its n-th write, rename or fsync, for every n until the run completes,
// the size file holds the old size or the new one, never a part, and the
// next start takes it without a word.
#include <gtest/gtest.h>

#include "scene.h"
#include "x_session.h"

namespace reliability {
namespace {

const char* const kSizeCalls[] = {"write", "fsync", "rename", "renameat", "renameat2"};
const char* const kFile = "state/varnek/varnek.window";

class WindowSizeKill : public testing::Test {
protected:
    void SetUp() override {
        std::string missing;
        if (xtest::Missing({"strace"}, &missing)) GTEST_SKIP() << missing << " is not installed";
        server_ = std::make_unique<xtest::XServer>(false);
        ASSERT_TRUE(server_->Started());
    }
    // A window run that shows the main window (at zoom 1 with `zoom`, else
    // at the size kept) and ends with F3.
    support::Ran Shown(Scene& s, const std::vector<std::string>& prefix, bool zoom = true) const {
        s.env["PM_DISPLAY"] = "window";
        s.env["DISPLAY"] = server_->Display();
        s.env["PM_ZOOM"] = zoom ? std::optional<std::string>("1") : std::nullopt;
        return s.Varnek({}, "wait 100\nkey f3\n", prefix);
    }
    std::unique_ptr<xtest::XServer> server_;
};

TEST_F(WindowSizeKill, LeavesTheOldSizeOrTheNew) {
    const std::string before = "900x700\n", after = "640x480\n";
    auto prepare = [&](Scene& s) {
        std::filesystem::create_directories(s.Path("state/varnek"));
        chmod(s.Path("state").c_str(), 0700);
        chmod(s.Path("state/varnek").c_str(), 0700);
        s.Write(kFile, before);
        chmod(s.Path(kFile).c_str(), 0600);
    };
    Scene clean;
    prepare(clean);
    const support::Ran done = Shown(clean, {});
    ASSERT_EQ(done.exitCode, 0) << done.err;
    ASSERT_EQ(clean.Read(kFile), after) << "the run keeps the size it had";

    int kills = 0;
    for (const char* call : kSizeCalls) {
        for (int n = 1; n < 400; ++n) {
            Scene s;
            prepare(s);
            const support::Ran run = Shown(s, KillAt(call, n));
            if (run.exitCode != kKilled) {
                EXPECT_EQ(run.exitCode, 0) << call << " " << n << ": " << run.err;
                EXPECT_EQ(s.Read(kFile), after) << call << " " << n;
                break;
            }
            ++kills;
            const std::string now = s.Read(kFile);
            EXPECT_TRUE(now == before || now == after) << "killed at " << call << " #" << n << ": " << now;
            const support::Ran next = Shown(s, {}, false);
            EXPECT_EQ(next.err, "") << "killed at " << call << " #" << n;
        }
    }
    EXPECT_GT(kills, 3) << "the writes were reached";
}

}  // namespace
}  // namespace reliability
