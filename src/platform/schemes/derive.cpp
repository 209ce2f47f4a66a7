#include "schemes/derive.h"

#include <cmath>

#include "settings/system_keys.h"

namespace pm::schemes {
namespace {

constexpr LONG kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr double kReadable = 4.5;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(LONG rgb) {
    return 0.2126 * Linear(rgb >> 16 & 0xFF) + 0.7152 * Linear(rgb >> 8 & 0xFF) + 0.0722 * Linear(rgb & 0xFF);
}

LONG BlackOrWhite(LONG paper) { return Contrast(kBlack, paper) >= Contrast(kWhite, paper) ? kBlack : kWhite; }

}  // namespace

double Contrast(LONG a, LONG b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

LONG Readable(LONG ink, LONG paper) { return Contrast(ink, paper) >= kReadable ? ink : BlackOrWhite(paper); }

LONG Mix(LONG a, LONG b, int percent) {
    LONG mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int from = a >> shift & 0xFF, to = b >> shift & 0xFF;
        mixed |= static_cast<LONG>(from + ((to - from) * percent + (to >= from ? 50 : -50)) / 100) << shift;
    }
    return mixed;
}

LONG ExportColour(const KeyMap& key, const std::array<LONG, kColours>& colours) {
    LONG from = key.exportFrom != kNoColour ? key.exportFrom : key.colour;
    if (from == kButtonText) from = SYSCLR_BUTTONDEFAULT;
    return colours[Slot(from)];
}

void Imported::Set(const KeyMap& key, LONG rgb) {
    for (LONG target : {key.colour, key.also}) {
        if (target == kButtonText) buttonText_ = rgb;
        else if (target != kNoColour) colours_[Slot(target)] = rgb;
    }
}

void Imported::Fallback(LONG colour, LONG rgb) {
    if (!Has(colour)) colours_[Slot(colour)] = rgb;
}

void Imported::FallbackFrom(LONG colour, LONG from) {
    if (colours_[Slot(from)]) Fallback(colour, *colours_[Slot(from)]);
}

std::array<LONG, kColours> Imported::Derive() const {
    std::array<LONG, kColours> c;
    for (int slot = 0; slot < kColours; ++slot)
        c[slot] = colours_[slot].value_or(settings::kColourKeys[slot].defaultRgb);
    // Each rule below stands unless the file gave that colour itself.
    auto derive = [&](LONG colour, LONG rgb) {
        if (!colours_[Slot(colour)]) c[Slot(colour)] = rgb;
    };
    auto at = [&](LONG colour) { return c[Slot(colour)]; };
    // A title's text background is its bar, so the bar reads as one.
    derive(SYSCLR_ACTIVETITLETEXTBGND, at(SYSCLR_ACTIVETITLE));
    derive(SYSCLR_INACTIVETITLETEXTBGND, at(SYSCLR_INACTIVETITLE));
    derive(SYSCLR_TITLEBOTTOM, at(SYSCLR_WINDOWFRAME));
    derive(SYSCLR_SHADOW, at(SYSCLR_BUTTONDARK));
    derive(SYSCLR_ICONTEXT, BlackOrWhite(at(SYSCLR_BACKGROUND)));
    derive(SYSCLR_OUTPUTTEXT, Readable(at(SYSCLR_WINDOWTEXT), at(SYSCLR_WINDOW)));
    derive(SYSCLR_WINDOWSTATICTEXT, Readable(at(SYSCLR_WINDOWTEXT), at(SYSCLR_DIALOGBACKGROUND)));
    derive(SYSCLR_BUTTONDEFAULT,
           Readable(buttonText_.value_or(at(SYSCLR_WINDOWTEXT)), at(SYSCLR_DIALOGBACKGROUND)));
    // Help reads like a window: its text, and the highlight or else the
    // active title's colour for the emphasis where either reads.
    derive(SYSCLR_HELPBACKGROUND, at(SYSCLR_WINDOW));
    const LONG help = at(SYSCLR_HELPBACKGROUND);
    derive(SYSCLR_HELPTEXT, Readable(at(SYSCLR_WINDOWTEXT), help));
    const LONG hilite = at(SYSCLR_HILITEBACKGROUND);
    derive(SYSCLR_HELPHILITE,
           Contrast(hilite, help) >= kReadable ? hilite : Readable(at(SYSCLR_ACTIVETITLE), help));
    return c;
}

}  // namespace pm::schemes
