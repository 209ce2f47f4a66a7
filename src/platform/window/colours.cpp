// Colour indices: system colours, the default colours and the logical
// colour table of a presentation space.
#include "pm_sys.h"
#include "ps.h"
#include "settings/settings.h"

namespace pm::win {
namespace {

// The default table, indices 0 to 15; 0 and 7 follow the window colours.
constexpr gfx::Rgb kDefaultTable[16] = {
    0,        0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0,
    0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xCCCCCC,
};

gfx::Rgb System(LONG index) { return static_cast<gfx::Rgb>(settings::Colour(index)) & 0xFFFFFF; }

gfx::Rgb Default(LONG index) {
    if (index == CLR_BACKGROUND) return System(SYSCLR_WINDOW);
    if (index == CLR_NEUTRAL) return System(SYSCLR_WINDOWTEXT);
    return kDefaultTable[index];
}

}  // namespace

gfx::Rgb Resolve(const PresentationSpace& ps, LONG colour) {
    if (colour >= SYSCLR_BUTTONLIGHT && colour <= SYSCLR_HELPHILITE) return System(colour);
    switch (colour) {
        case CLR_WHITE: return 0xFFFFFF;
        case CLR_BLACK: return 0;
        case CLR_DEFAULT: return System(SYSCLR_WINDOWTEXT);
        default: break;
    }
    if (colour < 0) return System(SYSCLR_WINDOWTEXT);
    if (ps.rgb) return static_cast<gfx::Rgb>(colour) & 0xFFFFFF;
    auto i = static_cast<std::size_t>(colour);
    if (i < ps.table.size() && ps.table[i]) return *ps.table[i];
    return i < 16 ? Default(colour) : System(SYSCLR_WINDOWTEXT);
}

}  // namespace pm::win
