// A file-size limit (RLIMIT_FSIZE, set by prlimit) on pmdesk's pictures:
// the write fails as on a full disk, exit 1 with the reason, and the
// folder holds what it held before, no temporary file left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scene.h"

namespace reliability {
namespace {

std::vector<std::string> Limited(off_t bytes) {
    return {"/usr/bin/prlimit", "--fsize=" + std::to_string(bytes) + ":" + std::to_string(bytes), "--"};
}

// Below a picture's size; the second lets the gallery's page through but
// no picture.
const off_t kLimits[] = {1000, 12000};

TEST(PictureLimit, PreviewFailsAndKeepsTheOlderPicture) {
    for (off_t limit : kLimits) {
        Scene s;
        s.Write("work/shot.png", "an older picture");
        const support::Ran run =
            s.Run({VARNEK_BIN_DIR "/pmdesk", "preview", "-o", s.Path("work/shot.png")}, "", Limited(limit));
        EXPECT_EQ(run.exitCode, 1) << limit;
        EXPECT_EQ(run.err, "pmdesk: cannot write \"" + s.Path("work/shot.png") + "\": File too large\n");
        EXPECT_EQ(s.Read("work/shot.png"), "an older picture");
        EXPECT_EQ(s.Names("work"), std::vector<std::string>{"shot.png"});
    }
}

TEST(PictureLimit, GalleryFailsAndLeavesTheFolderAsItWas) {
    for (off_t limit : kLimits) {
        Scene s;
        std::filesystem::create_directories(s.Path("out"));
        s.Write("out/index.html", "an older page");
        s.Write("out/keep.txt", "kept");
        const support::Ran run = s.Run({VARNEK_BIN_DIR "/pmdesk", "gallery",
                                        VARNEK_SOURCE_DIR "/samples/varnek.ini", "-o", s.Path("out")},
                                       "", Limited(limit));
        EXPECT_EQ(run.exitCode, 1) << limit;
        EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(s.Names("out"), (std::vector<std::string>{"index.html", "keep.txt"})) << limit;
        EXPECT_EQ(s.Read("out/index.html"), "an older page");
    }
}

}  // namespace
}  // namespace reliability
