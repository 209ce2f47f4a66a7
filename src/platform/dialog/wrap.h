// Breaking text into lines that fit a width, at blanks where it can.
#pragma once
#include <string>
#include <vector>

namespace pm::dialog {

// Lines of `text` no wider than `width` pixels in the desktop font.  Line
// ends (LF, CR LF) force a break; a word wider than the line is cut.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace pm::dialog
