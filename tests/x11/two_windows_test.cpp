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
#include "x_session.h"

namespace {

const std::vector<std::string> kSamples = {"Default",     "Night Work", "High Contrast",
                                           "Desert Sand", "Ocean Blue", "Forest Green"};

std::vector<std::string> Headers(const std::string& file) {
    std::vector<std::string> names;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2 && line.front() == '[') names.push_back(line.substr(1, line.size() - 3));
    return names;
}

class TwoWindows : public xtest::XTest {
protected:
    TwoWindows() : XTest({"xdotool"}, true) {}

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
};

std::vector<std::string> Without(std::vector<std::string> names, const std::string& gone) {
    std::erase(names, gone);
    return names;
}

// B saves first; A, which read the file before, then deletes and answers
// Yes on closing.
TEST_F(TwoWindows, ADeletionSavedAfterAnotherWindowsSaveAsKeepsIt) {
    xtest::Program a(server(), {});
    const std::string windowA = xtest::VarnekWindow(server());
    ASSERT_FALSE(windowA.empty()) << a.Err();
    xtest::Program b(a, "varnek", {});
    const std::string windowB = SecondWindow(windowA);
    ASSERT_FALSE(windowB.empty()) << b.Err();

    Keys(windowB, "ctrl+a");
    ASSERT_TRUE(DialogUp(b, 1));
    Type(windowB, "Zwei");
    Keys(windowB, "Return");
    ASSERT_TRUE(xtest::Eventually([&] { return Headers(File(a)).size() == kSamples.size() + 1; }));
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowB) == "Varnek - Zwei"; })) << Title(windowB);

    // A's Restore offers what B saved: the last name is Zwei.
    Keys(windowA, "ctrl+r");
    ASSERT_TRUE(DialogUp(a, 1));
    Keys(windowA, "End Return");
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowA) == "Varnek - Zwei"; })) << Title(windowA);

    // A deletes the first preference and saves it on closing.
    Keys(windowA, "ctrl+d");
    ASSERT_TRUE(DialogUp(a, 2));
    Keys(windowA, "space Return");
    ASSERT_TRUE(xtest::Eventually([&] { return a.Count("WinDlgBox(") >= 2; }));
    Keys(windowA, "F3");
    ASSERT_TRUE(xtest::Eventually([&] {
        Keys(windowA, "y");
        return a.Wait(300) >= 0;
    }));
    EXPECT_EQ(a.Wait(0), 0) << a.Err();
    EXPECT_EQ(a.Err(), "") << "a merged save says nothing";

    std::vector<std::string> expected = Without(kSamples, "Default");
    expected.push_back("Zwei");
    EXPECT_EQ(Headers(File(b)), expected);
    EXPECT_EQ(Title(windowB), "Varnek - Zwei");
    ExitWithF3(b);
}

// A deletes and saves first; B, which read the file before, then restores
// from its dialog (which no longer offers what A deleted) and saves "Zwei".
TEST_F(TwoWindows, ASaveAsAfterAnotherWindowsDeletionKeepsIt) {
    xtest::Program a(server(), {});
    const std::string windowA = xtest::VarnekWindow(server());
    ASSERT_FALSE(windowA.empty()) << a.Err();
    xtest::Program b(a, "varnek", {});
    const std::string windowB = SecondWindow(windowA);
    ASSERT_FALSE(windowB.empty()) << b.Err();

    Keys(windowA, "ctrl+d");
    ASSERT_TRUE(DialogUp(a, 1));
    Keys(windowA, "space Return");
    ASSERT_TRUE(xtest::Eventually([&] { return a.Count("WinDlgBox(") >= 1; }));
    Keys(windowA, "F3");
    ASSERT_TRUE(xtest::Eventually([&] {
        Keys(windowA, "y");
        return a.Wait(300) >= 0;
    }));
    EXPECT_EQ(a.Wait(0), 0) << a.Err();
    EXPECT_EQ(Headers(File(b)), Without(kSamples, "Default"));

    // B's Restore opens on the file's present list: its first is Night Work.
    Keys(windowB, "ctrl+r");
    ASSERT_TRUE(DialogUp(b, 1));
    Keys(windowB, "Home Return");
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowB) == "Varnek - Night Work"; })) << Title(windowB);

    Keys(windowB, "ctrl+a");
    ASSERT_TRUE(DialogUp(b, 2));
    Type(windowB, "Zwei");  // over the current name, which the field offers selected
    Keys(windowB, "Return");
    std::vector<std::string> expected = Without(kSamples, "Default");
    expected.push_back("Zwei");
    EXPECT_TRUE(xtest::Eventually([&] { return Headers(File(b)) == expected; })) << File(b).size();
    EXPECT_TRUE(xtest::Eventually([&] { return Title(windowB) == "Varnek - Zwei"; })) << Title(windowB);
    EXPECT_EQ(b.Err(), "");
    ExitWithF3(b);
}

}  // namespace
