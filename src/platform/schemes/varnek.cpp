// Varnek's own preference files, read by the rules Varnek reads them by, so
// that a scheme shown or imported from one is what Varnek would restore:
// all 38 settings of each section, a setting left out at its default.
#include "schemes/reading.h"
#include "settings/system_keys.h"

namespace pm::schemes {
namespace {

constexpr std::size_t kPiece = 255;  // a line is read in pieces of this many, its LF counted
constexpr std::size_t kNameKept = 99;

bool White(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipWhite(std::string_view text) {
    while (!text.empty() && White(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimWhite(std::string_view text) {
    text = SkipWhite(text);
    while (!text.empty() && White(text.back())) text.remove_suffix(1);
    return text;
}

char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// The digits from `at` on, modulo 2^32; `at` moves past them.
ULONG Digits(std::string_view text, std::size_t& at) {
    ULONG value = 0;
    for (; Digit(At(text, at)); ++at) value = value * 10u + static_cast<ULONG>(text[at] - '0');
    return value;
}

// Blanks and tabs, one sign, digits.
LONG Number(std::string_view text) {
    std::size_t at = 0;
    while (At(text, at) == ' ' || At(text, at) == '\t') ++at;
    const bool negative = At(text, at) == '-';
    if (At(text, at) == '-' || At(text, at) == '+') ++at;
    const ULONG value = Digits(text, at);
    return static_cast<LONG>(negative ? 0u - value : value);
}

// One component at `at` (not white space), modulo 256.  The next is read
// after the digits and "-" signs from `at` on and the white space after
// them, so a "+" reads the same number again.
ULONG Component(std::string_view text, std::size_t& at) {
    const char sign = At(text, at);
    std::size_t end = at + (sign == '-' || sign == '+');
    const ULONG value = Digits(text, end);
    if (sign == '+') end = at;
    while (Digit(At(text, end)) || At(text, end) == '-') ++end;
    while (end < text.size() && White(text[end])) ++end;
    at = end;
    return (sign == '-' ? 0u - value : value) & 0xFF;
}

LONG Colour(std::string_view text) {
    std::size_t at = text.size() - SkipWhite(text).size();
    const ULONG red = Component(text, at), green = Component(text, at), blue = Component(text, at);
    return static_cast<LONG>(red << 16 | green << 8 | blue);
}

void SetDefaults(Scheme& s) {
    for (int slot = 0; slot < kColours; ++slot) s.colours[slot] = settings::kColourKeys[slot].defaultRgb;
    for (int v = 0; v < kValues; ++v)
        s.values[v] = settings::kLiveDefaults[settings::LiveSlot(settings::kValueKeys[v].index)];
    s.hasValues = true;
}

// A setting's line: colour slot or 32 + value slot, or -1.
int SettingRow(std::string_view key) {
    for (int slot = 0; slot < kColours; ++slot)
        if (settings::kColourKeys[slot].key == key) return slot;
    for (int v = 0; v < kValues; ++v)
        if (settings::kValueKeys[v].key == key) return kColours + v;
    return -1;
}

class VarnekReader {
public:
    explicit VarnekReader(Reading& reading) : reading_(reading) {}

    void Piece(int number, std::string_view piece) {
        piece = SkipWhite(piece.substr(0, piece.find('\0')));
        if (piece.empty()) return;
        if (piece.front() == '[') return Header(number, piece.substr(1));
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos || !current_) return;
        const int row = SettingRow(TrimWhite(piece.substr(0, colon)));
        if (row < 0) return;
        const std::string_view value = piece.substr(colon + 1);
        if (row < kColours) current_->colours[row] = Colour(value);
        else current_->values[row - kColours] = Number(value);
        ++settings_;
    }

    int Settings() const { return settings_; }

private:
    void Header(int number, std::string_view rest) {
        rest = SkipWhite(rest);
        std::string name(TrimWhite(rest.substr(0, rest.find(']'))).substr(0, kNameKept));
        current_ = nullptr;
        for (Scheme& s : reading_.schemes)
            if (SameIgnoringCase(s.name, name)) current_ = &s;
        if (!current_) current_ = &reading_.schemes.emplace_back();
        SetDefaults(*current_);
        current_->name = std::move(name);
        if (!current_->line) current_->line = number;
    }

    Reading& reading_;
    Scheme* current_ = nullptr;
    int settings_ = 0;
};

}  // namespace

bool HasVarnekKey(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        const std::string_view line = bytes.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && SettingRow(TrimWhite(line.substr(0, colon))) >= 0) return true;
        at = end + 1;
    }
    return false;
}

void ReadVarnek(std::string_view bytes, Reading& reading, bool known) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    VarnekReader reader(reading);
    int number = 1;
    for (std::size_t at = 0; at < bytes.size(); ++number) {
        const std::size_t lf = bytes.find('\n', at);
        const bool ended = lf != std::string_view::npos;
        std::string_view line = bytes.substr(at, (ended ? lf : bytes.size()) - at);
        if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        at = ended ? lf + 1 : bytes.size();
        while (line.size() + ended > kPiece) {
            reader.Piece(number, line.substr(0, kPiece));
            line.remove_prefix(kPiece);
        }
        reader.Piece(number, line);
    }
    // Varnek would read any text.  A preference file may hold sections of
    // defaults only, but where the format was guessed a file without one
    // setting in a section is taken for something else.
    if (!known && (reading.schemes.empty() || reader.Settings() == 0))
        reading.Fail(1,
                     "no setting such as \"Background: 0 0 128\" under a [name] header: not a "
                     "preference file");
    else if (reading.schemes.empty()) reading.Fail(1, "no [name] header: no preference in the file");
}

}  // namespace pm::schemes
