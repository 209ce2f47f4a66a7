// Two Varnek windows on one desktop and one preference file, driven with
// real keys as a user drives them: B saves "Zwei" with Save As, A deletes a
// preference and saves on closing, in both orders.  Neither save drops the
// other's, each title stays right, and the Restore dialog offers the list
// the file holds now.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/desk.h"
#include "support/section_names.h"
#include "x_session.h"

namespace {

const std::vector<std::string> kSamples = {"Default",     "Night Work", "High Contrast",
                                           "Desert Sand", "Ocean Blue", "Forest Green"};

class TwoWindows : public xtest::XTest {
protected:
    TwoWindows() : XTest({"xdotool"}, true) {}

    // A, then B beside it on the same desk and file, each with its window.
    void StartBoth() {
        a = std::make_unique<xtest::Program>(server(), std::vector<std::string>{});
        windowA = xtest::VarnekWindow(server());
        ASSERT_FALSE(windowA.empty()) << a->Err();
        b = std::make_unique<xtest::Program>(*a, "varnek", std::vector<std::string>{});
        windowB = SecondWindow(windowA);
        ASSERT_FALSE(windowB.empty()) << b->Err();
    }
    // In `window`: Delete, the first name, OK; `dialogs` dialogs have run.
    void DeleteFirst(xtest::Program& run, const std::string& window, int dialogs) {
        Keys(window, "ctrl+d");
        ASSERT_TRUE(DialogUp(run, dialogs));
        Keys(window, "space Return");
        ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinDlgBox(") >= dialogs; }));
    }
    // F3, and Yes to "Save preference list changes?" once it asks.
    void CloseSaving(xtest::Program& run, const std::string& window) {
        Keys(window, "F3");
        ASSERT_TRUE(xtest::Eventually([&] {
            Keys(window, "y");
            return run.Wait(300) >= 0;
        }));
        EXPECT_EQ(run.Wait(0), 0) << run.Err();
        EXPECT_EQ(run.Err(), "") << "a merged save says nothing";
    }

    // The Varnek window that is not `other`, once it is mapped.
    std::string SecondWindow(const std::string& other) {
        std::string id;
        xtest::Eventually([&] {
            std::istringstream ids(server().Shell("xdotool search --onlyvisible --class Varnek"));
            for (std::string w; ids >> w;)
                if (w != other) id = w;
            return !id.empty();
        });
        return id;
    }
    // Keys typed into `window`, made active first as a click on it would.
    void Keys(const std::string& window, const std::string& keys) {
        server().Shell("xdotool windowactivate --sync " + window + " key --delay 40 " + keys);
    }
    void Type(const std::string& window, const std::string& text) {
        server().Shell("xdotool windowactivate --sync " + window + " type --delay 40 '" + text + "'");
    }
    std::string Title(const std::string& window) { return server().Shell("xdotool getwindowname " + window); }
    // Waits until a dialog of `run` has been placed (its WM_INITDLG is over).
    bool DialogUp(const xtest::Program& run, int placed) {
        return xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= placed; });
    }
    std::string File(const xtest::Program& run) { return support::ReadFile(run.Path("work/varnek.ini")); }

    std::unique_ptr<xtest::Program> a, b;
    std::string windowA, windowB;
};

std::vector<std::string> Without(std::vector<std::string> names, const std::string& gone) {
    std::erase(names, gone);
    return names;
}

// B saves first; A, which read the file before, then deletes and answers
// Yes on closing.
TEST_F(TwoWindows, ADeletionSavedAfterAnotherWindowsSaveAsKeepsIt) {
    StartBoth();
    if (HasFatalFailure()) return;

    Keys(windowB, "ctrl+a");
    ASSERT_TRUE(DialogUp(*b, 1));
    Type(windowB, "Zwei");
    Keys(windowB, "Return");
    ASSERT_TRUE(
        xtest::Eventually([&] { return support::SectionNames(File(*a)).size() == kSamples.size() + 1; }));
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowB) == "Varnek - Zwei"; })) << Title(windowB);

    // A's Restore offers what B saved: the last name is Zwei.
    Keys(windowA, "ctrl+r");
    ASSERT_TRUE(DialogUp(*a, 1));
    Keys(windowA, "End Return");
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowA) == "Varnek - Zwei"; })) << Title(windowA);

    // A deletes the first preference and saves it on closing.
    DeleteFirst(*a, windowA, 2);
    CloseSaving(*a, windowA);

    std::vector<std::string> expected = Without(kSamples, "Default");
    expected.push_back("Zwei");
    EXPECT_EQ(support::SectionNames(File(*b)), expected);
    EXPECT_EQ(Title(windowB), "Varnek - Zwei");
    ExitWithF3(*b);
}

// A deletes and saves first; B, which read the file before, then restores
// from its dialog (which no longer offers what A deleted) and saves "Zwei".
TEST_F(TwoWindows, ASaveAsAfterAnotherWindowsDeletionKeepsIt) {
    StartBoth();
    if (HasFatalFailure()) return;

    DeleteFirst(*a, windowA, 1);
    CloseSaving(*a, windowA);
    EXPECT_EQ(support::SectionNames(File(*b)), Without(kSamples, "Default"));

    // B's Restore opens on the file's present list: its first is Night Work.
    Keys(windowB, "ctrl+r");
    ASSERT_TRUE(DialogUp(*b, 1));
    Keys(windowB, "Home Return");
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowB) == "Varnek - Night Work"; })) << Title(windowB);

    Keys(windowB, "ctrl+a");
    ASSERT_TRUE(DialogUp(*b, 2));
    Type(windowB, "Zwei");  // over the current name, which the field offers selected
    Keys(windowB, "Return");
    std::vector<std::string> expected = Without(kSamples, "Default");
    expected.push_back("Zwei");
    EXPECT_TRUE(xtest::Eventually([&] { return support::SectionNames(File(*b)) == expected; }))
        << File(*b).size();
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowB) == "Varnek - Zwei"; })) << Title(windowB);
    EXPECT_EQ(b->Err(), "");
    ExitWithF3(*b);
}

}  // namespace
