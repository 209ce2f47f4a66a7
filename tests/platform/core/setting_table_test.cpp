// The desktop's settings table, as programs read it through
// PmQuerySettingKey and as the stand-in's own lists derive from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pm.h"
#include "settings/system_keys.h"

namespace {

// Fetches one row of the public table. The struct is zeroed first, so a failed query leaves empty
// fields and not stray bytes, and the failure is reported with its row number. It must be EXPECT
// here, since ASSERT cannot be used in a function that returns a value.
SETTINGKEY Row(USHORT row) {
    SETTINGKEY key{};
    EXPECT_TRUE(PmQuerySettingKey(row, &key)) << row;
    return key;
}

TEST(SettingTable, PublicRowsCarryEverythingOfASetting) {
    // The colour cases are the first and last row of each version's block: 0 and 14 for 0x0A14, 15
    // and 31 for 0x0A0A. The value rows 32 to 37 are all listed. The version keeps major and minor
    // in one byte each, so 0x0A14 is 10.20.
    struct Case {
        USHORT row;
        std::string key;
        SHORT kind;
        LONG index, defaultValue, minimum, maximum;
        USHORT since;
    } cases[] = {
        {0, "ButtonLight", SETTING_COLOR, SYSCLR_BUTTONLIGHT, 0xFFFFFF, 0, 0xFFFFFF, 0x0A14},
        {14, "OutputText", SETTING_COLOR, SYSCLR_OUTPUTTEXT, 0x000000, 0, 0xFFFFFF, 0x0A14},
        {15, "WindowStaticText", SETTING_COLOR, SYSCLR_WINDOWSTATICTEXT, 0x000080, 0, 0xFFFFFF, 0x0A0A},
        {31, "HelpHilite", SETTING_COLOR, SYSCLR_HELPHILITE, 0x007F7F, 0, 0xFFFFFF, 0x0A0A},
        {32, "BorderWidth", SETTING_VALUE, SV_CXSIZEBORDER, 4, 1, 16, 0x0A0A},
        {33, "Beep", SETTING_VALUE, SV_ALARM, 1, 0, 1, 0x0A0A},
        {34, "CursorBlinkRate", SETTING_VALUE, SV_CURSORRATE, 700, 0, 5000, 0x0A0A},
        {35, "DoubleClickSpeed", SETTING_VALUE, SV_DBLCLKTIME, 500, 100, 5000, 0x0A0A},
        {36, "SwapMouseButtons", SETTING_VALUE, SV_SWAPBUTTON, 0, 0, 1, 0x0A0A},
        {37, "TaskListMouseAccess", SETTING_VALUE, SV_TASKLISTMOUSEACCESS, WM_BUTTON2DOWN, WM_BUTTON1DOWN,
         WM_BUTTON2DBLCLK, 0x0A14},
    };
    for (const Case& c : cases) {
        const SETTINGKEY key = Row(c.row);
        // The expected key is a std::string, so this compares characters and not addresses.
        EXPECT_EQ(key.szKey, c.key) << c.row;
        EXPECT_EQ(key.fsKind, c.kind) << c.key;
        EXPECT_EQ(key.lIndex, c.index) << c.key;
        EXPECT_EQ(key.lDefault, c.defaultValue) << c.key;
        EXPECT_EQ(key.lMinimum, c.minimum) << c.key;
        EXPECT_EQ(key.lMaximum, c.maximum) << c.key;
        EXPECT_EQ(key.usSince, c.since) << c.key;
    }
}

// Version 10.10 has the colours from WindowStaticText on and the first five
// values; 10.20 brought the rest.
TEST(SettingTable, TheFirstVersionHasTheSmallSet) {
    // Filled in row order, which is what lets the checks below find rows by position.
    std::vector<std::string> older;
    for (USHORT row = 0; row < CSETTINGS; ++row) {
        const SETTINGKEY key = Row(row);
        EXPECT_TRUE(key.usSince == 0x0A0A || key.usSince == 0x0A14) << key.szKey;
        if (key.usSince == 0x0A0A) older.push_back(key.szKey);
    }
    // Rows 15 to 31 are the 17 colours and rows 32 to 36 the five values; row 37 is from 10.20.
    // ASSERT, because the lines below index the vector. Position 16 is row 31, the last colour.
    ASSERT_EQ(older.size(), 17u + 5u);
    EXPECT_EQ(older.front(), "WindowStaticText");
    EXPECT_EQ(older[16], "HelpHilite");
    EXPECT_EQ(older.back(), "SwapMouseButtons");
}

// The system values the session shares follow from the value rows: each
// row's index and BorderWidth's second border, in index order, with the
// rows' defaults.
TEST(SettingTable, TheLiveValuesAreTheValueRowsInIndexOrder) {
    namespace settings = pm::settings;
    const std::vector<SHORT> indices(settings::kLiveIndices.begin(), settings::kLiveIndices.end());
    // Seven indices come from six rows, because BorderWidth gives both SV_CXSIZEBORDER and
    // SV_CYSIZEBORDER.
    EXPECT_EQ(indices, (std::vector<SHORT>{SV_SWAPBUTTON, SV_DBLCLKTIME, SV_CXSIZEBORDER, SV_CYSIZEBORDER,
                                           SV_ALARM, SV_CURSORRATE, SV_TASKLISTMOUSEACCESS}));
    const std::vector<LONG> defaults(settings::kLiveDefaults.begin(), settings::kLiveDefaults.end());
    // Runs parallel to the indices above: BorderWidth's default 4 stands twice, once for each
    // border.
    EXPECT_EQ(defaults, (std::vector<LONG>{0, 500, 4, 4, 1, 700, WM_BUTTON2DOWN}));
    ASSERT_EQ(settings::kValueKeys.size(), 6u);
    EXPECT_EQ(settings::kValueKeys[0].alsoIndex, SV_CYSIZEBORDER);
    // Colour indices are negative, so adding 41 turns one into a position counted from 0.
    EXPECT_EQ(settings::kColourKeys[SYSCLR_HELPHILITE + 41].key, "HelpHilite");
}

}  // namespace
