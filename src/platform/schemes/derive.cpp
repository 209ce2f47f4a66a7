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

// Each text the desktop draws and what it draws it on, a text's main
// background first.
struct Drawn {
    LONG ink, paper;
};
constexpr Drawn kDrawn[] = {
    {SYSCLR_WINDOWTEXT, SYSCLR_WINDOW},        // entry fields, list boxes
    {SYSCLR_WINDOWTEXT, SYSCLR_BUTTONMIDDLE},  // push button labels, scroll arrows
    {SYSCLR_MENUTEXT, SYSCLR_MENU},
    {SYSCLR_HILITEFOREGROUND, SYSCLR_HILITEBACKGROUND},  // the chosen menu item, list item
    {SYSCLR_ACTIVETITLETEXT, SYSCLR_ACTIVETITLE},        // titles; their text backgrounds follow the bars
    {SYSCLR_INACTIVETITLETEXT, SYSCLR_INACTIVETITLE},
    {SYSCLR_WINDOWSTATICTEXT, SYSCLR_DIALOGBACKGROUND},  // static texts, check boxes
    {SYSCLR_BUTTONDEFAULT, SYSCLR_DIALOGBACKGROUND},     // the default button's frame
    {SYSCLR_ICONTEXT, SYSCLR_BACKGROUND},
    {SYSCLR_OUTPUTTEXT, SYSCLR_WINDOW},
    {SYSCLR_HELPTEXT, SYSCLR_HELPBACKGROUND},
    {SYSCLR_HELPHILITE, SYSCLR_HELPBACKGROUND},
};

// `paper` moved in steps of a tenth towards black or white, away from
// `ink`, until `ink` reads on it (it does at the end).
LONG PaperFor(LONG ink, LONG paper) {
    const LONG away = BlackOrWhite(ink);
    for (int percent = 10; percent < 100; percent += 10)
        if (const LONG moved = Mix(paper, away, percent); Contrast(ink, moved) >= kReadable) return moved;
    return away;
}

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

std::optional<LONG> Imported::Get(LONG colour) const {
    return colours_[Slot(colour)] ? colours_[Slot(colour)] : fallbacks_[Slot(colour)];
}

void Imported::Fallback(LONG colour, LONG rgb) {
    if (!Has(colour)) fallbacks_[Slot(colour)] = rgb;
}

void Imported::FallbackFrom(LONG colour, LONG from) {
    if (const std::optional<LONG> rgb = Get(from)) Fallback(colour, *rgb);
}

std::array<LONG, kColours> Imported::Derive() const {
    std::array<LONG, kColours> c;
    for (int slot = 0; slot < kColours; ++slot)
        c[slot] = colours_[slot].value_or(fallbacks_[slot].value_or(settings::kColourKeys[slot].defaultRgb));
    // Each rule below stands unless the file or a fallback gave that colour.
    auto derive = [&](LONG colour, LONG rgb) {
        if (!Has(colour)) c[Slot(colour)] = rgb;
    };
    auto at = [&](LONG colour) { return c[Slot(colour)]; };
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
    MakeReadable(c);
    // A title's text background is its bar, as the bar came out, so the
    // bar reads as one.
    derive(SYSCLR_ACTIVETITLETEXTBGND, at(SYSCLR_ACTIVETITLE));
    derive(SYSCLR_INACTIVETITLETEXTBGND, at(SYSCLR_INACTIVETITLE));
    return c;
}

void Imported::MakeReadable(std::array<LONG, kColours>& c) const {
    // A pair that does not read gives way on a side the file did not give
    // and no earlier pair has settled: the text turns black or white, or
    // where the text is settled its background moves (a button's face for
    // the window text written on it).
    std::array<bool, kColours> settled;
    for (int slot = 0; slot < kColours; ++slot) settled[slot] = colours_[slot].has_value();
    for (const Drawn& d : kDrawn) {
        LONG &ink = c[Slot(d.ink)], &paper = c[Slot(d.paper)];
        if (Contrast(ink, paper) < kReadable) {
            if (!settled[Slot(d.ink)]) {
                ink = Readable(ink, paper);
            } else if (!settled[Slot(d.paper)]) {
                paper = PaperFor(ink, paper);
                if (d.paper == SYSCLR_BUTTONMIDDLE) BevelFor(c);
            }
        }
        settled[Slot(d.ink)] = settled[Slot(d.paper)] = true;
    }
}

void Imported::BevelFor(std::array<LONG, kColours>& c) const {
    // The edges of a face that moved follow it, unless the file gave them.
    const LONG face = c[Slot(SYSCLR_BUTTONMIDDLE)];
    auto follow = [&](LONG colour, LONG rgb) {
        if (!colours_[Slot(colour)]) c[Slot(colour)] = rgb;
    };
    follow(SYSCLR_BUTTONLIGHT, Mix(face, kWhite, 60));
    follow(SYSCLR_BUTTONDARK, Mix(face, kBlack, 40));
    follow(SYSCLR_SHADOW, c[Slot(SYSCLR_BUTTONDARK)]);
}

}  // namespace pm::schemes
