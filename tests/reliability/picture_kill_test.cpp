// Crash safety of pmdesk's pictures: killed at its n-th write or rename,
// for every n until the run completes, a preview leaves the older picture
// or the whole new one, never a part.
#include <gtest/gtest.h>

#include <string>

#include "scene.h"

namespace reliability {
namespace {

const char* const kPictureCalls[] = {"write", "rename", "renameat2", "unlink"};

support::Ran Preview(Scene& s, const std::vector<std::string>& prefix) {
    return s.Run({VARNEK_BIN_DIR "/pmdesk", "preview", "-o", s.Path("work/shot.png")}, "", prefix);
}

TEST(PictureKill, PreviewLeavesTheOldPictureOrTheNew) {
    const std::string old = "an older picture";
    Scene clean;
    clean.Write("work/shot.png", old);
    ASSERT_EQ(Preview(clean, {}).exitCode, 0);
    const std::string fresh = clean.Read("work/shot.png");
    ASSERT_NE(fresh, old);

    int kills = 0;
    for (const char* call : kPictureCalls) {
        for (int n = 1; n < 400; ++n) {
            Scene s;
            s.Write("work/shot.png", old);
            const support::Ran run = Preview(s, KillAt(call, n));
            if (run.exitCode != kKilled) {
                EXPECT_EQ(run.exitCode, 0) << call << " " << n << ": " << run.err;
                EXPECT_EQ(s.Read("work/shot.png"), fresh);
                break;
            }
            ++kills;
            const std::string now = s.Read("work/shot.png");
            EXPECT_TRUE(now == old || now == fresh) << "killed at " << call << " #" << n;
        }
    }
    EXPECT_GT(kills, 3) << "the writes were reached";
}

}  // namespace
}  // namespace reliability
