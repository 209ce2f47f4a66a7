// The built-in class table: every row registered under its name, each
// message named once (the trace would otherwise show one control's name
// for another's message), and the dialog code answered per window class.
#include "window/class_table.h"
#include <map>
#include <string>
#include "desk.h"
#include "pm_dialog.h"
#include "window/core.h"

namespace {

using pm::win::BuiltInClass;
using pm::win::BuiltInClasses;

class ClassTable : public desk::DeskTest {};

// The table is walked by reference and the lookup result compared by address, so finding a copy or
// another row with the same name would fail.
TEST_F(ClassTable, EveryRowIsRegisteredUnderItsName) {
    ASSERT_FALSE(BuiltInClasses().empty());
    for (const BuiltInClass& c : BuiltInClasses()) {
        SCOPED_TRACE(c.name);
        HWND w = WinCreateWindow(HWND_DESKTOP, c.name, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
        ASSERT_NE(w, 0u);
        char name[32] = {};
        WinQueryClassName(w, sizeof name, name);
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(pm::win::BuiltInClassNamed(name), &c);
        WinDestroyWindow(w);
    }
    // SetUp registers "Rec" too, but as a test class, so a lookup among the built-ins has to miss
    // it.
    EXPECT_EQ(pm::win::BuiltInClassNamed("Rec"), nullptr);
}

TEST_F(ClassTable, EachMessageIsNamedOnceAndTracedByItsRowsName) {
    std::map<USHORT, std::string> seen;
    for (const BuiltInClass& c : BuiltInClasses()) {
        for (const pm::win::NamedMessage& m : c.messages) {
            SCOPED_TRACE(m.name);
            // For a number already seen, emplace keeps the earlier name and gives false, so the
            // failure text can print the name that took the number first.
            EXPECT_TRUE(seen.emplace(m.msg, m.name).second) << "also " << seen[m.msg];
            // Numbers from WM_USER up belong to programs, so a built-in message there could clash
            // with one of theirs.
            EXPECT_LT(m.msg, WM_USER);
            EXPECT_EQ(pm::win::MessageName(m.msg), m.name);
        }
    }
    EXPECT_EQ(pm::win::MessageName(WM_PAINT), "WM_PAINT");
    EXPECT_EQ(pm::win::MessageName(BM_CLICK), "BM_CLICK");
    // The second argument picks mp1 or mp2. How it prints depends on the message: a text pointer
    // is quoted, a null one reads NULL, a number is plain.
    EXPECT_EQ(pm::win::ParamText(LM_INSERTITEM, 2, MPFROMP("two")), "\"two\"");
    EXPECT_EQ(pm::win::ParamText(LM_QUERYITEMTEXT, 2, MPVOID), "NULL");
    EXPECT_EQ(pm::win::ParamText(LM_QUERYITEMTEXT, 1, MPFROMLONG(3)), "3");
}

TEST_F(ClassTable, DialogCodesFollowTheWindowsClass) {
    struct Case {
        PCSZ className;
        ULONG code;
    };
    const Case cases[] = {
        {WC_BUTTON, pm::win::kDialogButton}, {WC_ENTRYFIELD, pm::win::kDialogEntryField},
        {WC_STATIC, pm::win::kDialogStatic}, {WC_LISTBOX, pm::win::kDialogNone},
        {"Rec", pm::win::kDialogNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        HWND w =
            WinCreateWindow(HWND_DESKTOP, c.className, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
        ASSERT_NE(w, 0u);
        EXPECT_EQ(pm::win::DialogCodeOf(w), c.code);
        WinDestroyWindow(w);
    }
    // A null handle has to give the plain answer, not an error.
    EXPECT_EQ(pm::win::DialogCodeOf(0), pm::win::kDialogNone);
}

}  // namespace
