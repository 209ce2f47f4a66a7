/* One preference as the file holds it: its header, the 38 key lines in
   catalogue order and an empty line, each ending CR LF. */
#ifndef VARNEK_SECTIONTEXT_H
#define VARNEK_SECTIONTEXT_H

#include <stddef.h>

#include "appstate.h"

/* "[" name "]" and 38 lines of at most 21 + 2 + 11 characters, with line ends. */
#define SECTION_TEXT_SIZE 1536

/* Writes the section of `record` into `text` (room for SECTION_TEXT_SIZE)
   and returns its length in bytes; no terminator. */
size_t FormatSection(const PreferenceRecord *record, PCH text);

#endif
