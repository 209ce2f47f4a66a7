// pmdesk export: the live colours as a scheme file of another desktop on
// standard output.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "common/echo.h"
#include "live.h"
#include "schemes/schemes.h"
#include "settings/preference_section.h"
#include "settings/settings.h"
#include "text/charset.h"
#include "text/name_argument.h"

namespace pmdesk {
namespace {

using pm::schemes::Format;

constexpr const char* kFormats = "win3, wincolors, kde or xresources";

int BadExport(const std::string& line) {
    std::fprintf(stderr, "pmdesk: %s\n", line.c_str());
    PrintUsage(stderr);
    return kBadUsage;
}

// Whether a file of `format` holding the scheme reads back with its name:
// a win3 name cannot begin with "[" or ";", for one.
bool NameKept(Format format, const std::string& text, const std::string& name) {
    // Names are not checked for this format; any name passes.
    if (format == Format::XResources) return true;
    const pm::schemes::SchemeFile back = pm::schemes::ParseSchemeText(text, "export", format);
    // A name that breaks the file's syntax can also change how many schemes are read, so the count
    // must be exactly one before the names are compared.
    return back.schemes.size() == 1 && back.schemes[0].name == name;
}

}  // namespace

// Arguments are checked before the session is opened, so bad usage answers 2 even where no desktop
// can be reached. A repeated option simply overrides the earlier one.
int Export(const std::vector<std::string>& in) {
    std::optional<Format> format;
    std::string name = "Current";
    for (std::size_t i = 0; i < in.size(); ++i) {
        // An option standing last without its value matches neither branch and is reported as an
        // unexpected argument.
        const bool hasValue = i + 1 < in.size();
        if (in[i] == "--format" && hasValue) {
            format = pm::schemes::FormatNamed(in[++i]);
            // FormatNamed may also answer Varnek, which export does not offer, so it is refused
            // like an unknown name.
            if (!format || *format == Format::Varnek)
                return BadExport("unknown export format \"" + pm::Echo(in[i]) + "\": " + kFormats);
        } else if (in[i] == "--name" && hasValue) {
            std::optional<std::string> given = pm::text::NameArgument(in[++i]);
            if (!given) return kBadUsage;  // said on stderr
            name = *given;
        } else {
            return BadExport("export takes --format F [--name NAME], not \"" + pm::Echo(in[i]) + "\"");
        }
    }
    if (!format) return BadExport(std::string("export needs --format: ") + kFormats);
    // The converted copy is for messages only; the checks and the file use `name` itself.
    const std::string shown = pm::text::ToLocale(name).text;
    if (!pm::settings::PreferenceNameOk(name))
        return BadExport("bad scheme name \"" + pm::Echo(shown) +
                         "\": 1 to 99 characters, no \"]\" or control characters, no blank at "
                         "either end");
    if (!pm::settings::SessionOpened()) return kFailed;
    const std::string text = pm::schemes::WriteScheme(*format, name, QueryLive().colours);
    // The text is tested before anything is written, so a refused name leaves standard output
    // empty.
    if (!NameKept(*format, text, name)) {
        std::fprintf(stderr, "pmdesk: the name \"%s\" would not read back from a %s file\n", shown.c_str(),
                     std::string(pm::schemes::FormatName(*format)).c_str());
        return kBadUsage;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output is buffered, so a full disk may show up only at the flush; its result therefore
    // decides the exit code.
    return std::fflush(stdout) == 0 ? kDone : kFailed;
}

}  // namespace pmdesk
