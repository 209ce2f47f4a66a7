// Accelerator tables: the RT_ACCELTABLE format and key matching.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "pm_menu.h"

namespace pm::menu {

struct AccelTable {
    USHORT codePage = 850;
    std::vector<ACCEL> entries;
};

// False with `error` set when the table is truncated.
bool ParseAccelTable(const std::uint8_t* data, std::size_t size, AccelTable* table, std::string* error);

// The first entry a WM_CHAR (its mp1 and mp2) matches, or nullptr.  Shift,
// Ctrl and Alt must be exactly as the entry asks; letters match in either
// case; key releases match nothing but AF_LONEKEY entries.
const ACCEL* MatchAccel(const AccelTable& table, MPARAM mp1, MPARAM mp2);

}  // namespace pm::menu
