// The call trace (PM_TRACE): one line per traced call, appended and flushed.
#pragma once
#include <cstddef>
#include <string>
#include "pm_types.h"

namespace pm::trace {

bool Enabled();
// Appends `text` and a line end to the trace file and flushes it.
void Line(const std::string& text);

// Formatting of arguments the way the trace shows them.
std::string Str(const char* s);                 // "..." with \" \\ \xHH; NULL as NULL
std::string Str(const char* s, std::size_t n);  // the first n bytes
std::string Hwnd(HWND h);                       // HWND_DESKTOP, HWND_TOP, hwnd:N
std::string Rgb(LONG colour);                   // 0xRRGGBB
std::string Hex4(ULONG value);                  // 0x0A14
std::string Table(const LONG* colours, ULONG n);  // [0xRRGGBB 0xRRGGBB ...]

}  // namespace pm::trace
