/*
 * Runs capture, apply and permanent write on preference records and checks the results in the
 * trace of system calls, in the desktop's live values and in the profile. The fixture keeps the
 * captured desktop in slot 0 and a record with different values in slot 1, so a setting wrongly
 * touched or skipped shows up. appState.extendedSettings chooses between the full and the smaller
 * set and must be set before the call it is to affect. Failing system calls are tested in child
 * processes that get PM_FAIL through their environment.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bridge.h"
#include "listfixture.h"
#include "preferences.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

namespace {

// The order in which ApplyPreference must set the values. The border height comes straight after
// the width, and the mouse access value is last because the smaller set leaves it out: a test
// expecting six values takes the first six entries.
const SHORT kValueOrder[] = {SV_CXSIZEBORDER, SV_CYSIZEBORDER,       SV_ALARM, SV_CURSORRATE, SV_DBLCLKTIME,
                             SV_SWAPBUTTON,   SV_TASKLISTMOUSEACCESS};

// Only the low 24 bits count, zero-padded to six digits to match the trace's text: 0x12FF8000
// gives "0xFF8000".
std::string Hex(LONG colour) {
    char text[16];
    snprintf(text, sizeof text, "0x%06X", (unsigned)colour & 0xFFFFFFu);
    return text;
}

// A record unlike the defaults and the live settings in every field.
PreferenceRecord Distinct(const char* name) {
    PreferenceRecord record = DefaultPreference;
    // The byte steps 7, 5 and 3 never carry into the next byte: slot 0 is 0x102030, slot 1 is
    // 0x172533 and slot 31 is 0xE9BB8D. No two slots share a colour, so a table shifted by one
    // slot cannot pass.
    for (int slot = 0; slot < COLOUR_COUNT; ++slot)
        record.colours[slot] = (LONG)((slot * 0x070503 + 0x102030) & 0xFFFFFF);
    const LONG values[VALUE_COUNT] = {3, 0, 400, 350, 1, 120};
    for (int slot = 0; slot < VALUE_COUNT; ++slot) record.values[slot] = values[slot];
    snprintf(record.name, NAME_SIZE, "%s", name);
    return record;
}

// The value the record gives a system-value index.
LONG RecordValue(const PreferenceRecord& record, SHORT id) {
    // The catalogue has no row for the border height; one stored width serves both borders.
    if (id == SV_CYSIZEBORDER) id = SV_CXSIZEBORDER;
    for (const SettingEntry& entry : SettingsCatalogue)
        if (entry.kind == SETTING_VALUE && entry.id == id) return record.values[entry.slot];
    // An ASSERT cannot be used in a function that returns a value, so an unknown id is recorded as
    // a failure and 0 is returned.
    ADD_FAILURE() << "no value " << id;
    return 0;
}

std::string ProfileEntry(const char* app, const char* key) {
    char text[64] = "";
    // The default text tells a key that was never written from one written with an empty text.
    WinQueryProfileString(appState.anchorBlock, app, key, "(none)", text, sizeof text);
    return text;
}

class BridgeTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        InitializeWindows();
        // Slot 0 must hold the desktop before any test applies slot 1, since TearDown restores
        // from it.
        CapturePreference(0);
        AddNamed("Test");
        preferenceList.records[1] = Distinct("Test");
    }
    void TearDown() override {
        // Leave the desktop as this test found it.
        appState.extendedSettings = 1;
        // ApplyPreference covers only the set the flag selects, so the flag is raised first. After
        // a test that ended with 0, colour slots 0 to 14 and the mouse access value would
        // otherwise stay as the test left them.
        ApplyPreference(0);
        ListTest::TearDown();
    }
};

}  // namespace

TEST_F(BridgeTest, ApplySetsTheGatedSettingsInOneColourCallAndOrderedValues) {
    // The full set writes 32 colours and 6 values to the profile, 38 in all; the smaller one
    // writes 17 colours (slots 15 to 31) and 5 values, 22 in all. The system value calls number
    // one more than the stored values, 7 and 6, because the border width is set twice, as width
    // and as height.
    struct Gate {
        SHORT extended;
        int firstSlot;
        size_t values;
        size_t profileWrites;
    } gates[] = {{1, 0, 7, 38}, {0, 15, 6, 22}};
    for (const Gate& gate : gates) {
        SCOPED_TRACE("extendedSettings " + std::to_string(gate.extended));
        // Put the whole desktop back to slot 0 first, or the settings applied in the full round
        // would still be live in the smaller one and look as if it had set them.
        appState.extendedSettings = 1;
        ApplyPreference(0);
        appState.extendedSettings = gate.extended;
        const PreferenceRecord& record = preferenceList.records[1];
        size_t mark = support::Trace().Mark();

        ApplyPreference(1);

        std::string table;
        for (int slot = gate.firstSlot; slot < COLOUR_COUNT; ++slot)
            table += (table.empty() ? "" : " ") + Hex(record.colours[slot]);
        std::vector<std::string> colourCalls = support::Trace().Starting("WinSetSysColors(", mark);
        ASSERT_EQ(colourCalls.size(), 1u);
        // The table must start at the first gated colour: with firstSlot 15 the call begins at
        // index -26 and passes 17 colours.
        EXPECT_EQ(colourCalls[0], "WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, " +
                                      std::to_string(-41 + gate.firstSlot) + ", " +
                                      std::to_string(32 - gate.firstSlot) + ", [" + table + "]) = 1");

        std::vector<std::string> valueCalls = support::Trace().Starting("WinSetSysValue(", mark);
        std::vector<std::string> broadcasts = support::Trace().Starting("WinBroadcastMsg(", mark);
        ASSERT_EQ(valueCalls.size(), gate.values);
        ASSERT_EQ(broadcasts.size(), gate.values);
        for (size_t i = 0; i < gate.values; ++i) {
            std::string id = std::to_string(kValueOrder[i]);
            EXPECT_EQ(valueCalls[i], "WinSetSysValue(HWND_DESKTOP, " + id + ", " +
                                         std::to_string(RecordValue(record, kValueOrder[i])) + ") = 1");
            // The id appears twice because the message carries a first and a last changed index,
            // and here the range is a single value.
            EXPECT_EQ(broadcasts[i], "WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, " + id + ", " + id +
                                         ", BMSG_SEND|BMSG_FRAMEONLY)");
        }

        // Live now: the gated settings; the others keep slot 0's.
        for (int slot = 0; slot < COLOUR_COUNT; ++slot) {
            const PreferenceRecord& expected = slot >= gate.firstSlot ? record : preferenceList.records[0];
            EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT + slot, 0), expected.colours[slot])
                << "colour slot " << slot;
        }
        // Runs over all seven values, not just the gated ones: in the smaller round the seventh
        // must still be slot 0's.
        for (size_t i = 0; i < 7; ++i) {
            const PreferenceRecord& expected = i < gate.values ? record : preferenceList.records[0];
            EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, kValueOrder[i]), RecordValue(expected, kValueOrder[i]))
                << "value " << kValueOrder[i];
        }

        // A new mark leaves the calls made by ApplyPreference out of the count of profile writes.
        mark = support::Trace().Mark();
        WritePermanent(1);
        std::vector<std::string> writes = support::Trace().Starting("WinWriteProfileString(", mark);
        EXPECT_EQ(writes.size(), gate.profileWrites);
        // Counting the colours apart from the total catches a wrong split, such as one colour too
        // few and one value too many.
        size_t colourWrites = 0;
        for (const std::string& line : writes)
            colourWrites += line.find("\"PM_Colors\"") != std::string::npos;
        EXPECT_EQ(colourWrites, 32u - gate.firstSlot);
    }
}

TEST_F(BridgeTest, BorderHeightFollowsWidthEachWithItsBroadcast) {
    appState.extendedSettings = 1;
    preferenceList.records[1].values[0] = 3;
    size_t mark = support::Trace().Mark();
    ApplyPreference(1);
    // Both kinds of call are filtered from one list to keep their relative order; two separate
    // queries would lose which broadcast followed which set.
    std::vector<std::string> calls = support::Trace().Starting("Win", mark);
    std::vector<std::string> relevant;
    for (const std::string& line : calls)
        if (line.rfind("WinSetSysValue(", 0) == 0 || line.rfind("WinBroadcastMsg(", 0) == 0)
            relevant.push_back(line);
    ASSERT_GE(relevant.size(), 4u);
    EXPECT_EQ(relevant[0], "WinSetSysValue(HWND_DESKTOP, 4, 3) = 1");
    EXPECT_EQ(relevant[1],
              "WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, 4, 4, BMSG_SEND|BMSG_FRAMEONLY)");
    EXPECT_EQ(relevant[2], "WinSetSysValue(HWND_DESKTOP, 5, 3) = 1");
    EXPECT_EQ(relevant[3],
              "WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, 5, 5, BMSG_SEND|BMSG_FRAMEONLY)");
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER), 3);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER), 3);
}

TEST_F(BridgeTest, SmallCaptureTouchesOnlyTheSmallerSet) {
    appState.extendedSettings = 0;
    // A copy, not a reference, because the capture overwrites the record in place.
    PreferenceRecord before = preferenceList.records[1];
    CapturePreference(1);
    const PreferenceRecord& after = preferenceList.records[1];
    for (int slot = 0; slot < COLOUR_COUNT; ++slot) {
        LONG expected =
            slot >= 15 ? WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT + slot, 0) : before.colours[slot];
        EXPECT_EQ(after.colours[slot], expected) << "colour slot " << slot;
    }
    for (int slot = 0; slot < VALUE_COUNT; ++slot) {
        // Value slot n sits in catalogue row 32 + n. Slots 0 to 4 take the live value, while slot
        // 5, the mouse access value, keeps the 120 from Distinct.
        LONG expected = slot < 5 ? WinQuerySysValue(HWND_DESKTOP, (SHORT)SettingsCatalogue[32 + slot].id)
                                 : before.values[slot];
        EXPECT_EQ(after.values[slot], expected) << "value slot " << slot;
    }
    EXPECT_STREQ(after.name, "Test");
}

TEST_F(BridgeTest, CaptureThenApplyChangesNothingButStillBroadcasts) {
    appState.extendedSettings = 1;
    CapturePreference(1);
    PreferenceRecord captured = preferenceList.records[1];
    size_t mark = support::Trace().Mark();
    ApplyPreference(1);
    // Applying does not compare with the live value first: seven values that are already set still
    // give seven broadcasts.
    EXPECT_EQ(support::Trace().Starting("WinBroadcastMsg(", mark).size(), 7u);
    CapturePreference(1);
    EXPECT_EQ(memcmp(&captured, &preferenceList.records[1], sizeof captured), 0);
}

TEST_F(BridgeTest, ProfileTextsDropTheTopByteAndSignValues) {
    appState.extendedSettings = 1;
    PreferenceRecord& record = preferenceList.records[1];
    // Colours become three decimal bytes, red first: 0x12FF8000 loses its 0x12 and gives 255, 128,
    // 0. Values are written as signed decimals, so 0x80000000 comes out negative.
    struct Case {
        const char* key;
        LONG value;
        const char* text;
    } cases[] = {
        {"ButtonLight", (LONG)0x12FF8000, "255 128 0"},
        {"Menu", 0x00FFFFFF, "255 255 255"},
        {"HelpText", 0, "0 0 0"},
        {"BorderWidth", -1, "-1"},
        {"Beep", 0, "0"},
        {"CursorBlinkRate", 700, "700"},
        {"DoubleClickSpeed", (LONG)0x80000000, "-2147483648"},
    };
    for (const Case& c : cases) {
        // Slots count from 0 within each kind, so the kind has to pick the array. The keys must
        // match the catalogue exactly, because FindSetting's -1 is no valid row.
        const SettingEntry& entry = SettingsCatalogue[FindSetting(c.key)];
        (entry.kind == SETTING_COLOR ? record.colours : record.values)[entry.slot] = c.value;
    }
    WritePermanent(1);
    for (const Case& c : cases) {
        const SettingEntry& entry = SettingsCatalogue[FindSetting(c.key)];
        EXPECT_EQ(ProfileEntry(entry.kind == SETTING_COLOR ? "PM_Colors" : "PM_ControlPanel", c.key), c.text)
            << c.key;
    }
}

// Children of the failure test: PM_FAIL makes a setting call fail.
CHILD_TEST(BridgeChild, FailingCallsAreReportedAndTheRestIsSet) {
    ASSERT_TRUE(FreshList());
    appState.extendedSettings = 1;
    // Slot 1 is claimed by setting the count directly; the first block already has room for it.
    preferenceList.count = 2;
    preferenceList.records[1] = Distinct("Test");
    size_t mark = support::Trace().Mark();

    ApplyPreference(1);

    // Empty when the colour call is the one that fails; then all seven values must still be set
    // and broadcast.
    std::string failing = support::ChildSetting("FAILING_VALUE");
    std::vector<std::string> boxes = support::Trace().Starting("WinMessageBox(", mark);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"Error number 4099 has occurred.\", \"Varnek Error\""), std::string::npos)
        << boxes[0];
    std::vector<std::string> broadcasts = support::Trace().Starting("WinBroadcastMsg(", mark);
    // A value whose set call failed is not broadcast, which leaves six.
    EXPECT_EQ(broadcasts.size(), failing.empty() ? 7u : 6u);
    for (SHORT id : kValueOrder) {
        // The trailing comma keeps a short id from matching the start of a longer one, as 6 would
        // match 67.
        std::string arg = "WM_SYSVALUECHANGED, " + std::to_string(id) + ",";
        bool broadcast = false;
        for (const std::string& line : broadcasts) broadcast |= line.find(arg) != std::string::npos;
        EXPECT_EQ(broadcast, std::to_string(id) != failing) << "broadcast of " << id;
        if (std::to_string(id) != failing) {
            EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, id), RecordValue(preferenceList.records[1], id)) << id;
        }
    }
    if (!failing.empty()) {
        // The colours went through.
        EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_MENU, 0), preferenceList.records[1].colours[20]);
    }
}

// The number after @ picks which WinSetSysValue call fails, counted from 1 in the order of
// kValueOrder: the first is id 4, the second id 5 and the seventh id 67. The number after = is the
// error the message box must show. Each case needs its own child, since the setting belongs to the
// process environment.
TEST(BridgeFailure, OneBoxPerFailingCallAndEveryLaterValueSet) {
    struct Case {
        const char* fail;
        const char* failingValue;
    } cases[] = {
        {"WinSetSysColors=4099", ""},
        {"WinSetSysValue@1=4099", "4"},  // the width fails, the height is still set
        {"WinSetSysValue@2=4099", "5"},
        {"WinSetSysValue@7=4099", "67"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(
            support::ChildPassed(support::RunChild("BridgeChild.FailingCallsAreReportedAndTheRestIsSet",
                                                   {{"PM_FAIL", c.fail}, {"FAILING_VALUE", c.failingValue}})))
            << c.fail;
    }
}
