// Test names for table cases: GoogleTest allows only letters, digits and
// '_', so a case's plain words become one CamelCase word.
#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace apptest {

inline std::string CaseName(std::string_view words) {
    std::string name;
    bool upper = true;
    for (unsigned char c : words) {
        if (!std::isalnum(c)) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        upper = false;
    }
    return name;
}

}  // namespace apptest
