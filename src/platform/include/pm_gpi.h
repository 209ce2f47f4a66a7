/* The graphics services of the stand-in: fonts, colours and text. */
#ifndef PM_GPI_H
#define PM_GPI_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Logical colour table formats. */
#define LCOL_RESET 0x0001L
/* The format says how GpiCreateLogColorTable reads its table: LCOLF_INDRGB takes pairs of index
   and colour, LCOLF_CONSECRGB takes colours for successive indices from `start`, and LCOLF_RGB
   makes colour values themselves serve as indices. */
#define LCOLF_DEFAULT 0L
#define LCOLF_INDRGB 1L
#define LCOLF_CONSECRGB 2L
#define LCOLF_RGB 3L

/* Default colour indices before a logical colour table is made. */
#define CLR_DEFAULT (-3L)
#define CLR_WHITE (-2L)
#define CLR_BLACK (-1L)
#define CLR_BACKGROUND 0L
#define CLR_NEUTRAL 7L

#define GPI_ERROR 0L
#define GPI_OK 1L

/* Font metrics: 208 bytes, as callers pass the full length. */
typedef struct _FONTMETRICS {
    /* The order and widths of the fields make up the 208 bytes: 64 of names, then 2 shorts, 12
       longs, 18 shorts, 12 longs, 2 shorts and a long. The shorts come in even runs, so no padding
       falls between them and the 4-byte longs. */
    CHAR szFamilyname[32];
    CHAR szFacename[32];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
    SHORT sCharSlope;
    SHORT sInlineDir;
    SHORT sCharRot;
    USHORT usWeightClass;
    USHORT usWidthClass;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sFirstChar;
    SHORT sLastChar;
    SHORT sDefaultChar;
    SHORT sBreakChar;
    /* Point sizes are in tenths of a point, so 120 means 12 point. */
    SHORT sNominalPointSize;
    SHORT sMinimumPointSize;
    SHORT sMaximumPointSize;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    USHORT fsCapabilities;
    LONG lSubscriptXSize;
    LONG lSubscriptYSize;
    LONG lSubscriptXOffset;
    LONG lSubscriptYOffset;
    LONG lSuperscriptXSize;
    LONG lSuperscriptYSize;
    LONG lSuperscriptXOffset;
    LONG lSuperscriptYOffset;
    LONG lUnderscoreSize;
    LONG lUnderscorePosition;
    LONG lStrikeoutSize;
    LONG lStrikeoutPosition;
    SHORT sKerningPairs;
    SHORT sFamilyClass;
    LONG lMatch;
} FONTMETRICS, *PFONTMETRICS;

BOOL APIENTRY GpiQueryFontMetrics(HPS hps, LONG cbMetrics, PFONTMETRICS metrics);
/* `widths` needs room for `count` longs: firstChar 32 with count 3 fills the widths of codes 32,
   33 and 34. */
BOOL APIENTRY GpiQueryWidthTable(HPS hps, LONG firstChar, LONG count, PLONG widths);
BOOL APIENTRY GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count,
                                     PLONG table);
BOOL APIENTRY GpiSetColor(HPS hps, LONG colour);
LONG APIENTRY GpiQueryColor(HPS hps);
BOOL APIENTRY GpiSetBackColor(HPS hps, LONG colour);
BOOL APIENTRY GpiErase(HPS hps);
BOOL APIENTRY GpiMove(HPS hps, PPOINTL point);
LONG APIENTRY GpiCharStringAt(HPS hps, PPOINTL point, LONG count, PCH chars);
/* Starts at the current position, which GpiMove sets, and leaves it after the text, so successive
   calls continue one line. */
LONG APIENTRY GpiCharString(HPS hps, LONG count, PCH chars);

#ifdef __cplusplus
}
#endif

#endif
