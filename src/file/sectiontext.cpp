#include "sectiontext.h"

#include <string.h>

#include "preferences.h"
#include "settingtext.h"

/* The longest section: the header with a 99-character name, then every key
   at its longest with the longest value text, each line with its CR LF,
   and the empty line. */
static_assert(SECTION_TEXT_SIZE >= 1 + (NAME_SIZE - 1) + 3 +
                                       SETTING_COUNT * ((sizeof(SettingEntry::key) - 1) + 2 +
                                                        (SETTING_TEXT_SIZE - 1) + 2) +
                                       2,
              "room for the longest section");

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
