/*
 * Turns the words of `set` into a list of changes without touching the session. ParseChanges
 * splits the arguments and walks them with one cursor, `at`: ReadKey finds the row of the
 * desktop's key table that a key names, and that row's kind decides whether a colour or an integer
 * is read next. The first bad key or value fills `error` and ends the walk. Changes read before it
 * stay in the result, so a caller must look at `error` before applying anything.
 */
#include "setting_args.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "common/echo.h"
#include "pm_settings.h"
#include "pm_sys.h"
#include "settings/system_keys.h"

namespace pmdesk {
namespace {

// The setting a KEY names, with the words it took.
struct Target {
    // Gives ParseChanges the kind of value to read and, for a system value, its lowest and highest
    // setting.
    SETTINGKEY key{};
    LONG index = 0;  // for SV 5, the key is BorderWidth's but the index its own
};

// Splitting at blanks makes "255 0 0" as one argument equal to three arguments, and leaves no
// empty words in the list.
std::vector<std::string> Words(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        std::istringstream in(arg);
        for (std::string w; in >> w;) words.push_back(w);
    }
    return words;
}

// The loop stops at the shorter text, so the last test is what refuses a mere prefix: "Border"
// does not match "BorderWidth".
bool SameIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// The number must fill the whole word: "12x" stops early and is refused, as is one too large for a
// LONG. std::from_chars takes no plus sign, so "+5" is read from its second character.
std::optional<LONG> Integer(const std::string& word) {
    LONG v = 0;
    const char* end = word.data() + word.size();
    const char* begin = word.data() + (word.size() > 1 && word[0] == '+' ? 1 : 0);
    auto [at, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || at != end || word.empty()) return std::nullopt;
    return v;
}

// Asks for rows from 0 up until the desktop has no more; the first match wins.
std::optional<SETTINGKEY> RowWhere(auto matches) {
    SETTINGKEY key;
    for (USHORT row = 0; PmQuerySettingKey(row, &key); ++row)
        if (matches(key)) return key;
    return std::nullopt;
}

// What a KEY may be, the indices as the desktop's table has them.
std::string KeysAccepted() {
    using namespace pm::settings;
    std::string values;
    for (int i = 0; i < kLiveCount; ++i)
        values += (i == 0 ? "" : i + 1 == kLiveCount ? " or " : ", ") + std::to_string(kLiveIndices[i]);
    return "a preference-file key such as Background or BorderWidth (pmdesk show --ini lists them), SYSCLR " +
           std::to_string(kFirstColour) + " to " + std::to_string(kLastColour) + ", or SV " + values;
}

// KEY at words[at]: a key name, or SYSCLR/SV and an index.
std::optional<Target> ReadKey(const std::vector<std::string>& words, std::size_t& at, std::string& error) {
    const std::string& word = words[at++];
    const bool sysclr = SameIgnoringCase(word, "SYSCLR"), sv = SameIgnoringCase(word, "SV");
    std::optional<SETTINGKEY> key;
    LONG index = 0;
    if (sysclr || sv) {
        std::optional<LONG> n = at < words.size() ? Integer(words[at]) : std::nullopt;
        if (n) {
            ++at;
            // Kept as typed, because the row found for SV 5 carries index 4.
            index = *n;
            // SV 5, the sizing border's height, shares BorderWidth's range.
            const LONG lookFor = sv && index == SV_CYSIZEBORDER ? SV_CXSIZEBORDER : index;
            // The kind must match as well as the index, so SV with a colour's index finds no row.
            key = RowWhere([&](const SETTINGKEY& k) {
                return k.lIndex == lookFor && (k.fsKind == SETTING_COLOR) == sysclr;
            });
        }
        if (!key) {
            // The index is quoted only if it was read as a number; otherwise `at` still stands on
            // that word and the key is quoted alone.
            error = "unknown key \"" + pm::Echo(word + (n ? " " + words[at - 1] : std::string())) +
                    "\": accepted are " + KeysAccepted();
            return std::nullopt;
        }
    } else {
        key = RowWhere([&](const SETTINGKEY& k) { return SameIgnoringCase(word, k.szKey); });
        if (!key) {
            error = "unknown key \"" + pm::Echo(word) + "\": accepted are " + KeysAccepted();
            return std::nullopt;
        }
        index = key->lIndex;
    }
    return Target{*key, index};
}

std::optional<LONG> Channel(const std::string& word) {
    std::optional<LONG> v = Integer(word);
    return v && *v >= 0 && *v <= 255 ? v : std::nullopt;
}

// The digits are checked first because std::from_chars would take a minus sign, as in "#-12345".
// Six hex digits reach at most 0xFFFFFF, so the conversion itself cannot fail.
std::optional<LONG> HexColour(const std::string& word) {
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(word[i]))) return std::nullopt;
    LONG v = 0;
    std::from_chars(word.data() + 1, word.data() + 7, v, 16);
    return v;
}

