// pmdesk import: colour schemes of other desktops (and preference files)
// as live settings, as preference-file sections, or as a list of names.
// The file is read whole first; a fault anywhere in it changes nothing.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "common/echo.h"
#include "live.h"
#include "pm_settings.h"
#include "pm_sys.h"
#include "schemes/schemes.h"
#include "setting_args.h"
#include "settings/preference_section.h"
#include "settings/settings.h"
#include "text/charset.h"
#include "text/name_argument.h"

namespace pmdesk {
namespace {

using pm::schemes::Format;
using pm::schemes::Scheme;
using pm::schemes::SchemeFile;

enum class Output { Live, Sections, Names };

struct ImportArgs {
    Format format = Format::Guess;
    Output output = Output::Live;
    std::vector<std::string> words;  // FILE [SCHEME]
};

void Say(const std::string& line) { std::fprintf(stderr, "pmdesk: %s\n", line.c_str()); }

int Refuse(const std::string& line) {
    Say(line);
    return kBadUsage;
}

std::string Shown(const std::string& cp850) { return pm::text::ToLocale(cp850).text; }

// Reads the arguments into `args`; an error line when they are no good.
std::optional<std::string> ReadArgs(const std::vector<std::string>& in, ImportArgs& args) {
    bool outputGiven = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::string& a = in[i];
        if (a == "--format") {
            // The step to the value happens in this test, so the loop does not read the value
            // again as an option or a word.
            if (++i == in.size()) return "import --format needs win3, wincolors, kde or varnek";
            const std::optional<Format> f = pm::schemes::FormatNamed(in[i]);
            // Format has an XResources member that import does not take; it gets the same answer
            // as an unknown name.
            if (!f || *f == Format::XResources)
                return "unknown import format \"" + pm::Echo(in[i]) + "\": win3, wincolors, kde or varnek";
            args.format = *f;
        } else if (a == "--ini" || a == "--list") {
            // Giving the same one of the two twice is refused as well.
            if (outputGiven) return "import takes one of --ini and --list";
            outputGiven = true;
            args.output = a == "--ini" ? Output::Sections : Output::Names;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not come here: like an empty argument, it is kept as a word.
            return "unknown import option \"" + pm::Echo(a) + "\"";
        } else {
            args.words.push_back(a);
        }
    }
    // Counted after the loop because options may follow the words: "a.ini Blue --list" holds two
    // words where one is allowed. Only live output has a use for SCHEME.
    const std::size_t most = args.output == Output::Live ? 2 : 1;
    if (args.words.empty()) return "import needs a FILE";
    if (args.words.size() > most)
        return most == 1 ? "import --ini and --list take one FILE" : "import takes FILE [SCHEME]";
    return std::nullopt;
}

// The scheme's settings as changes: its 32 colours, and the six values a
// preference file gives, each checked against what the desktop accepts.
std::optional<std::vector<Change>> Changes(const Scheme& scheme, const std::string& path) {
    // The setting rows have to list the colours first, in the order of scheme.colours. The row
    // number then indexes the colours directly, and the first row after them, less kColours, is
    // values[0].
    std::vector<Change> changes;
    SETTINGKEY key;
    for (USHORT row = 0; PmQuerySettingKey(row, &key); ++row) {
        if (key.fsKind == SETTING_COLOR) {
            changes.push_back({true, key.lIndex, scheme.colours[row], false});
            continue;
        }
        // With no values in the file, no change is listed for these rows; only the colours are.
        if (!scheme.hasValues) continue;
        const LONG value = scheme.values[row - pm::schemes::kColours];
        // Both limits are themselves accepted. One value outside them gives up the whole list,
        // colours included, so the caller has nothing to apply.
        if (value < key.lMinimum || value > key.lMaximum) {
            Refuse(pm::Echo(path) + ":" + std::to_string(scheme.line) + ": " + Shown(pm::Echo(scheme.name)) +
                   ": " + key.szKey + " " + std::to_string(value) + " is outside " +
                   std::to_string(key.lMinimum) + " to " + std::to_string(key.lMaximum));
            return std::nullopt;
        }
        changes.push_back({false, key.lIndex, value, key.lIndex == SV_CXSIZEBORDER});
    }
    return changes;
}

// Applies one scheme. Each step that can refuse comes before ApplyChanges and has told its reason
// by the time kBadUsage is returned, so the caller adds no message.
int MakeLive(const SchemeFile& file, const ImportArgs& args) {
    std::optional<std::string> name;
    if (args.words.size() > 1) {
        name = pm::text::NameArgument(args.words[1]);
        if (!name) return kBadUsage;  // said on stderr
    }
    std::string why;
    // Without a SCHEME argument, name is still empty here, and picking or refusing is left to
    // ChooseScheme.
    const Scheme* scheme = pm::schemes::ChooseScheme(file, args.words[0], name, &why);
    if (!scheme) return Refuse(why);
    if (!scheme->warning.empty()) Say(scheme->warning);
    const std::optional<std::vector<Change>> changes = Changes(*scheme, args.words[0]);
    return changes ? ApplyChanges(*changes) : kBadUsage;
}

// Every scheme as a section; the six values are the live ones where the
// file has none.
int WriteSections(const SchemeFile& file) {
    // Asked before QueryLive reads the desktop, and also when every scheme brings its own values.
    if (!pm::settings::SessionOpened()) return kFailed;
    const LiveSettings live = QueryLive();
    std::string text;
    for (const Scheme& s : file.schemes)
        text += pm::settings::PreferenceSection(s.name, s.colours, s.hasValues ? s.values : live.values);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? kDone : kFailed;
}

// Names are converted to the locale's character set for printing. Unlike WriteSections, this does
// not ask for an open session.
int WriteNames(const SchemeFile& file) {
    for (const Scheme& s : file.schemes) std::printf("%s\n", Shown(s.name).c_str());
    return std::fflush(stdout) == 0 ? kDone : kFailed;
}

}  // namespace

int Import(const std::vector<std::string>& in) {
    ImportArgs args;
    if (std::optional<std::string> error = ReadArgs(in, args)) {
        // A fault in the arguments gets the usage text as well; a fault in the file, further down,
        // gets only its own line.
        Say(*error);
        PrintUsage(stderr);
        return kBadUsage;
    }
    const SchemeFile file = pm::schemes::ReadSchemeFile(args.words[0], args.format);
    if (!file.error.empty()) return Refuse(file.error);
    // Live output leaves these out, since MakeLive tells the warning of the one scheme it picks.
    if (args.output != Output::Live)
        for (const std::string& warning : file.warnings) Say(warning);
    switch (args.output) {
        case Output::Sections: return WriteSections(file);
        case Output::Names: return WriteNames(file);
        case Output::Live: break;
    }
    return MakeLive(file, args);
}

}  // namespace pmdesk
