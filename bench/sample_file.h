// Preference files for the benchmarks, made from the shipped sample: its
// sections' bodies renamed "Preference 1" to "Preference 255", a full list
// of realistic sections as the writer writes them.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

inline std::vector<std::string> SampleBodies() {
    std::ifstream in(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::string sample = all.str();
    std::vector<std::string> bodies;
    for (size_t at = 0; (at = sample.find("]\r\n", at)) != std::string::npos;) {
        size_t end = sample.find("\r\n[", at);
        end = end == std::string::npos ? sample.size() : end + 2;
        bodies.push_back(sample.substr(at + 1, end - at - 1));
        at = end;
    }
    return bodies;
}

// Section `number` of the full file, header included.
inline std::string PreferenceSection(int number) {
    static const std::vector<std::string> bodies = SampleBodies();
    return "[Preference " + std::to_string(number) + "]" + bodies[(size_t)number % bodies.size()];
}

inline std::string FullFile() {
    std::string text;
    for (int i = 1; i <= 255; ++i) text += PreferenceSection(i);
    return text;
}

}  // namespace bench
