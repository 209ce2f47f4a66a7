// PmDrawSchemePreview: the preview picture through a program's presentation space.
#include "errors/errors.h"
#include "pm_preview.h"
#include "preview.h"
#include "window/ps.h"

// An hps that FindPS does not find returns FALSE with no error set here; a null pointer sets
// PMERR_INVALID_PARAMETER.
BOOL APIENTRY PmDrawSchemePreview(HPS hps, PRECTL prcl, const SCHEMEPREVIEW* scheme) {
    pm::win::PresentationSpace* ps = pm::win::FindPS(hps);
    if (!ps) return FALSE;
    if (!prcl || !scheme) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    pm::preview::Scheme drawn;
    // Copied by position: alColor[0] is SYSCLR_BUTTONLIGHT's. The border width passes unchecked,
    // since drawing clamps it.
    for (int i = 0; i < pm::preview::kColours; ++i)
        drawn.colours[i] = static_cast<pm::gfx::Rgb>(scheme->alColor[i]);
    drawn.borderWidth = static_cast<int>(scheme->lBorderWidth);
    pm::preview::Draw(ps->canvas, *prcl, drawn);
    return TRUE;
}
