/*
 * Turns one setting of a record into decimal text: FormatSetting picks the field by the catalogue
 * row, and FormatUnsigned writes the digits without a terminator.
 */
#include "settingtext.h"

#include "preferences.h"

static USHORT FormatUnsigned(ULONG value, PCH text)
{
    CHAR digits[10];
    USHORT n = 0;
    // The digits come out lowest first, and running once before the test makes 0 give "0".
    do {
        digits[n++] = (CHAR)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (USHORT i = 0; i < n; i++)
        text[i] = digits[n - 1 - i];
    return n;
}

USHORT FormatSetting(SHORT row, const PreferenceRecord *record, PCH text)
{
    const SettingEntry *entry = &SettingsCatalogue[row];
    USHORT length = 0;
    if (entry->kind == SETTING_COLOR) {
        ULONG colour = (ULONG)record->colours[entry->slot];
        // Red is the high byte of the three, so 0x004080 becomes "0 64 128".
        length += FormatUnsigned((colour >> 16) & 0xFF, text);
        text[length++] = ' ';
        length += FormatUnsigned((colour >> 8) & 0xFF, text + length);
        text[length++] = ' ';
        length += FormatUnsigned(colour & 0xFF, text + length);
    } else {
        LONG value = record->values[entry->slot];
        /* Unsigned negation keeps the lowest value in range. */
        ULONG magnitude = value < 0 ? 0u - (ULONG)value : (ULONG)value;
        if (value < 0)
            text[length++] = '-';
        length += FormatUnsigned(magnitude, text + length);
    }
    text[length] = '\0';
    return length;
}
