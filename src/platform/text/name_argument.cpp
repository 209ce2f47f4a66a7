#include "text/name_argument.h"

#include <errno.h>

#include <cstdio>

#include "common/echo.h"
#include "text/charset.h"

namespace pm::text {

std::optional<std::string> NameArgument(std::string_view argument) {
    Conversion name = FromLocale(argument);
    if (name.missing.empty()) return std::move(name.text);
    const char32_t ch = name.missing[0];
    // Echoed as typed, in the locale's set already, with control bytes made safe.
    std::fprintf(stderr, "%s: the name \"%s\" has a character code page 850 cannot hold (\"%s\", U+%04X)\n",
                 program_invocation_short_name, Echo(argument).c_str(),
                 CharacterIn(ch, LocaleCharset()).c_str(), static_cast<unsigned>(ch));
    return std::nullopt;
}

}  // namespace pm::text
