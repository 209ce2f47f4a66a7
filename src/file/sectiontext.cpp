#include "sectiontext.h"

#include <string.h>

#include "preferences.h"
#include "settingtext.h"

static size_t PutText(PCH to, PCSZ text)
{
    size_t length = strlen(text);
    memcpy(to, text, length);
    return length;
}

size_t FormatSection(const PreferenceRecord *record, PCH text)
{
    size_t length = 0;
    text[length++] = '[';
    /* A name is stored terminated, but a record is only as sound as its
       writer: never take more than the field. */
    size_t nameLength = strnlen(record->name, NAME_SIZE - 1);
    memcpy(text + length, record->name, nameLength);
    length += nameLength;
    length += PutText(text + length, "]\r\n");
    for (SHORT row = 0; row < SETTING_COUNT; row++) {
        length += PutText(text + length, SettingsCatalogue[row].key);
        length += PutText(text + length, ": ");
        length += FormatSetting(row, record, text + length);
        length += PutText(text + length, "\r\n");
    }
    length += PutText(text + length, "\r\n");
    return length;
}
