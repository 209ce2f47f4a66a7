// The font of every presentation space: the desktop font's metrics and widths.
#include <algorithm>
#include <cstring>
#include "errors/errors.h"
#include "gfx/font.h"
#include "pm_gpi.h"
#include "pm_sys.h"
#include "ps.h"

// Answers font queries from one shared desktop font: once FindPS accepts the handle, the
// presentation space plays no further part, so valid handles all get the same metrics and widths.
// The metrics record is built afresh for each query and copied out by the caller's byte count,
// which is why its size is pinned here.
static_assert(sizeof(FONTMETRICS) == 208, "callers pass FONTMETRICS as 208 bytes");

namespace {

FONTMETRICS DesktopMetrics() {
    const pm::gfx::Font& font = pm::gfx::Font::Desktop();
    FONTMETRICS m{};
    std::strcpy(m.szFamilyname, "System Proportional");
    std::strcpy(m.szFacename, "System Proportional");
    m.usCodePage = 850;
    m.lMaxAscender = font.Ascender();
    m.lMaxDescender = font.Descender();
    m.lEmHeight = font.Ascender() + font.Descender();
    m.lMaxBaselineExt = font.BaselineExt();
    // Held at zero or above: an extent of 16 over an em height of 13 gives 3, an extent of 12
    // gives 0.
    m.lInternalLeading = std::max<LONG>(0, m.lMaxBaselineExt - m.lEmHeight);
    m.lLowerCaseDescent = font.Descender();
    m.lAveCharWidth = font.AverageWidth();
    m.lMaxCharInc = font.MaxWidth();
    m.lEmInc = font.MaxWidth();
    m.sXDeviceRes = m.sYDeviceRes = 96;
    m.sFirstChar = 1;
    m.sLastChar = 254;
    // An offset from sFirstChar, which is 1: '?' is 63 and is stored as 62, the blank below as 31.
    m.sDefaultChar = '?' - 1;
    m.sBreakChar = ' ' - 1;
    m.usWeightClass = 5;
    m.usWidthClass = 5;
    m.sNominalPointSize = m.sMinimumPointSize = m.sMaximumPointSize = 100;
    m.lUnderscoreSize = 1;
    m.lUnderscorePosition = 1;
    m.lStrikeoutSize = 1;
    m.lStrikeoutPosition = font.Ascender() / 3;
    return m;
}

}  // namespace

BOOL APIENTRY GpiQueryFontMetrics(HPS hps, LONG cbMetrics, PFONTMETRICS metrics) {
    if (!pm::win::FindPS(hps)) return FALSE;
    if (cbMetrics < 0 || (cbMetrics > 0 && !metrics)) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // A caller may ask for the first part of the record only.
    FONTMETRICS m = DesktopMetrics();
    if (cbMetrics > 0) {
        // Asking for 300 bytes copies 208 and leaves the rest of the caller's buffer untouched.
        std::memcpy(metrics, &m, std::min<std::size_t>(sizeof m, static_cast<std::size_t>(cbMetrics)));
    }
    return TRUE;
}

BOOL APIENTRY GpiQueryWidthTable(HPS hps, LONG firstChar, LONG count, PLONG widths) {
    if (!pm::win::FindPS(hps)) return FALSE;
    // Subtracting from 256 keeps the sum from overflowing: 250 with a count of 6 passes, with 7 it
    // fails as 250 > 249.
    if (firstChar < 0 || count < 0 || firstChar > 256 - count || (count > 0 && !widths)) {
        pm::errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
        return FALSE;
    }
    const pm::gfx::Font& font = pm::gfx::Font::Desktop();
    for (LONG i = 0; i < count; ++i) {
        widths[i] = font.Width(static_cast<unsigned char>(firstChar + i));
    }
    return TRUE;
}
