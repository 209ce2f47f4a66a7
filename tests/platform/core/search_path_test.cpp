/*
 * DosSearchPath is run against real folders and files, with the search list taken from DPATH or
 * passed directly. The fixture builds a fresh tree and moves into its cwd folder, so relative
 * entries and the current-directory flag have known results. Most tests go through Search, which
 * sets DPATH, checks the buffer's end and returns the code with the path. Tests that need DPATH
 * unset call the API themselves, because Search would set it again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "pm.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

// A folder tree of its own, the current directory inside it, DPATH set.
class SearchPath : public testing::Test {
protected:
    void SetUp() override {
        // The old directory is read before the move, so that TearDown can return to it. cwd must
        // exist before current_path can enter it.
        root_ = support::TheDesk().NewFolder("search");
        old_ = std::filesystem::current_path();
        for (const char* d : {"cwd", "a", "b", "c"}) mkdir((root_ + "/" + d).c_str(), 0755);
        std::filesystem::current_path(root_ + "/cwd");
    }
    void TearDown() override {
        // Current directory and environment belong to the whole process, so they would otherwise
        // leak into later tests.
        std::filesystem::current_path(old_);
        unsetenv("DPATH");
    }
    void File(const std::string& relative) { support::WriteFile(root_ + "/" + relative, "x"); }
    // The search's return code and result.
    std::pair<USHORT, std::string> Search(USHORT control, const std::string& dpath, USHORT len = 260) {
        setenv("DPATH", dpath.c_str(), 1);
        // Eight '#' follow the length given to the call and must still be there after it, on
        // failure too. With len 1 the string holds 9 characters and the call may touch only the
        // first.
        std::string buf(len + 8, '#');
        const USHORT rc =
            DosSearchPath(control, "DPATH", "varnek.ini", reinterpret_cast<PBYTE>(buf.data()), len);
        EXPECT_EQ(buf.substr(len), "########") << "wrote past the buffer";
        // On failure the buffer's content is not looked at, and an empty path is returned.
        return {rc, rc == NO_ERROR ? std::string(buf.c_str()) : std::string()};
    }
    std::string root_;
    std::filesystem::path old_;
};

constexpr USHORT kBoth = SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT;

TEST_F(SearchPath, CurrentDirectoryComesFirst) {
    File("cwd/varnek.ini");
    File("a/varnek.ini");
    // Both folders hold the file, so the flags alone decide which one wins.
    EXPECT_EQ(Search(kBoth, root_ + "/a"), std::make_pair(USHORT(0), root_ + "/cwd/varnek.ini"));
    EXPECT_EQ(Search(SEARCH_ENVIRONMENT, root_ + "/a"), std::make_pair(USHORT(0), root_ + "/a/varnek.ini"));
}

TEST_F(SearchPath, DirectoriesInOrderEitherSeparator) {
    File("b/varnek.ini");
    File("c/varnek.ini");
    // Folder a stays empty and cwd has no such file, so each search must pass over at least one
    // place before it finds b or c.
    const std::string a = root_ + "/a", b = root_ + "/b", c = root_ + "/c";
    const struct {
        std::string dpath, found;
    } cases[] = {
        {a + ":" + b + ":" + c, b},
        {a + ";" + c + ";" + b, c},
        {a + ";" + b + ":" + c, b},
        {"::" + a + ";;" + c + ":", c},                                    // empty entries
        {root_ + "/missing:" + root_ + "/cwd/../b", root_ + "/cwd/../b"},  // missing folder passed over
        {root_ + "/b/varnek.ini:" + c, c},                                 // a file is not a folder
        {"../c", root_ + "/cwd/../c"},                                     // relative to the current one
        {b + "/", b + "/"},
    };
    for (const auto& k : cases) {
        const auto [rc, path] = Search(kBoth, k.dpath);
        EXPECT_EQ(rc, NO_ERROR) << k.dpath;
        // The result is the entry as written plus a slash and the name, with ".." left unfolded.
        // An entry that already ends in a slash gets no second one: b + "/" gives b +
        // "/varnek.ini".
        EXPECT_EQ(path, k.found == b + "/" ? b + "/varnek.ini" : k.found + "/varnek.ini") << k.dpath;
    }
}

TEST_F(SearchPath, OnlyRegularFilesOrLinksToThemMatch) {
    mkdir((root_ + "/a/varnek.ini").c_str(), 0755);                            // a folder of that name
    symlink((root_ + "/nowhere").c_str(), (root_ + "/b/varnek.ini").c_str());  // dangling link
    File("target.ini");
    symlink((root_ + "/target.ini").c_str(), (root_ + "/c/varnek.ini").c_str());
    // The folder in a and the dangling link in b do not end the search; it goes on to the link in
    // c and returns that link's own path, not its target's.
    EXPECT_EQ(Search(kBoth, root_ + "/a:" + root_ + "/b:" + root_ + "/c"),
              std::make_pair(USHORT(0), root_ + "/c/varnek.ini"));
}

TEST_F(SearchPath, NotFound) {
    EXPECT_EQ(Search(kBoth, root_ + "/a:" + root_ + "/b").first, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Search(kBoth, "").first, ERROR_FILE_NOT_FOUND);
    // This differs from the empty DPATH above, since an unset variable brings in the config
    // folder, which the call must also find without the file.
    unsetenv("DPATH");
    char buf[64];
    EXPECT_EQ(DosSearchPath(kBoth, "DPATH", "varnek.ini", reinterpret_cast<PBYTE>(buf), sizeof buf),
              ERROR_FILE_NOT_FOUND);
    File("cwd/varnek.ini");
    EXPECT_EQ(Search(SEARCH_ENVIRONMENT, root_ + "/a").first, ERROR_FILE_NOT_FOUND)
        << "the current directory only when asked";
}

// With DPATH unset the search goes on in the user's config folder, as if
// the system had set DPATH to it; DPATH set, even empty, replaces it.
TEST_F(SearchPath, UnsetDpathMeansTheConfigFolder) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // The values are copied because the setenv calls below may invalidate the pointers that getenv
    // returned.
    const std::string savedConfig = oldConfig ? oldConfig : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::filesystem::create_directories(root_ + "/a/varnek");
    std::filesystem::create_directories(root_ + "/b/.config/varnek");
    File("a/varnek/varnek.ini");
    File("b/.config/varnek/varnek.ini");
    char buf[260];
    const auto search = [&] {
        return DosSearchPath(kBoth, "DPATH", "varnek.ini", reinterpret_cast<PBYTE>(buf), sizeof buf) ==
                       NO_ERROR
                   ? std::string(buf)
                   : std::string("not found");
    };
    unsetenv("DPATH");
    setenv("XDG_CONFIG_HOME", (root_ + "/a").c_str(), 1);
    setenv("HOME", (root_ + "/b").c_str(), 1);
    // XDG_CONFIG_HOME wins while it is set, although the file under HOME exists too. Without it
    // the search uses .config under HOME.
    EXPECT_EQ(search(), root_ + "/a/varnek/varnek.ini");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(search(), root_ + "/b/.config/varnek/varnek.ini");
    setenv("DPATH", "", 1);
    EXPECT_EQ(search(), "not found");
    File("cwd/varnek.ini");
    unsetenv("DPATH");
    EXPECT_EQ(search(), root_ + "/cwd/varnek.ini") << "the current directory still comes first";
    setenv("HOME", savedHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

TEST_F(SearchPath, ThousandsOfEntries) {
    File("c/varnek.ini");
    std::string dpath;
    // Even without the root's length the list is nearly 49,000 characters long, so a fixed-size
    // copy of it would be cut before the one folder that matches. The separators alternate.
    for (int i = 0; i < 5000; ++i) dpath += root_ + "/none" + std::to_string(i) + (i % 2 ? ":" : ";");
    dpath += root_ + "/c";
    EXPECT_EQ(Search(kBoth, dpath), std::make_pair(USHORT(0), root_ + "/c/varnek.ini"));
}

TEST_F(SearchPath, ResultLongerThanTheBufferFails) {
    File("a/varnek.ini");
    const std::string want = root_ + "/a/varnek.ini";
    // The length counts the terminating zero: a path of 40 characters fits in 41 bytes and
    // overflows at 40.
    const auto exact = static_cast<USHORT>(want.size() + 1);
    EXPECT_EQ(Search(kBoth, root_ + "/a", exact), std::make_pair(USHORT(0), want));
    EXPECT_EQ(Search(kBoth, root_ + "/a", exact - 1).first, ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(Search(kBoth, root_ + "/a", 1).first, ERROR_BUFFER_OVERFLOW);
}

TEST_F(SearchPath, PathGivenDirectly) {
    File("b/varnek.ini");
    char buf[512];
    // With SEARCH_PATH the second argument is the list itself, not the name of a variable.
    const std::string path = root_ + "/a;" + root_ + "/b";
    ASSERT_EQ(
        DosSearchPath(SEARCH_PATH, path.c_str(), "varnek.ini", reinterpret_cast<PBYTE>(buf), sizeof buf),
        NO_ERROR);
    EXPECT_EQ(std::string(buf), root_ + "/b/varnek.ini");
}

}  // namespace
