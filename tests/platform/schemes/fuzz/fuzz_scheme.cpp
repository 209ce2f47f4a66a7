// Any bytes as a scheme file of one format (SCHEME_FORMAT): reading never
// crashes, and a file it takes gives names a preference file can hold
// which, written out in the format again, read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "schemes/schemes.h"
#include "settings/preference_section.h"

using namespace pm::schemes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Format format = *FormatNamed(SCHEME_FORMAT);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const SchemeFile file = ParseSchemeText(bytes, "fuzz.scheme", format);
    if (file.error.empty() == file.schemes.empty()) std::abort();
    if (format == Format::Varnek) return 0;  // names as Varnek keeps them, written by Varnek
    for (const Scheme& s : file.schemes) {
        if (!pm::settings::PreferenceNameOk(s.name)) std::abort();
        const SchemeFile again = ParseSchemeText(WriteScheme(format, s.name, s.colours), "x", format);
        if (again.schemes.size() != 1 || again.schemes[0].name != s.name) std::abort();
    }
    return 0;
}
