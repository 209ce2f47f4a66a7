/*
 * Prints C++ text in three parts: a byte array for each resource, a table that points at the
 * arrays, and a static object whose constructor registers the table. Arrays are named by their
 * position in the list, so both loops must walk it in the same order, and equal ids cannot clash
 * as names.
 */
#include "emit.h"

#include <cstdio>

namespace rc {

void EmitSource(const std::vector<Resource>& resources, const std::string& scriptName, std::ostream& out) {
    out << "// Made by rc from " << scriptName << "; edit the script, not this file.\n"
        << "#include <cstdint>\n\n#include \"resources/resources.h\"\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const auto& bytes = resources[i].bytes;
        out << "// type " << resources[i].type << ", id " << resources[i].id << "\n"
            << "const std::uint8_t resource" << i << "[] = {";
        // An empty file still needs an array; its size below stays 0.
        if (bytes.empty()) out << "0";
        // A line holds 16 values: with 17 bytes, breaks come before bytes 0 and 16, and only the
        // last goes without a comma.
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", bytes[b]);
            out << (b % 16 == 0 ? "\n    " : " ") << hex << (b + 1 < bytes.size() ? "," : "");
        }
        out << "};\n\n";
    }
    out << "const pm::resources::Entry table[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i)
        out << "    {" << resources[i].type << ", " << resources[i].id << ", resource" << i << ", "
            << resources[i].bytes.size() << "},\n";
    // C++ allows no empty array either; this row is not counted, as Register is given 0.
    if (resources.empty()) out << "    {0, 0, nullptr, 0},\n";
    out << "};\n\n"
        << "struct Registration {\n"
        << "    Registration() { pm::resources::Register(table, " << resources.size() << "); }\n"
        << "} registration;\n\n"
        << "}  // namespace\n";
}

}  // namespace rc