// A colour: #RRGGBB in one word, or three words R G B.
std::optional<LONG> ReadColour(const std::vector<std::string>& words, std::size_t& at) {
    if (at < words.size() && words[at][0] == '#') return HexColour(words[at++]);
    // `at` is at most words.size() here, so the unsigned subtraction cannot wrap.
    if (words.size() - at < 3) return std::nullopt;
    std::optional<LONG> r = Channel(words[at]), g = Channel(words[at + 1]), b = Channel(words[at + 2]);
    if (!r || !g || !b) return std::nullopt;
    at += 3;
    // For example, 255 0 128 becomes 0xFF0080.
    return *r << 16 | *g << 8 | *b;
}

// Quotes up to `count` words for an error message, or says "nothing" when the line ended after the
// key.
std::string Given(const std::vector<std::string>& words, std::size_t at, std::size_t count) {
    if (at >= words.size()) return "nothing";
    std::string text;
    for (std::size_t i = at; i < words.size() && i < at + count; ++i) text += (i > at ? " " : "") + words[i];
    return "\"" + pm::Echo(text) + "\"";
}

}  // namespace

ParsedChanges ParseChanges(const std::vector<std::string>& args) {
    ParsedChanges out;
    const std::vector<std::string> words = Words(args);
    if (words.empty()) {
        out.error = "set needs KEY VALUE pairs: KEY is " + KeysAccepted();
        return out;
    }
    // No step in the loop header: ReadKey moves `at` by at least one word, which guarantees an
    // end.
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t keyAt = at;
        std::optional<Target> target = ReadKey(words, at, out.error);
        if (!target) return out;
        // ReadKey took two words for SYSCLR or SV with an index, one for a named key.
        const std::string name = words[keyAt] + (at - keyAt > 1 ? " " + words[keyAt + 1] : "");
        Change change;
        change.index = target->index;
        change.colour = target->key.fsKind == SETTING_COLOR;
        // True for BorderWidth and for SV 4, but not for SV 5, which changes the height alone.
        change.bothBorders = !change.colour && target->index == SV_CXSIZEBORDER;
        const std::size_t valueAt = at;
        if (change.colour) {
            std::optional<LONG> rgb = ReadColour(words, at);
            if (!rgb) {
                out.error = "bad colour for " + name + ": " + Given(words, valueAt, 3) +
                            "; a colour is R G B (each 0 to 255) or #RRGGBB";
                return out;
            }
            change.value = *rgb;
        } else {
            std::optional<LONG> v = at < words.size() ? Integer(words[at]) : std::nullopt;
            if (!v || *v < target->key.lMinimum || *v > target->key.lMaximum) {
                out.error = "bad value for " + name + ": " + Given(words, valueAt, 1) +
                            "; it is an integer from " + std::to_string(target->key.lMinimum) + " to " +
                            std::to_string(target->key.lMaximum);
                return out;
            }
            ++at;
            change.value = *v;
        }
        out.changes.push_back(change);
    }
    return out;
}

}  // namespace pmdesk
