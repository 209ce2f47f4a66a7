// Drawing through a presentation space: colours, erasing, filling, text.
#include <cstring>
#include "core.h"
#include "errors/errors.h"
#include "pm_gpi.h"
#include "pm_sys.h"
#include "ps.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// Large enough for any table a program makes; bounds what bad input allocates.
constexpr LONG kMaxLogicalColours = 4096;

// The null answer serves twice: LoadTable refuses a format that has no name here, and the trace
// then prints its number instead.
const char* FormatName(LONG format) {
    switch (format) {
        case LCOLF_DEFAULT: return "LCOLF_DEFAULT";
        case LCOLF_INDRGB: return "LCOLF_INDRGB";
        case LCOLF_CONSECRGB: return "LCOLF_CONSECRGB";
        case LCOLF_RGB: return "LCOLF_RGB";
        default: return nullptr;
    }
}

BOOL LoadTable(PresentationSpace& ps, ULONG options, LONG format, LONG start, LONG count, const LONG* table) {
    if (count < 0 || (count > 0 && !table) || !FormatName(format)) {
        errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // LCOLF_DEFAULT empties the table even without LCOL_RESET, and then has nothing to load in the
    // switch below.
    if (options & LCOL_RESET || format == LCOLF_DEFAULT) {
        ps.table.clear();
        ps.rgb = false;
    }
    switch (format) {
        case LCOLF_CONSECRGB:
            // The limit is tested by subtraction so that start + count, used below, cannot
            // overflow: with 7 colours a start of 4089 passes and 4090 does not. A count above
            // 4096 makes the right side negative, which refuses every start.
            if (start < 0 || start > kMaxLogicalColours - count) {
                errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
                return FALSE;
            }
            // The table only grows here: entries outside the loaded range keep their colours, and
            // those in a gap before start stay without one.
            if (ps.table.size() < static_cast<std::size_t>(start + count)) {
                ps.table.resize(static_cast<std::size_t>(start + count));
            }
            // Only the low 24 bits are the colour; anything above them is dropped.
            for (LONG i = 0; i < count; ++i) ps.table[start + i] = table[i] & 0xFFFFFF;
            ps.rgb = false;
            return TRUE;
        case LCOLF_INDRGB:
            // Pairs of index and colour.
            for (LONG i = 0; i + 1 < count; i += 2) {
                if (table[i] < 0 || table[i] >= kMaxLogicalColours) {
                    errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
                    return FALSE;
                }
            }
            // Stores in a second pass, once every index has passed, so a bad pair late in the list
            // cannot leave the earlier ones loaded. An odd last value has no partner and is
            // ignored: a count of 5 loads two pairs.
            for (LONG i = 0; i + 1 < count; i += 2) {
                auto index = static_cast<std::size_t>(table[i]);
                if (ps.table.size() <= index) ps.table.resize(index + 1);
                ps.table[index] = table[i + 1] & 0xFFFFFF;
            }
            ps.rgb = false;
            return TRUE;
        // Only the mode changes: entries already in the table stay unless LCOL_RESET cleared them
        // above.
        case LCOLF_RGB: ps.rgb = true; return TRUE;
        default: return TRUE;
    }
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;
namespace gfx = pm::gfx;

BOOL APIENTRY GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count,
                                     PLONG table) {
    PresentationSpace* ps = FindPS(hps);
    // The work comes before the trace so that the line can show the result; refused calls are
    // traced too.
    BOOL ok = ps ? LoadTable(*ps, options, format, start, count, table) : FALSE;
    if (pm::trace::Enabled()) {
        const char* name = FormatName(format);
        pm::trace::Line(
            "GpiCreateLogColorTable(" + HpsText(hps) + ", " + std::to_string(options) + ", " +
            (name ? name : std::to_string(format)) + ", " + std::to_string(start) + ", " +
            std::to_string(count) + ", " +
            (table && count > 0 ? pm::trace::Table(table, static_cast<ULONG>(count)) : std::string("[]")) +
            ") = " + std::to_string(ok));
    }
    return ok;
}

BOOL APIENTRY GpiSetColor(HPS hps, LONG colour) {
    PresentationSpace* ps = FindPS(hps);
    if (!ps) return FALSE;
    // Kept as given, with no value refused: DrawText resolves it to RGB each time it draws.
    ps->colour = colour;
    return TRUE;
}

LONG APIENTRY GpiQueryColor(HPS hps) {
    PresentationSpace* ps = FindPS(hps);
    return ps ? ps->colour : CLR_DEFAULT;
}

BOOL APIENTRY GpiSetBackColor(HPS hps, LONG colour) {
    PresentationSpace* ps = FindPS(hps);
    if (!ps) return FALSE;
    ps->backColour = colour;
    return TRUE;
}

BOOL APIENTRY GpiErase(HPS hps) {
    PresentationSpace* ps = FindPS(hps);
    if (!ps) return FALSE;
    // Colour index 0: the table's first entry once one is loaded.
    bool loaded = !ps->table.empty() && ps->table[0];
    gfx::Rgb c = loaded ? *ps->table[0] : Resolve(*ps, SYSCLR_WINDOW);
    // Goes straight to the target surface, so the clip is passed as the area to fill.
    ps->canvas.Target().Fill(ps->canvas.Clip(), c);
    return TRUE;
}

BOOL APIENTRY WinFillRect(HPS hps, PRECTL rect, LONG colour) {
    PresentationSpace* ps = FindPS(hps);
    if (!ps) return FALSE;
    if (!rect) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    ps->canvas.Fill(*rect, Resolve(*ps, colour));
    return TRUE;
}

BOOL APIENTRY GpiMove(HPS hps, PPOINTL point) {
    PresentationSpace* ps = FindPS(hps);
    if (!ps) return FALSE;
    if (!point) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    ps->position = *point;
    return TRUE;
}

namespace {

// Shared by both text calls. On success the current position moves to the x where the text ended,
// on the same baseline: text drawn from 10 that ends at 58 leaves 58 for the next GpiCharString. A
// count of zero is accepted even with null chars; refused arguments leave the position alone.
LONG DrawText(PresentationSpace* ps, POINTL at, LONG count, const char* chars) {
    if (count < 0 || (count > 0 && !chars)) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return GPI_ERROR;
    }
    int end = ps->canvas.Text(at.x, at.y, chars, static_cast<std::size_t>(count), Resolve(*ps, ps->colour));
    ps->position = POINTL{end, at.y};
    return GPI_OK;
}

}  // namespace

// Starts from the error result, so a bad handle or a null point still reaches the trace with
// GPI_ERROR.
LONG APIENTRY GpiCharStringAt(HPS hps, PPOINTL point, LONG count, PCH chars) {
    PresentationSpace* ps = FindPS(hps);
    LONG result = GPI_ERROR;
    if (ps && point) {
        result = DrawText(ps, *point, count, chars);
    } else if (ps) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
    }
    if (pm::trace::Enabled()) {
        std::string at =
            point ? std::to_string(point->x) + ", " + std::to_string(point->y) : std::string("NULL");
        // Refused arguments come here as well, so a null pointer or a negative count must not be
        // read as text.
        std::string text =
            chars && count > 0 ? pm::trace::Str(chars, static_cast<std::size_t>(count)) : pm::trace::Str("");
        pm::trace::Line("GpiCharStringAt(" + HpsText(hps) + ", " + at + ", " + text +
                        ") = " + std::to_string(result));
    }
    return result;
}

// Continues from where GpiMove or the last successful text call left the position.
LONG APIENTRY GpiCharString(HPS hps, LONG count, PCH chars) {
    PresentationSpace* ps = FindPS(hps);
    return ps ? DrawText(ps, ps->position, count, chars) : GPI_ERROR;
}
