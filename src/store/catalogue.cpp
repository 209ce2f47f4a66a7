#include "preferences.h"

#include <string.h>

/* Row order is the order of the file's key lines, the profile writes and
   the system-value changes. */
constexpr SettingEntry SettingsCatalogue[] = {
    {"ButtonLight", SETTING_COLOR, 0, SYSCLR_BUTTONLIGHT},
    {"ButtonMiddle", SETTING_COLOR, 1, SYSCLR_BUTTONMIDDLE},
    {"ButtonDark", SETTING_COLOR, 2, SYSCLR_BUTTONDARK},
    {"ButtonDefault", SETTING_COLOR, 3, SYSCLR_BUTTONDEFAULT},
    {"TitleBottom", SETTING_COLOR, 4, SYSCLR_TITLEBOTTOM},
    {"Shadow", SETTING_COLOR, 5, SYSCLR_SHADOW},
    {"IconText", SETTING_COLOR, 6, SYSCLR_ICONTEXT},
    {"DialogBackground", SETTING_COLOR, 7, SYSCLR_DIALOGBACKGROUND},
    {"HiliteForeground", SETTING_COLOR, 8, SYSCLR_HILITEFOREGROUND},
    {"HiliteBackground", SETTING_COLOR, 9, SYSCLR_HILITEBACKGROUND},
    {"InactiveTitleTextBgnd", SETTING_COLOR, 10, SYSCLR_INACTIVETITLETEXTBGND},
    {"ActiveTitleTextBgnd", SETTING_COLOR, 11, SYSCLR_ACTIVETITLETEXTBGND},
    {"InactiveTitleText", SETTING_COLOR, 12, SYSCLR_INACTIVETITLETEXT},
    {"ActiveTitleText", SETTING_COLOR, 13, SYSCLR_ACTIVETITLETEXT},
    {"OutputText", SETTING_COLOR, 14, SYSCLR_OUTPUTTEXT},
    {"WindowStaticText", SETTING_COLOR, 15, SYSCLR_WINDOWSTATICTEXT},
    {"Scrollbar", SETTING_COLOR, 16, SYSCLR_SCROLLBAR},
    {"Background", SETTING_COLOR, 17, SYSCLR_BACKGROUND},
    {"ActiveTitle", SETTING_COLOR, 18, SYSCLR_ACTIVETITLE},
    {"InactiveTitle", SETTING_COLOR, 19, SYSCLR_INACTIVETITLE},
    {"Menu", SETTING_COLOR, 20, SYSCLR_MENU},
    {"Window", SETTING_COLOR, 21, SYSCLR_WINDOW},
    {"WindowFrame", SETTING_COLOR, 22, SYSCLR_WINDOWFRAME},
    {"MenuText", SETTING_COLOR, 23, SYSCLR_MENUTEXT},
    {"WindowText", SETTING_COLOR, 24, SYSCLR_WINDOWTEXT},
    {"TitleText", SETTING_COLOR, 25, SYSCLR_TITLETEXT},
    {"ActiveBorder", SETTING_COLOR, 26, SYSCLR_ACTIVEBORDER},
    {"InactiveBorder", SETTING_COLOR, 27, SYSCLR_INACTIVEBORDER},
    {"AppWorkspace", SETTING_COLOR, 28, SYSCLR_APPWORKSPACE},
    {"HelpBackground", SETTING_COLOR, 29, SYSCLR_HELPBACKGROUND},
    {"HelpText", SETTING_COLOR, 30, SYSCLR_HELPTEXT},
    {"HelpHilite", SETTING_COLOR, 31, SYSCLR_HELPHILITE},
    {"BorderWidth", SETTING_VALUE, 0, SV_CXSIZEBORDER},
    {"Beep", SETTING_VALUE, 1, SV_ALARM},
    {"CursorBlinkRate", SETTING_VALUE, 2, SV_CURSORRATE},
    {"DoubleClickSpeed", SETTING_VALUE, 3, SV_DBLCLKTIME},
    {"SwapMouseButtons", SETTING_VALUE, 4, SV_SWAPBUTTON},
    {"TaskListMouseAccess", SETTING_VALUE, 5, SV_TASKLISTMOUSEACCESS},
};

/* The compiler holds the table to the counts the records are sized by:
   every colour row first, in slot order, then every value row. */
static constexpr SHORT RowsOfKind(SHORT kind)
{
    SHORT rows = 0;
    for (const SettingEntry &entry : SettingsCatalogue)
        rows += entry.kind == kind;
    return rows;
}

static constexpr BOOL SlotsFollowRows(void)
{
    for (SHORT row = 0; row < SETTING_COUNT; row++) {
        const SettingEntry &entry = SettingsCatalogue[row];
        BOOL colour = row < COLOUR_COUNT;
        if (entry.kind != (colour ? SETTING_COLOR : SETTING_VALUE) ||
            entry.slot != (colour ? row : row - COLOUR_COUNT))
            return FALSE;
    }
    return TRUE;
}

