/*
 * Converts a desktop's live settings between profile strings, a LiveState value and the session
 * file's text. SystemStart lays the usable profile entries over the built-in defaults. FormatLive
 * writes the value out one setting to a line, and ParseLive reads that text back, accepting it
 * only when it is complete. AddChanges compares two values and collects what differs. The parsers
 * are strict, so a damaged number is refused whole and never half read.
 */
#include "settings/live_state.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "common/echo.h"
#include "config/config.h"
#include "settings/user_profile.h"
#include "text/charset.h"

namespace pm::settings {
namespace {

constexpr std::string_view kHeader = "# pmdesk session: the live settings of one desktop";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits at runs of blanks.
std::vector<std::string_view> Words(std::string_view s) {
    // The words are views into `s`, so the text behind it must outlive them.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        std::size_t j = i;
        while (j < s.size() && !IsBlank(s[j])) ++j;
        // Trailing blanks leave j equal to i at the end, and no empty word is added.
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Succeeds only when the whole of `s` is one number that fits T: from_chars takes no leading blank
// or plus sign, reports overflow through `ec`, and the test of `end` refuses a tail, as in "12x".
template <typename T>
std::optional<T> Number(std::string_view s, int base = 10) {
    // from_chars does not accept a 0x prefix, so it is required and stripped here; the length test
    // refuses a bare "0x".
    if (base == 16) {
        if (s.size() < 3 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return std::nullopt;
        s.remove_prefix(2);
    }
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<LONG> ParseRgb(std::string_view text) {
    const auto words = Words(text);
    if (words.size() != 3) return std::nullopt;
    LONG rgb = 0;
    for (std::string_view w : words) {
        const auto part = Number<int>(w);
        if (!part || *part < 0 || *part > 255) return std::nullopt;
        // The first word ends up in the highest byte: "255 128 0" goes 0xFF, 0xFF80, 0xFF8000.
        rgb = rgb << 8 | *part;
    }
    return rgb;
}

std::optional<LONG> ParseValue(std::string_view text) {
    const auto words = Words(text);
    if (words.size() != 1) return std::nullopt;
    return Number<LONG>(words[0]);
}

void Warn(std::string_view app, std::string_view key, const std::string& value, const char* expected) {
    // The entry is the profile's code page 850 text; the terminal reads the locale's.
    const std::string entry = std::string(app) + " " + std::string(key) + "=" + value;
    std::fprintf(stderr, "%s: user profile %s: %s is not %s; the built-in default is used\n",
                 program_invocation_short_name, Echo(config::Get().profilePath).c_str(),
                 text::ToLocale(Echo(entry)).text.c_str(), expected);
}

}  // namespace

bool SystemStart(LiveState* start, std::string* error) {
    LiveState live;
    for (int i = 0; i < kColourCount; ++i) {
        // The default goes in first, so a missing or unusable entry leaves it standing.
        live.colours[i] = kColourKeys[i].defaultRgb;
        const std::string key(kColourKeys[i].key);
        if (const auto text = profile::Query(std::string(kColoursApp), key)) {
            if (const auto rgb = ParseRgb(*text)) live.colours[i] = *rgb;
            else Warn(kColoursApp, key, *text, "\"R G B\" with each part 0..255");
        }
    }
    live.values = kLiveDefaults;
    for (const ValueKey& vk : kValueKeys) {
        const auto text = profile::Query(std::string(kControlPanelApp), std::string(vk.key));
        if (!text) continue;
        const auto value = ParseValue(*text);
        if (!value) {
            Warn(kControlPanelApp, vk.key, *text, "a whole number");
            continue;
        }
        live.values[LiveSlot(vk.index)] = *value;
        // One profile key may feed two live settings; a negative alsoIndex means there is no
        // second.
        if (vk.alsoIndex >= 0) live.values[LiveSlot(vk.alsoIndex)] = *value;
    }
    *start = live;
    // `start` has been filled even when this returns false, so the caller must go by the result.
    return profile::Readable(error);
}

std::string FormatLive(const LiveState& live) {
    std::string out(kHeader);
    out += "\ncolours " + std::to_string(live.colourSerial) + "\n";
    char line[64];
    for (int i = 0; i < kColourCount; ++i) {
        // ParseLive demands the 0x prefix and subtracts kFirstColour again, so the two must change
        // together.
        std::snprintf(line, sizeof line, "SYSCLR %d 0x%06X\n", static_cast<int>(kFirstColour + i),
                      static_cast<unsigned>(live.colours[i]));
        out += line;
    }
    for (int i = 0; i < kLiveCount; ++i) {
        std::snprintf(line, sizeof line, "SV %d %d %u\n", kLiveIndices[i], static_cast<int>(live.values[i]),
                      static_cast<unsigned>(live.valueSerials[i]));
        out += line;
    }
    return out;
}

bool ParseLive(std::string_view text, LiveState* live, std::string* error) {
    // Filled apart from `live`, which therefore stays as it was when any line is refused.
    LiveState parsed;
    std::array<bool, kColourCount> haveColour{};
    std::array<bool, kLiveCount> haveValue{};
    bool haveSerial = false;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // A last line without a newline is still read: substr took the rest, and here the text
        // becomes empty.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        // Skipped lines have already been counted, so the number in an error matches the file.
        if (line.empty() || line.front() == '#') continue;
        const auto w = Words(line);
        bool ok = false;
        if (w.size() == 2 && w[0] == "colours") {
            const auto serial = Number<ULONG>(w[1]);
            ok = serial.has_value();
            if (ok) parsed.colourSerial = *serial, haveSerial = true;
        } else if (w.size() == 3 && w[0] == "SYSCLR") {
            const auto index = Number<LONG>(w[1]);
            const auto rgb = Number<ULONG>(w[2], 16);
            // The range is tested before the index is used as an array offset below. A repeated
            // setting is no error; the later line wins.
            ok = index && rgb && *index >= kFirstColour && *index <= kLastColour && *rgb <= 0xFFFFFF;
            if (ok) {
                parsed.colours[*index - kFirstColour] = static_cast<LONG>(*rgb);
                haveColour[*index - kFirstColour] = true;
            }
        } else if (w.size() == 4 && w[0] == "SV") {
            const auto index = Number<SHORT>(w[1]);
            const auto value = Number<LONG>(w[2]);
            const auto serial = Number<ULONG>(w[3]);
            const int slot = index ? LiveSlot(*index) : -1;
            ok = slot >= 0 && value && serial;
            if (ok) {
                parsed.values[slot] = *value;
                parsed.valueSerials[slot] = *serial;
                haveValue[slot] = true;
            }
        }
        // Also reached by an unknown first word or a wrong number of words, since `ok` starts out
        // false.
        if (!ok) {
            *error = "line " + std::to_string(number) + " is not a setting";
            return false;
        }
    }
    const auto all = [](const auto& have) {
        return std::all_of(have.begin(), have.end(), [](bool b) { return b; });
    };
    // A file cut short at a line end has only good lines, so completeness needs its own test.
    if (!haveSerial || !all(haveColour) || !all(haveValue)) {
        *error = "settings are missing";
        return false;
    }
    *live = parsed;
    return true;
}

void AddChanges(const LiveState& before, const LiveState& after, Changes* changes) {
    // Flags are only set and never cleared, so several comparisons can be gathered in one Changes.
    if (before.colourSerial != after.colourSerial || before.colours != after.colours) changes->colours = true;
    for (int i = 0; i < kLiveCount; ++i) {
        if (before.values[i] == after.values[i] && before.valueSerials[i] == after.valueSerials[i]) continue;
        // Keeps each index single when an earlier call has already added it.
        if (std::find(changes->values.begin(), changes->values.end(), kLiveIndices[i]) ==
            changes->values.end())
            changes->values.push_back(kLiveIndices[i]);
    }
}

}  // namespace pm::settings
