// The Control Panel's Save with a profile that cannot be written (a full
// disk through a file-size limit, a folder only root may write), and its
// Apply with a session that cannot take the change: the box in its own
// window names the file, stderr says it too, the file is whole as it was,
// and the edits stay marked for another try.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "scene.h"

namespace reliability {
namespace {

// Three edits: the desktop background, the border width, the beep.
const std::string kEdits = "key alt+p\nkey right\nkey alt+w\nkey right\nkey right\nkey alt+b\n";
const std::string kEditAndSave = kEdits + "key alt+s\n";
const std::string kOldProfile = "[PM_Colors]\nButtonDark=1 2 3\n";

std::vector<std::string> Limited(int bytes) {
    return {"/usr/bin/prlimit", "--fsize=" + std::to_string(bytes) + ":" + std::to_string(bytes), "--"};
}

void ProfileOnlyRootMayWrite(Scene& s) {
    std::filesystem::create_directories(s.Path("etc"));
    chmod(s.Path("etc").c_str(), 0755);
    s.Write("etc/os2.ini", kOldProfile);
    chmod(s.Path("etc/os2.ini").c_str(), 0644);
    s.env["USER_INI"] = s.Path("etc/os2.ini");
    s.SessionForNobody();
    s.asNobody = true;
}

struct StoreCase {
    const char* name;
    std::function<void(Scene&)> prepare;  // makes the file that cannot be written
    std::vector<std::string> prefix;
    std::string keys;
    const char* file;   // in the scene
    const char* what;   // how the box names it
    const char* retry;  // the button the box says to choose again
    bool applied;       // the live settings hold the edits
};

const StoreCase kCases[] = {
    // The profile's update reserves its room first, which the limit refuses;
    // the session store's small one fits.
    {"Save, a full disk", [](Scene& s) { s.Write("os2.ini", kOldProfile); }, Limited(16384), kEditAndSave,
     "os2.ini", "The user profile ", "Save", true},
    {"Save, a folder only root may write",
     ProfileOnlyRootMayWrite,
     {},
     kEditAndSave,
     "etc/os2.ini",
     "The user profile ",
     "Save",
     true},
    // Another user's session, which may not be written.
    {"Apply, a session of another user",
     [](Scene& s) { s.asNobody = true; },
     {},
     kEdits + "key alt+a\n",
     "session/settings",
     "The desktop session ",
     "Apply",
     false},
};

TEST(ControlPanelStore, AFileThatCannotBeWrittenIsNamedInABoxAndTheEditsStay) {
    for (const StoreCase& c : kCases) {
        Scene s;
        c.prepare(s);
        s.Pmdesk("show");
        const std::string before = s.Read(c.file), live = s.Pmdesk("show").out;
        s.TraceTo();
        // The box dismissed; Esc then asks about the edits still there: No.
        const support::Ran run =
            s.Run({VARNEK_BIN_DIR "/pmcontrol"}, c.keys + "key enter\nkey esc\nkey n\n", c.prefix);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        EXPECT_NE(run.err.find("pmcontrol: the "), std::string::npos) << c.name << run.err;
        const std::vector<std::string> boxes = s.Boxes();
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        EXPECT_NE(boxes[0].find(std::string("\"") + c.what + s.Path(c.file) + " "), std::string::npos)
            << c.name << boxes[0];
        EXPECT_NE(boxes[0].find(std::string(".\\x0A\\x0AYour edits are kept: choose ") + c.retry +
                                " again when it can be written.\", \"Control Panel Error\""),
                  std::string::npos)
            << c.name << boxes[0];
        EXPECT_NE(boxes[1].find("\"Apply the changes?\""), std::string::npos) << c.name << boxes[1];
        EXPECT_EQ(s.Read(c.file), before) << c.name;
        const std::string after = s.Pmdesk("show").out;
        EXPECT_EQ(after.find("SYSCLR -24 255 0 0\n") != std::string::npos, c.applied) << c.name;
        EXPECT_EQ(after == live, !c.applied) << c.name;
    }
}

// Ended by a signal after such a Save, the Control Panel says its edits
// were not saved (they were applied).
TEST(ControlPanelStore, EndedAfterAFailedSaveItSaysTheEditsWereNotSaved) {
    Scene s;
    ProfileOnlyRootMayWrite(s);
    s.Pmdesk("show");
    // Renames: the session's at Save's Apply, then the screenshot's.
    const support::Ran run = s.Run(
        {VARNEK_BIN_DIR "/pmcontrol"},
        kEditAndSave + "key enter\nscreenshot " + s.Path("log/shot.png") + "\nwait 10\nwait 10\nwait 10\n",
        SignalAt("rename,renameat,renameat2", 2, "TERM"));
    EXPECT_EQ(run.exitCode, 128 + 15) << run.err;
    EXPECT_NE(run.err.find("\npmcontrol: ended by SIGTERM; 3 edited settings were not saved\n"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace reliability
