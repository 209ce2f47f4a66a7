// The size each program's desktop window was left at, kept for its next
// run: one small file a program in the user's state folder
// ($XDG_STATE_HOME/varnek/<program>.window), "WIDTHxHEIGHT" and a line end,
// mode 0600, replaced whole.  A file that is missing, damaged or of a size
// no window could have is taken as none.
#pragma once
#include <string>

namespace pm::win {

// The size remembered for `program`; false when there is none to use.
bool RememberedSize(const std::string& program, int* width, int* height);
// Keeps `width` x `height` for `program`; false (nothing changed) when it
// cannot be written.
bool RememberSize(const std::string& program, int width, int height);

// The file's text for a size, and the size in a file's text (false when it
// is not one).
std::string SizeText(int width, int height);
bool ParseSize(const std::string& text, int* width, int* height);

}  // namespace pm::win
