// The section headers of a preference file as the program writes it, in
// file order: what a run left in varnek.ini, for tests that compare lists.
#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace support {

inline std::vector<std::string> SectionNames(const std::string& file) {
    std::vector<std::string> names;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2 && line.front() == '[' && line.back() == '\r' && line[line.size() - 2] == ']')
            names.push_back(line.substr(1, line.size() - 3));
    return names;
}

}  // namespace support
