// The desktop's window on the host: opened the first time something shows,
// titled after the process's main frame (the first frame window made by
// WinCreateStdWindow, else the first unowned frame showing) with the
// program's icon, and closed through the main frame's system-menu Close
// (without one, the program is asked to quit).
#include <cctype>
#include <cerrno>
#include "config/config.h"
#include "core.h"
#include "display/icon.h"
#include "host_size.h"
#include "internal.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

display::Icon ProgramIcon() {
    const std::vector<unsigned char>& resource = TheDesktop().host.programIconResource;
    return display::IconFromPointer(resource.empty() ? nullptr : resource.data(), resource.size());
}

bool AnythingShowing() {
    for (HWND top : Find(HWND_DESKTOP)->children)
        if (const Window* w = Find(top); w && (w->style & WS_VISIBLE)) return true;
    return false;
}

// A program whose main window is a dialog makes no standard window: its
// first unowned frame showing on the desktop stands for it.
const Window* UnownedFrameShowing() {
    for (HWND top : Find(HWND_DESKTOP)->children)
        if (const Window* w = Find(top);
            w && (!w->owner || w->owner == HWND_DESKTOP) && HasTrait(*w, kFrameWindow) && IsShowing(top))
            return w;
    return nullptr;
}

// The main frame's title (or the main dialog's); before either, the
// program's name.
std::string Title() {
    const Desktop& d = TheDesktop();
    if (const Window* frame = Find(d.host.mainFrame)) return frame->text;
    if (const Window* frame = UnownedFrameShowing()) return frame->text;
    return d.host.title.empty() ? program_invocation_short_name : d.host.title;
}

void OpenHostWindow() {
    Desktop& d = TheDesktop();
    const config::Config& cfg = config::Get();
    display::WindowRequest request;
    request.width = cfg.screenWidth;
    request.height = cfg.screenHeight;
    request.zoom = cfg.zoom;
    // PM_ZOOM given for the run wins over the size the last one left.
    if (RememberedSize(program_invocation_short_name, &d.host.keptWidth, &d.host.keptHeight) && !cfg.zoom) {
        request.windowWidth = d.host.keptWidth;
        request.windowHeight = d.host.keptHeight;
    }
    request.instance = program_invocation_short_name;
    request.className = request.instance;
    if (!request.className.empty())
        request.className[0] =
            static_cast<char>(std::toupper(static_cast<unsigned char>(request.className[0])));
    request.title = d.host.title = Title();
    d.host.backend = display::OpenWindow(request);
    d.host.backend->SetIcon(ProgramIcon());
    ShowPointerOnHost();
}

// The program's main window: its main frame, or the dialog it runs as one.
HWND MainWindow() {
    const Desktop& d = TheDesktop();
    if (Find(d.host.mainFrame)) return d.host.mainFrame;
    const Window* dialog = UnownedFrameShowing();
    return dialog ? dialog->handle : 0;
}

// The window that keeps the main window disabled: the topmost enabled
// window showing that the main window owns, however indirectly.
HWND ModalWindow(HWND main) {
    for (HWND top : Find(HWND_DESKTOP)->children) {
        if (top == main || !IsShowing(top) || !IsEnabledDeep(top)) continue;
        for (const Window* w = Find(top); w && w->owner; w = Find(w->owner))
            if (w->owner == main) return top;
    }
    return 0;
}

}  // namespace

void NoteStdWindow(HWND frame, const unsigned char* icon, std::size_t iconSize) {
    Desktop& d = TheDesktop();
    if (d.host.mainFrame) return;
    d.host.mainFrame = frame;
    if (icon) d.host.programIconResource.assign(icon, icon + iconSize);
    if (d.host.backend->Interactive()) d.host.backend->SetIcon(ProgramIcon());
}

void PresentScreen() {
    Desktop& d = TheDesktop();
    if (!d.host.windowWanted) return;
    if (!d.host.backend->Interactive()) {
        if (!AnythingShowing()) return;
        OpenHostWindow();
    }
    if (std::string title = Title(); title != d.host.title) {
        d.host.backend->SetTitle(title);
        d.host.title = std::move(title);
    }
    FollowTextInput();
    const gfx::Surface& screen = ComposedScreen();
    d.host.backend->Present(screen, TakeUnpresented());
}

void FollowTextInput() {
    Desktop& d = TheDesktop();
    const Window* focus = Find(d.input.focus);
    const bool wanted = focus && HasTrait(*focus, kTextInput);
    if (wanted == d.host.textInput || !d.host.backend) return;
    d.host.textInput = wanted;
    d.host.backend->SetTextInput(wanted);
}

bool HostFocused() { return TheDesktop().host.focused; }

void HostFocus(bool focused) {
    Desktop& d = TheDesktop();
    if (d.host.focused == focused) return;
    d.host.focused = focused;
    // Only the drawing changes: the active window and the focus inside stay.
    if (d.input.active) frame::RedrawActivation(d.input.active);
}

void RememberHostSize() {
    const Desktop& d = TheDesktop();
    int width = 0, height = 0;
    // The file is replaced only when the size is not the one it holds.
    if (d.host.backend && d.host.backend->Interactive() && d.host.backend->WindowSize(&width, &height) &&
        (width != d.host.keptWidth || height != d.host.keptHeight))
        RememberSize(program_invocation_short_name, width, height);
}

void HostClose() {
    Desktop& d = TheDesktop();
    const HWND main = MainWindow();
    const Window* frame = Find(main);
    if (!frame) {
        Post(0, WM_QUIT, MPVOID, MPVOID, false);
        return;
    }
    const Window* client = Find(ChildWithId(*frame, FID_CLIENT));
    const bool modal = !IsEnabledDeep(main) || (client && (client->style & WS_DISABLED));
    if (!modal) {
        // As the system menu's Close: the frame's own close road, from the queue.
        Post(main, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE), false);
        return;
    }
    if (HWND box = ModalWindow(main)) WinSetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE);
    d.host.backend->Raise();
}

}  // namespace pm::win
