#include "text/name_argument.h"

#include <errno.h>

#include <cstdio>

#include "text/charset.h"

namespace pm::text {

std::optional<std::string> NameArgument(std::string_view argument) {
    Conversion name = FromLocale(argument);
    if (name.missing.empty()) return std::move(name.text);
    const char32_t ch = name.missing[0];
    std::fprintf(stderr, "%s: the name \"%.*s\" has a character code page 850 cannot hold (\"%s\", U+%04X)\n",
                 program_invocation_short_name, static_cast<int>(argument.size()), argument.data(),
                 CharacterIn(ch, LocaleCharset()).c_str(), static_cast<unsigned>(ch));
    return std::nullopt;
}

}  // namespace pm::text
