// The resources bound into the program, read back from the stand-in's
// table and compared with the menu, accelerator and dialog designs.
#include <gtest/gtest.h>

#include <ostream>

#include "pm.h"
#include "resource_ids.h"
#include "resources/resources.h"
#include "support/resource_reader.h"

namespace {
using apptest::MenuItem;
using apptest::Reader;
using apptest::Window;

// Decodes the menu, accelerator table, pointer and dialog templates bound into the program and
// compares them field by field with expected values written out here. Each test fetches its
// resource by type and id through this function, which throws when there is none, so a missing
// resource fails the test before anything is decoded. The reader moves forward through the bytes,
// so the order of the reads is itself the layout under test. Checking for the end afterwards shows
// that no bytes are left over.
Reader Bound(USHORT type, USHORT id) {
    const pm::resources::Entry* e = pm::resources::Find(type, id);
    if (!e) throw std::runtime_error("resource not bound");
    return Reader(e->data, e->size);
}

struct ItemCase {
    std::uint16_t style, attribute;
    std::int16_t id;
    const char* text;
};

// Compares one level of a menu. Submenus are not followed, so the caller passes each one in
// separately. The sizes are compared first because the loop uses one index for both lists.
void ExpectItems(const std::vector<MenuItem>& items, const std::vector<ItemCase>& expected) {
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(items[i].style, expected[i].style);
        EXPECT_EQ(items[i].attribute, expected[i].attribute);
        EXPECT_EQ(items[i].id, expected[i].id);
        EXPECT_EQ(items[i].text, expected[i].text);
    }
}

TEST(Resources, MenuHasTheTwoPullDownsInOrder) {
    Reader r = Bound(RT_MENU, ID_VARNEK);
    auto bar = apptest::ReadMenu(r);
    EXPECT_TRUE(r.AtEnd());
    ExpectItems(bar,
                {{MIS_TEXT | MIS_SUBMENU, 0, 256, "~Preference"}, {MIS_TEXT | MIS_SUBMENU, 0, 512, "~Help"}});
    // Ids are read as signed 16-bit numbers, and SC_CLOSE lies above 32767, so the expected value
    // needs the cast to match. MIS_SYSCOMMAND makes Exit arrive as a system command, like closing
    // from the system menu. The separator carries the id -1 and is disabled.
    ExpectItems(bar[0].submenu, {{MIS_TEXT, 0, 257, "~Restore...\tCtrl+R"},
                                 {MIS_TEXT, 0, 258, "~Undo Restore\tAlt+Bksp"},
                                 {MIS_TEXT, 0, 259, "~Save\tCtrl+S"},
                                 {MIS_TEXT, 0, 260, "Save ~As...\tCtrl+A"},
                                 {MIS_TEXT, 0, 261, "~Delete...\tCtrl+D"},
                                 {MIS_SEPARATOR, MIA_DISABLED, -1, ""},
                                 {MIS_TEXT | MIS_SYSCOMMAND, 0, (std::int16_t)SC_CLOSE, "E~xit\tF3"}});
    ExpectItems(bar[1].submenu, {{MIS_TEXT | MIS_HELP, 0, 513, "Varnek ~Help..."},
                                 {MIS_SEPARATOR, MIA_DISABLED, -1, ""},
                                 {MIS_TEXT, 0, 514, "~About Varnek..."}});
}

TEST(Resources, AcceleratorsInOrder) {
    Reader r = Bound(RT_ACCELTABLE, ID_VARNEK);
    // The table starts with its entry count and code page, followed by three 16-bit values for
    // each entry. A count other than 6 would put the loop below out of step with the data, so it
    // ends the test.
    ASSERT_EQ(r.U16(), 6);
    EXPECT_EQ(r.U16(), 850);
    // The commands are the ids of the menu items that print these keys: 'r' goes with 257, whose
    // text ends in Ctrl+R, and F3 with SC_CLOSE, like Exit. Letters are given in lower case.
    const ACCEL expected[] = {{0x0011, 'r', 257}, {0x0022, VK_BACKSPACE, 258}, {0x0011, 's', 259},
                              {0x0011, 'a', 260}, {0x0011, 'd', 261},          {0x0102, VK_F3, SC_CLOSE}};
    for (const ACCEL& a : expected) {
        SCOPED_TRACE(a.cmd);
        EXPECT_EQ(r.U16(), a.fs);
        EXPECT_EQ(r.U16(), a.key);
        EXPECT_EQ(r.U16(), a.cmd);
    }
    EXPECT_TRUE(r.AtEnd());
}

TEST(Resources, IconIsThirtyTwoSquareWithCentreHotspot) {
    Reader r = Bound(RT_POINTER, ID_VARNEK);
    EXPECT_EQ(r.U16(), 32);
    EXPECT_EQ(r.U16(), 32);
    EXPECT_EQ(r.U16(), 16);
    EXPECT_EQ(r.U16(), 16);
    std::size_t masks = 0;
    // Only the number of bytes is checked here, not the picture.
    while (!r.AtEnd()) {
        r.Byte();
        ++masks;
    }
    // Two masks of one bit per pixel: 32 * 32 / 8 is 128 bytes each, 256 together.
    EXPECT_EQ(masks, 2u * 32 * 32 / 8);
}

