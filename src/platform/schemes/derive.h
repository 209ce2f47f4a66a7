// What a format gave, colour by colour, and the rules that fill in the rest
// so that every text reads on what it is drawn on.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "pm_sys.h"
#include "schemes/schemes.h"

namespace pm::schemes {

// Targets of a format's key besides the SYSCLR_ indices.
constexpr LONG kNoColour = 0;    // read and checked, but none of ours
constexpr LONG kButtonText = 1;  // a button's text: the default button's frame prefers it

// One row of a format's table: its key, the colour it sets (and a second
// one it also sets), and for a key of none of ours the colour an export
// writes for it.
struct KeyMap {
    std::string_view key;
    LONG colour = kNoColour;
    LONG also = kNoColour;
    LONG exportFrom = kNoColour;
};

// The live colour an export writes for `key`.
LONG ExportColour(const KeyMap& key, const std::array<LONG, kColours>& colours);

constexpr int Slot(LONG sysclr) { return static_cast<int>(sysclr - SYSCLR_BUTTONLIGHT); }
constexpr LONG Rgb(int red, int green, int blue) { return red << 16 | green << 8 | blue; }

class Imported {
public:
    void Set(const KeyMap& key, LONG rgb);
    // The file's colour, else the format's fallback.
    std::optional<LONG> Get(LONG colour) const;
    bool Has(LONG colour) const { return Get(colour).has_value(); }
    // Only where the file gave nothing: a first choice, which still gives
    // way where a text would not read on it.
    void Fallback(LONG colour, LONG rgb);
    void FallbackFrom(LONG colour, LONG from);

    // Every colour: the file's, then each format's fallbacks, then the
    // derivations below; a colour still missing takes the desktop default.
    // Then every text the desktop draws is made to read on what it is
    // drawn on, changing only colours the file did not give.
    std::array<LONG, kColours> Derive() const;

private:
    void MakeReadable(std::array<LONG, kColours>& c) const;
    void BevelFor(std::array<LONG, kColours>& c) const;

    std::array<std::optional<LONG>, kColours> colours_, fallbacks_;
    std::optional<LONG> buttonText_;
};

// `a` moved `percent` of the way to `b`, channel by channel.
LONG Mix(LONG a, LONG b, int percent);

// The WCAG contrast ratio of two colours, 1 to 21.
double Contrast(LONG a, LONG b);
// `ink` where it reads on `paper` (4.5:1), else black or white, whichever
// reads better.
LONG Readable(LONG ink, LONG paper);

}  // namespace pm::schemes
