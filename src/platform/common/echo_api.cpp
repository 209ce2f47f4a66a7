/*
 * Gives C callers the escaped text in their own buffer; a null text is echoed as empty.
 */
#include "common/copy_terminated.h"
#include "common/echo.h"
#include "pm_echo.h"

static_assert(ECHO_LIMIT == pm::kEchoLimit, "one limit for every echo");

extern "C" PCSZ APIENTRY PmEchoText(PCSZ pszText, PCH pchBuf, ULONG cbBuf) {
    if (pchBuf && cbBuf > 0) pm::CopyTerminated(pm::Echo(pszText ? pszText : ""), pchBuf, cbBuf);
    return pchBuf;
}