struct ControlCase {
    const char* className;
    const char* text;
    // -1 marks text that needs no id of its own. The program addresses the other controls by
    // theirs.
    std::int16_t id;
    std::uint32_t style;
    std::int16_t x, y, cx, cy;
};

// The id serves twice: it finds the template, and it must also be the id of the dialog window
// inside it.
struct DialogCase {
    USHORT id;
    std::int16_t x, y, cx, cy;
    std::vector<ControlCase> controls;
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << "dialog " << c.id; }

// Styles shared by several rows. centred is caption with 0x100 added, and defaultPush is push with
// 0x400 added.
const std::uint32_t caption = 0x80010001, centred = 0x80010101, push = 0x80030000, defaultPush = 0x80030400;

class DialogTemplate : public testing::TestWithParam<DialogCase> {};

// The template is one frame with a single level of controls. What all the dialogs share (class,
// style, code page, empty title) is written in the body, and what differs comes from the case.
TEST_P(DialogTemplate, MatchesTheDesign) {
    const DialogCase& d = GetParam();
    Reader r = Bound(RT_DIALOG, d.id);
    Window w = apptest::ReadWindow(r);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(w.className, "#1");
    EXPECT_EQ(w.text, "");
    EXPECT_EQ(w.style, 0x14000090u);
    EXPECT_EQ(w.createFlags, 0u);
    EXPECT_EQ(w.codePage, 850);
    EXPECT_EQ(w.id, (std::int16_t)d.id);
    // Compared as one vector, so a failure prints the whole rectangle and not a single number.
    EXPECT_EQ(std::vector<int>({w.x, w.y, w.cx, w.cy}), std::vector<int>({d.x, d.y, d.cx, d.cy}));
    // A fatal check, since the loop takes both lists by the same index. The order of the controls
    // counts as well as their number.
    ASSERT_EQ(w.children.size(), d.controls.size());
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        const Window& c = w.children[i];
        const ControlCase& e = d.controls[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(c.className, e.className);
        EXPECT_EQ(c.text, e.text);
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.style, e.style);
        EXPECT_EQ(std::vector<int>({c.x, c.y, c.cx, c.cy}), std::vector<int>({e.x, e.y, e.cx, e.cy}));
        EXPECT_EQ(c.codePage, 850);
        EXPECT_TRUE(c.children.empty());
    }
}

// Positions are measured from the lower left corner, as Presentation Manager does: in dialog 256,
// which is 117 high, the caption sits at 106 and the buttons at 4. Ids 1 and 2 are DID_OK and
// DID_CANCEL, and the other control ids follow on from their dialog's, such as 257 to 259 in 256.
// The list in 768 has the lowest style bit set and the one in 256 has not: that bit allows several
// items to be selected.
INSTANTIATE_TEST_SUITE_P(
    Varnek, DialogTemplate,
    testing::Values(DialogCase{256,
                               60,
                               10,
                               209,
                               117,
                               {{"#5", "Restore Preference", -1, caption, 8, 106, 194, 8},
                                {"#7", "", 257, 0x80020000, 8, 38, 194, 64},
                                {"#3", "Make this preference permanent", 258, 0x80030002, 8, 22, 194, 10},
                                {"#3", "OK", 1, defaultPush, 8, 4, 38, 12},
                                {"#3", "Cancel", 2, push, 56, 4, 38, 12},
                                {"#3", "Original Preference", 259, push, 104, 4, 98, 12}}},
                    DialogCase{512,
                               59,
                               81,
                               209,
                               50,
                               {{"#5", "Save Preference as", -1, caption, 8, 38, 191, 8},
                                {"#6", "", 513, 0x8002000C, 10, 25, 190, 8},
                                {"#3", "OK", 1, defaultPush, 8, 4, 38, 12},
                                {"#3", "Cancel", 2, push, 56, 4, 38, 12}}},
                    DialogCase{768,
                               59,
                               11,
                               210,
                               102,
                               {{"#5", "Delete Preferences", -1, caption, 8, 91, 194, 8},
                                {"#7", "", 769, 0x80020001, 8, 23, 194, 64},
                                {"#3", "OK", 1, defaultPush, 8, 4, 38, 12},
                                {"#3", "Cancel", 2, push, 56, 4, 38, 12}}},
                    DialogCase{1024,
                               60,
                               10,
                               200,
                               117,
                               {{"#5", "#1", -1, 0x80000003, 12, 92, 2, 2},
                                {"#5", "Varnek 1.00", -1, centred, 55, 97, 90, 8},
                                {"#5", "Save and restore Presentation", -1, centred, 5, 76, 190, 8},
                                {"#5", "Manager preferences", -1, centred, 5, 68, 190, 8},
                                {"#5", "Varnek project", -1, centred, 5, 52, 190, 8},
                                {"#5", "Report problems in the", -1, centred, 5, 40, 190, 8},
                                {"#5", "project's issue tracker", -1, centred, 5, 32, 190, 8},
                                {"#5", "with the steps that show them", -1, centred, 5, 24, 190, 8},
                                {"#3", "OK", 1, defaultPush, 81, 4, 38, 12}}}),
    [](const testing::TestParamInfo<DialogCase>& info) { return "Dialog" + std::to_string(info.param.id); });

}  // namespace
