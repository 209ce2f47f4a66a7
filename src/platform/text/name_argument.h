// A name given on a tool's command line (a preference or scheme name for
// pmdesk show --ini, import, export, preview, gallery): the same rule for
// every tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm::text {

// `argument`, typed in the locale's character set, as code page 850: one not
// valid in that set is taken as code page 850 bytes as they stand.  Where it
// holds a character code page 850 cannot hold, one line on stderr names it
// ("pmdesk: the name "Cafe€" has a character code page 850 cannot hold
// ("€", U+20AC)") and the answer is nothing: the tool changes nothing and
// exits with 2.
std::optional<std::string> NameArgument(std::string_view argument);

}  // namespace pm::text