static_assert(sizeof SettingsCatalogue / sizeof SettingsCatalogue[0] == SETTING_COUNT,
              "one catalogue row a setting");
static_assert(RowsOfKind(SETTING_COLOR) == COLOUR_COUNT && RowsOfKind(SETTING_VALUE) == VALUE_COUNT,
              "COLOUR_COUNT colour rows and VALUE_COUNT value rows");
static_assert(SlotsFollowRows(), "colour rows first, each row's slot in row order");

/* The built-in defaults, by slot in the catalogue's order. */
static constexpr LONG defaultColours[] = {
    0xFFFFFF, 0xCCCCCC, 0x808080, 0x000000, 0xCCCCCC, 0x808080, 0x000000, 0xFFFFFF,
    0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0x000000, 0x000080,
    0xE0E0E0, 0xCCCCCC, 0x004080, 0xCCCCCC, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x000000,
    0x000000, 0xFFFFFF, 0xFFFF00, 0xCCCCCC, 0xFFFFFF, 0xFFFFFF, 0x00007F, 0x007F7F,
};
static constexpr LONG defaultValues[] = {4, 1, 700, 500, 0, 116};

static_assert(sizeof defaultColours / sizeof defaultColours[0] == COLOUR_COUNT,
              "a default for every colour");
static_assert(sizeof defaultValues / sizeof defaultValues[0] == VALUE_COUNT,
              "a default for every value");

static constexpr PreferenceRecord DefaultRecord(void)
{
    PreferenceRecord record{};
    for (SHORT slot = 0; slot < COLOUR_COUNT; slot++)
        record.colours[slot] = defaultColours[slot];
    for (SHORT slot = 0; slot < VALUE_COUNT; slot++)
        record.values[slot] = defaultValues[slot];
    return record;
}

constinit const PreferenceRecord DefaultPreference = DefaultRecord();

/* The file's reader finds a key as a run of letters before its ":". */
static constexpr BOOL KeysAreLetters(void)
{
    for (const SettingEntry &entry : SettingsCatalogue)
        for (PCSZ c = entry.key; *c; c++)
            if (!((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z')))
                return FALSE;
    return TRUE;
}
static_assert(KeysAreLetters(), "every key a run of letters");

#define SETTING_TABLE_SIZE 128 /* places, a power of two: over three times SETTING_COUNT */

/* Catalogue rows by the hash of their key: row + 1 in a used place, 0 in an
   empty one; and each row's key padded.  Filled at the first lookup. */
static SHORT settingTable[SETTING_TABLE_SIZE];
static PaddedKey paddedKeys[SETTING_COUNT];
static BOOL settingTableFilled;

/* From the length and the first and last characters, which tell most keys
   apart; the places a clash takes follow each other. */
static USHORT KeyPlace(PCSZ key, size_t length)
{
    const UCHAR *text = (const UCHAR *)key;
    return (USHORT)((length * 7 + text[0] * 36u + text[length - 1]) & (SETTING_TABLE_SIZE - 1));
}

static USHORT NextKeyPlace(USHORT place)
{
    return (USHORT)((place + 1) & (SETTING_TABLE_SIZE - 1));
}

static VOID FillSettingTable(VOID)
{
    for (SHORT row = 0; row < SETTING_COUNT; row++) {
        PCSZ key = SettingsCatalogue[row].key;
        memcpy(paddedKeys[row].words, key, SETTING_KEY_SIZE);
        USHORT place = KeyPlace(key, strlen(key));
        while (settingTable[place] != 0)
            place = NextKeyPlace(place);
        settingTable[place] = (SHORT)(row + 1);
    }
    settingTableFilled = TRUE;
}

static BOOL SamePaddedKey(const PaddedKey *a, const PaddedKey *b)
{
    uint64_t differ = 0;
    for (size_t i = 0; i < sizeof a->words / sizeof a->words[0]; i++)
        differ |= a->words[i] ^ b->words[i];
    return differ == 0;
}

/* Keys differ from each other, so the one equal key is the first. */
SHORT FindPaddedSetting(const PaddedKey *key, size_t length)
{
    if (length == 0 || length >= SETTING_KEY_SIZE)
        return -1; /* no key is empty or longer than its field */
    if (!settingTableFilled)
        FillSettingTable();
    for (USHORT place = KeyPlace((PCSZ)key->words, length); settingTable[place] != 0;
         place = NextKeyPlace(place)) {
        SHORT row = (SHORT)(settingTable[place] - 1);
        if (SamePaddedKey(key, &paddedKeys[row]))
            return row;
    }
    return -1;
}

SHORT FindSetting(PCSZ key)
{
    size_t length = strlen(key);
    if (length >= SETTING_KEY_SIZE)
        return -1;
    PaddedKey padded = {};
    memcpy(padded.words, key, length);
    return FindPaddedSetting(&padded, length);
}
