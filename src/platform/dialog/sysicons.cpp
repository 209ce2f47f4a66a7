/*
 * Draws the four message box icons cell by cell on a 32 x 32 grid. DrawSysIcon picks a shape, a
 * fill colour and a glyph by the icon value, then paints the shape first and the glyph over it.
 * Shapes are computed from an inside test, while glyphs are read from string tables. Both reach
 * the canvas through Cell, the one place where top-down grid rows become canvas rows counted from
 * the bottom. No state is kept between calls.
 */
#include "sysicons.h"
#include <cmath>
#include "pm_dialog.h"

namespace pm::dialog {
namespace {

// kDark serves as the rim of every shape; the others are fills and glyph colours.
constexpr gfx::Rgb kBlue = 0x0050C8, kWhite = 0xFFFFFF, kBlack = 0x000000, kYellow = 0xF8D820,
                   kRed = 0xD02020, kDark = 0x202020;

// Glyphs on a 32 x 32 grid, top row first: '#' takes the glyph colour.
using Glyph = const char* [kSysIconSize];

// Rows may be shorter than the grid, since DrawGlyph stops at the end of each string; leading
// blanks do count, as they set the column. The empty rows 18 and 19 part the hook from the dot.
const Glyph kQuestion = {"",
                         "",
                         "",
                         "",
                         "",
                         "",
                         "",
                         "            ######",
                         "          ##########",
                         "         ####    ####",
                         "         ###      ###",
                         "                  ###",
                         "                 ####",
                         "               #####",
                         "              ####",
                         "             ####",
                         "             ###",
                         "             ###",
                         "",
                         "",
                         "             ###",
                         "             ###",
                         "             ###",
                         "",
                         "",
                         "",
                         "",
                         "",
                         "",
                         "",
                         "",
                         ""};

// The strokes are centred on the grid: columns 14 to 17, narrowing to 15 and 16. The glyph starts
// as low as row 9 because the triangle is narrow above; there its fill reaches about 3.3 cells to
// each side of the middle, and the stroke needs 2.
const Glyph kExclamation = {"",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "              ####",
                            "              ####",
                            "              ####",
                            "              ####",
                            "              ####",
                            "               ##",
                            "               ##",
                            "               ##",
                            "               ##",
                            "",
                            "",
                            "              ####",
                            "              ####",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            ""};

// The stem and the dot share columns 14 to 16, so a shift of one needs the same shift of the
// other.
const Glyph kInformation = {"",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "              ###",
                            "              ###",
                            "              ###",
                            "",
                            "",
                            "            #####",
                            "              ###",
                            "              ###",
                            "              ###",
                            "              ###",
                            "              ###",
                            "              ###",
                            "              ###",
                            "              ###",
                            "            #######",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "",
                            ""};

// The bar covers columns 6 to 25, which leaves six columns clear on either side.
const Glyph kHand = {"",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "      ####################",
                     "      ####################",
                     "      ####################",
                     "      ####################",
                     "      ####################",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     ""};

void Dot(gfx::Canvas& c, int x, int y, gfx::Rgb colour) { c.Fill(RECTL{x, y, x + 1, y + 1}, colour); }

// Grid row r, column col (row 0 at the top) to canvas pixels.
void Cell(gfx::Canvas& c, int x, int y, int col, int row, gfx::Rgb colour) {
    // Row 0 lands on y + 31 and row 31 on y, so (x, y) stays the lower-left corner of the icon.
    Dot(c, x + col, y + kSysIconSize - 1 - row, colour);
}

// Paints just the '#' cells; blanks and the rest of a short row leave the shape below as it is.
void DrawGlyph(gfx::Canvas& c, int x, int y, const Glyph& g, gfx::Rgb colour) {
    // The order of the tests matters: a null row and a column past the grid are ruled out before
    // the character is read.
    for (int row = 0; row < kSysIconSize; ++row)
        for (int col = 0; g[row] && col < kSysIconSize && g[row][col]; ++col)
            if (g[row][col] == '#') Cell(c, x, y, col, row, colour);
}

// A filled shape given by an inside test on cell centres, with a dark rim.
template <typename Inside>
void DrawShape(gfx::Canvas& c, int x, int y, gfx::Rgb fill, Inside inside) {
    // Every cell is tested on its own, so a new shape needs only a function of px, py and inset.
    for (int row = 0; row < kSysIconSize; ++row)
        for (int col = 0; col < kSysIconSize; ++col) {
            // Offsets of the cell centre from the middle of the icon, py upwards: column 0 gives
            // -15.5, column 31 gives 15.5, and row 0 gives py 15.5. The half steps keep the shapes
            // symmetrical.
            double px = col + 0.5 - kSysIconSize / 2.0, py = kSysIconSize / 2.0 - row - 0.5;
            if (!inside(px, py, 0.0)) continue;
            // A cell inside the full shape but outside the one shrunk by 1.2 is rim. In row 15 of
            // the circle, px 14.5 is rim and px 13.5 is fill.
            Cell(c, x, y, col, row, inside(px, py, 1.2) ? fill : kDark);
        }
}

// Compares squares, which saves a root. At inset 0 the outermost cells, 15.5 from the middle, fall
// outside.
bool InCircle(double px, double py, double inset) {
    const double radius = 15.0 - inset;
    return px * px + py * py <= radius * radius;
}

bool InTriangle(double px, double py, double inset) {
    // Apex at the top, base at the bottom; sides at slope 2 (half width 15).
    const double top = 14.0 - inset, bottom = -13.0 + inset;
    // The bottom test is what ends the shape: the half width below goes on growing under the base.
    if (py > top || py < bottom) return false;
    // The half width grows in proportion to the distance from the apex. At py 0.5 it is 13.5 / 27
    // * 15 = 7.5 with no inset and 12.3 / 24.6 * 12.84 = 6.42 with inset 1.2, so px 6.5 and 7.5
    // become rim.
    const double half = (top - py) / (top - bottom) * (15.0 - inset * 1.8);
    return std::fabs(px) <= half;
}

bool InOctagon(double px, double py, double inset) {
    const double r = 15.0 - inset;
    // A square whose corners are cut by the limit on the sum; 1.42 is close to the square root of
    // 2, which makes the eight sides nearly equal. At px 14.5 a py of 6.5 is inside (21 <= 21.3)
    // and 7.5 is not.
    return std::fabs(px) <= r && std::fabs(py) <= r && std::fabs(px) + std::fabs(py) <= r * 1.42;
}

}  // namespace

bool DrawSysIcon(gfx::Canvas& canvas, int x, int y, USHORT mbIcon) {
    // The whole value is compared, so button or default bits left in it would match no icon; then
    // nothing is drawn.
    switch (mbIcon) {
        case MB_ICONQUESTION:
            DrawShape(canvas, x, y, kBlue, InCircle);
            DrawGlyph(canvas, x, y, kQuestion, kWhite);
            return true;
        case MB_ICONEXCLAMATION:
            DrawShape(canvas, x, y, kYellow, InTriangle);
            DrawGlyph(canvas, x, y, kExclamation, kBlack);
            return true;
        case MB_ICONASTERISK:
            DrawShape(canvas, x, y, kBlue, InCircle);
            DrawGlyph(canvas, x, y, kInformation, kWhite);
            return true;
        case MB_ICONHAND:
            DrawShape(canvas, x, y, kRed, InOctagon);
            DrawGlyph(canvas, x, y, kHand, kWhite);
            return true;
        default: return false;
    }
}

}  // namespace pm::dialog
