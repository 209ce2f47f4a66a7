/* The text form of one setting, shared by the preference file and the
   user profile: "R G B" for a colour, the signed decimal for a value. */
#ifndef VARNEK_SETTINGTEXT_H
#define VARNEK_SETTINGTEXT_H

#include "appstate.h"

/* Longest text: "-2147483648", or "255 255 255". */
#define SETTING_TEXT_SIZE 12

/* Writes catalogue row `row` of `record` into `text` (room for
   SETTING_TEXT_SIZE) and returns its length.  A colour's top byte is not
   written. */
USHORT FormatSetting(SHORT row, const PreferenceRecord *record, PCH text);

#endif
