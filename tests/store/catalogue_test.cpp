/*
 * Checks the settings catalogue, the key lookup over it and the built-in default record. The
 * catalogue holds the colour rows first and the value rows after them; a row's kind and slot say
 * where a record stores the setting, so a default is reached from key to row to slot. The last
 * test compares rows and defaults with the desktop's own table, row by row.
 */
#include <gtest/gtest.h>

#include <string>

#include "preferences.h"

TEST(FindSetting, FindsEachKeyAtItsRow) {
    for (SHORT row = 0; row < SETTING_COUNT; ++row)
        EXPECT_EQ(FindSetting(SettingsCatalogue[row].key), row) << SettingsCatalogue[row].key;
}

// Case, surrounding blanks, a missing last letter and an extra one each make a key unknown, and
// unknown keys give -1. Row 32 is the first value row and row 37 the last.
TEST(FindSetting, ComparesExactly) {
    struct Case {
        const char* key;
        SHORT row;
    } cases[] = {
        {"BorderWidth", 32},
        {"borderwidth", -1},
        {"BORDERWIDTH", -1},
        {"Menu ", -1},
        {" Menu", -1},
        {"Menu", 20},
        {"", -1},
        {"TaskListMouseAccess", 37},
        {"HelpHilit", -1},
        {"HelpHiliteX", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(FindSetting(c.key), c.row) << '"' << c.key << '"';
}

// The bridge relies on colour slots being consecutive PM indices.
TEST(SettingsCatalogue, ColoursRunFromButtonLightAndValuesFollow) {
    for (SHORT row = 0; row < COLOUR_COUNT; ++row) {
        EXPECT_EQ(SettingsCatalogue[row].kind, SETTING_COLOR);
        EXPECT_EQ(SettingsCatalogue[row].slot, row);
        EXPECT_EQ(SettingsCatalogue[row].id, SYSCLR_BUTTONLIGHT + row);
    }
    // The border height is absent because it has no row of its own; it follows the width.
    const LONG valueIds[VALUE_COUNT] = {SV_CXSIZEBORDER, SV_ALARM,      SV_CURSORRATE,
                                        SV_DBLCLKTIME,   SV_SWAPBUTTON, SV_TASKLISTMOUSEACCESS};
    for (SHORT slot = 0; slot < VALUE_COUNT; ++slot) {
        // Value slots start again at 0, so row 32 has slot 0 and row 37 has slot 5.
        const SettingEntry& entry = SettingsCatalogue[COLOUR_COUNT + slot];
        EXPECT_EQ(entry.kind, SETTING_VALUE);
        EXPECT_EQ(entry.slot, slot);
        EXPECT_EQ(entry.id, valueIds[slot]);
    }
}

TEST(DefaultPreference, HoldsTheBuiltInDefaultsAndNoName) {
    EXPECT_EQ(DefaultPreference.colours[SettingsCatalogue[FindSetting("ActiveBorder")].slot], 0xFFFF00);
    EXPECT_EQ(DefaultPreference.colours[SettingsCatalogue[FindSetting("HelpText")].slot], 0x00007F);
    EXPECT_EQ(DefaultPreference.values[SettingsCatalogue[FindSetting("CursorBlinkRate")].slot], 700);
    EXPECT_EQ(DefaultPreference.values[SettingsCatalogue[FindSetting("TaskListMouseAccess")].slot], 116);
    for (CHAR c : DefaultPreference.name) EXPECT_EQ(c, '\0');
    // The top byte must be clear, so a default colour is a plain 24-bit RGB number.
    for (LONG colour : DefaultPreference.colours) EXPECT_EQ(colour & 0xFF000000, 0);
}

// The program's defaults are the desktop's own: a restore of the defaults
// gives what a system start gives.
TEST(DefaultPreference, IsTheDesktopsBuiltInDefaultKeyByKey) {
    for (USHORT row = 0; row < CSETTINGS; ++row) {
        SETTINGKEY key{};
        ASSERT_TRUE(PmQuerySettingKey(row, &key)) << row;
        SCOPED_TRACE(key.szKey);
        const SHORT ours = FindSetting(key.szKey);
        // Being fatal, this also keeps a -1 from being used as an index just below.
        ASSERT_EQ(ours, static_cast<SHORT>(row));
        const SettingEntry& entry = SettingsCatalogue[ours];
        EXPECT_EQ(entry.kind == SETTING_COLOR, key.fsKind == SETTING_COLOR);
        EXPECT_EQ(entry.id, key.lIndex);
        const LONG value = entry.kind == SETTING_COLOR ? DefaultPreference.colours[entry.slot]
                                                       : DefaultPreference.values[entry.slot];
        EXPECT_EQ(value, key.lDefault);
    }
    // Asking one row past the end proves that CSETTINGS covers the desktop's whole table; a key
    // added there would otherwise go unnoticed.
    SETTINGKEY past{};
    EXPECT_FALSE(PmQuerySettingKey(CSETTINGS, &past));
}
