/* The desktop's picture of a scheme: a small desktop, with an inactive
   window behind an active one, a menu bar, window text, a scroll bar, a
   dialog and a strip of help text, drawn in colours and a border width the
   caller gives instead of the live ones.  The stand-in's own call, with no
   PM counterpart; pmdesk preview and gallery draw the same picture. */
#ifndef PM_PREVIEW_H
#define PM_PREVIEW_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _SCHEMEPREVIEW {
    LONG alColor[32];  /* 0x00RRGGBB, SYSCLR_BUTTONLIGHT (-41) to SYSCLR_HELPHILITE (-10) */
    LONG lBorderWidth; /* SV_CXSIZEBORDER; drawn clamped to 1-16 */
} SCHEMEPREVIEW, *PSCHEMEPREVIEW;

/* Draws the picture into `prcl` of the presentation space's window (its
   lower-left origin), clipped as the space is.  FALSE for an unknown space
   or a missing argument. */
BOOL APIENTRY PmDrawSchemePreview(HPS hps, PRECTL prcl, const SCHEMEPREVIEW* scheme);

#ifdef __cplusplus
}
#endif

#endif
