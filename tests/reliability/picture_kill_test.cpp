// Crash safety of pmdesk's pictures: killed at its n-th write or rename,
// for every n until the run completes, a preview leaves the older picture
// or the whole new one, a gallery every file of its folder as it was or
// whole and new, never a part.
#include <gtest/gtest.h>

#include <map>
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

support::Ran Gallery(Scene& s, const std::vector<std::string>& prefix) {
    return s.Run(
        {VARNEK_BIN_DIR "/pmdesk", "gallery", VARNEK_SOURCE_DIR "/samples/varnek.ini", "-o", s.Path("out")},
        "", prefix);
}

// The folder's files by name, leaving out the temporary ones a killed run
// leaves beside them.
std::map<std::string, std::string> Finished(const Scene& s) {
    std::map<std::string, std::string> files;
    for (const std::string& name : s.Names("out"))
        if (name.find(".tmp") == std::string::npos) files[name] = s.Read("out/" + name);
    return files;
}

void Prepare(Scene& s) {
    std::filesystem::create_directories(s.Path("out"));
    s.Write("out/keep.txt", "kept");
    s.Write("out/index.html", "an older page");
    s.Write("out/night-work.png", "an older picture");
}

TEST(PictureKill, GalleryLeavesEveryFileOldOrWhole) {
    Scene clean;
    Prepare(clean);
    const std::map<std::string, std::string> before = Finished(clean);
    ASSERT_EQ(Gallery(clean, {}).exitCode, 0);
    const std::map<std::string, std::string> after = Finished(clean);
    ASSERT_EQ(after.size(), 8u) << "six pictures, the page and keep.txt";

    int kills = 0;
    for (const char* call : kPictureCalls) {
        for (int n = 1; n < 400; ++n) {
            Scene s;
            Prepare(s);
            const support::Ran run = Gallery(s, KillAt(call, n));
            if (run.exitCode != kKilled) {
                EXPECT_EQ(run.exitCode, 0) << call << " " << n << ": " << run.err;
                EXPECT_EQ(Finished(s), after);
                break;
            }
            ++kills;
            for (const auto& [name, bytes] : Finished(s)) {
                const auto old = before.find(name);
                const bool asBefore = old != before.end() && old->second == bytes;
                EXPECT_TRUE(asBefore || after.at(name) == bytes)
                    << name << ", killed at " << call << " #" << n;
            }
            // The page comes last: once it is new, every picture is.
            if (s.Read("out/index.html") == after.at("index.html")) {
                EXPECT_EQ(Finished(s), after);
            }
        }
    }
    EXPECT_GT(kills, 6) << "the writes were reached";
}

}  // namespace
}  // namespace reliability
