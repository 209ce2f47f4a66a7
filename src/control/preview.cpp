/* PREVIEWWNDPROC: a small desktop drawn through the GPI in the colours and
   border width being edited, not the live ones: an inactive window behind
   an active one with a menu bar, window text, a scroll bar, a dialog with
   its buttons, and a strip of help text. */
#include "panel.h"

#define TITLE_HEIGHT 16
#define MENU_HEIGHT 15
#define LINE_HEIGHT 15
#define BAR_WIDTH 12

typedef struct _BOX {
    LONG x0, y0, x1, y1;
} BOX;

static LONG Edited(LONG index) { return panel.edited.colours[index - SYSCLR_BUTTONLIGHT]; }

static LONG BorderWidth(VOID) {
    LONG width = panel.edited.values[VALUE_BORDER];
    return width < 1 ? 1 : width > 16 ? 16 : width;
}

static VOID Fill(HPS ps, BOX b, LONG index) { FillBox(ps, b.x0, b.y0, b.x1, b.y1, Edited(index)); }

/* The frame's outline, its sizing border, and the title bar; the box left
   inside for the window's contents. */
static BOX DrawFrame(HPS ps, BOX b, BOOL active, PCSZ title) {
    LONG border = BorderWidth();
    Fill(ps, b, active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER);
    OutlineBox(ps, b.x0, b.y0, b.x1, b.y1, 1, Edited(SYSCLR_WINDOWFRAME));
    BOX in = {b.x0 + border, b.y0 + border, b.x1 - border, b.y1 - border};
    if (border >= 2)
        OutlineBox(ps, in.x0 - 1, in.y0 - 1, in.x1 + 1, in.y1 + 1, 1, Edited(SYSCLR_WINDOWFRAME));
    BOX bar = {in.x0, in.y1 - TITLE_HEIGHT, in.x1, in.y1};
    LONG barColour = Edited(active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE);
    FillBox(ps, bar.x0, bar.y0, bar.x1, bar.y1, barColour);
    FillBox(ps, bar.x0, bar.y0, bar.x1, bar.y0 + 1, Edited(SYSCLR_TITLEBOTTOM));
    LONG ink = Edited(active ? SYSCLR_ACTIVETITLETEXT : SYSCLR_INACTIVETITLETEXT);
    LONG behind = Edited(active ? SYSCLR_ACTIVETITLETEXTBGND : SYSCLR_INACTIVETITLETEXTBGND);
    if (behind == ink) behind = barColour; /* as the desktop keeps a title readable */
    LONG width = TextWidth(ps, title), x = (bar.x0 + bar.x1 - width) / 2;
    FillBox(ps, x - 2, bar.y0 + 1, x + width + 2, bar.y1, behind);
    DrawTextCentred(ps, bar.x0, bar.y0 + 1, bar.x1, bar.y1, title, ink);
    BOX client = {in.x0, in.y0, in.x1, bar.y0};
    return client;
}

/* "File Edit Help" with Edit highlighted; the box below the bar. */
static BOX DrawMenuBar(HPS ps, BOX b) {
    BOX bar = {b.x0, b.y1 - MENU_HEIGHT, b.x1, b.y1};
    Fill(ps, bar, SYSCLR_MENU);
    FillBox(ps, bar.x0, bar.y0, bar.x1, bar.y0 + 1, Edited(SYSCLR_WINDOWFRAME));
    static const PCSZ items[] = {"File", "Edit", "Help"};
    LONG x = bar.x0 + 4;
    for (int i = 0; i < 3; i++) {
        LONG width = TextWidth(ps, items[i]) + 8;
        BOOL lit = i == 1;
        if (lit) FillBox(ps, x, bar.y0 + 1, x + width, bar.y1, Edited(SYSCLR_HILITEBACKGROUND));
        DrawTextCentred(ps, x, bar.y0 + 1, x + width, bar.y1, items[i],
                        Edited(lit ? SYSCLR_HILITEFOREGROUND : SYSCLR_MENUTEXT));
        x += width;
    }
    BOX below = {b.x0, b.y0, b.x1, bar.y0};
    return below;
}

static VOID DrawButtonFace(HPS ps, BOX b) {
    Fill(ps, b, SYSCLR_BUTTONMIDDLE);
    Bevel(ps, b.x0, b.y0, b.x1, b.y1, Edited(SYSCLR_BUTTONLIGHT), Edited(SYSCLR_BUTTONDARK));
}

/* A vertical bar: arrows at both ends and a slider on its shaft. */
static VOID DrawScrollBar(HPS ps, BOX b) {
    Fill(ps, b, SYSCLR_SCROLLBAR);
    OutlineBox(ps, b.x0, b.y0, b.x1, b.y1, 1, Edited(SYSCLR_WINDOWFRAME));
    BOX up = {b.x0 + 1, b.y1 - 1 - BAR_WIDTH, b.x1 - 1, b.y1 - 1};
    BOX down = {b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y0 + 1 + BAR_WIDTH};
    BOX slider = {b.x0 + 1, up.y0 - 2 - BAR_WIDTH, b.x1 - 1, up.y0 - 2};
    DrawButtonFace(ps, up);
    DrawButtonFace(ps, down);
    if (slider.y0 > down.y1) DrawButtonFace(ps, slider);
    LONG mid = (b.x0 + b.x1) / 2, ink = Edited(SYSCLR_WINDOWTEXT);
    for (LONG i = 0; i < 3; i++) {
        FillBox(ps, mid - i, up.y1 - 5 - i, mid + i + 1, up.y1 - 4 - i, ink);
        FillBox(ps, mid - i, down.y0 + 4 + i, mid + i + 1, down.y0 + 5 + i, ink);
    }
}

static VOID DrawPushButton(HPS ps, BOX b, PCSZ text, BOOL isDefault) {
    LONG edge = isDefault ? 2 : 1;
    OutlineBox(ps, b.x0, b.y0, b.x1, b.y1, edge,
               Edited(isDefault ? SYSCLR_BUTTONDEFAULT : SYSCLR_WINDOWFRAME));
    BOX face = {b.x0 + edge, b.y0 + edge, b.x1 - edge, b.y1 - edge};
    DrawButtonFace(ps, face);
    DrawTextCentred(ps, face.x0, face.y0, face.x1, face.y1, text, Edited(SYSCLR_WINDOWTEXT));
}

/* A dialog with its shadow, static text, a push button and the default one. */
static VOID DrawDialog(HPS ps, BOX b) {
    FillBox(ps, b.x0 + 3, b.y0 - 3, b.x1 + 3, b.y1 - 3, Edited(SYSCLR_SHADOW));
    Fill(ps, b, SYSCLR_DIALOGBACKGROUND);
    OutlineBox(ps, b.x0, b.y0, b.x1, b.y1, 1, Edited(SYSCLR_WINDOWFRAME));
    DrawText(ps, b.x0 + 5, b.y1 - LINE_HEIGHT, "Static text", Edited(SYSCLR_WINDOWSTATICTEXT));
    LONG width = (b.x1 - b.x0 - 15) / 2;
    BOX push = {b.x0 + 5, b.y0 + 4, b.x0 + 5 + width, b.y0 + 22};
    BOX byDefault = {push.x1 + 5, push.y0, push.x1 + 5 + width, push.y1};
    DrawPushButton(ps, push, "Button", FALSE);
    DrawPushButton(ps, byDefault, "Default", TRUE);
}

static VOID DrawHelpStrip(HPS ps, BOX b) {
    Fill(ps, b, SYSCLR_HELPBACKGROUND);
    LONG x = b.x0 + 4, y = b.y0 + 4;
    DrawText(ps, x, y, "Help text with a ", Edited(SYSCLR_HELPTEXT));
    DrawText(ps, x + TextWidth(ps, "Help text with a "), y, "highlight", Edited(SYSCLR_HELPHILITE));
}

/* The active window's contents: text at the top, the help strip at the
   bottom, the dialog between, the scroll bar at the right. */
static VOID DrawClient(HPS ps, BOX b) {
    Fill(ps, b, SYSCLR_WINDOW);
    BOX bar = {b.x1 - BAR_WIDTH - 2, b.y0, b.x1, b.y1};
    DrawScrollBar(ps, bar);
    BOX text = {b.x0, b.y0, bar.x0, b.y1};
    DrawText(ps, text.x0 + 4, text.y1 - LINE_HEIGHT + 2, "Window text", Edited(SYSCLR_WINDOWTEXT));
    DrawText(ps, text.x0 + 4 + TextWidth(ps, "Window text  "), text.y1 - LINE_HEIGHT + 2, "Output",
             Edited(SYSCLR_OUTPUTTEXT));
    BOX help = {text.x0, text.y0, text.x1, text.y0 + LINE_HEIGHT + 4};
    DrawHelpStrip(ps, help);
    BOX dialog = {text.x0 + 6, help.y1 + 5, text.x1 - 8, text.y1 - LINE_HEIGHT - 1};
    if (dialog.y1 - dialog.y0 >= 36) DrawDialog(ps, dialog);
}

static MRESULT OnPaint(HWND window) {
    RECTL all;
    HPS ps = BeginRgbPaint(window, &all);
    BOX desk = {all.xLeft, all.yBottom, all.xRight, all.yTop};
    Fill(ps, desk, SYSCLR_BACKGROUND);
    OutlineBox(ps, desk.x0, desk.y0, desk.x1, desk.y1, 1, LiveColour(SYSCLR_WINDOWFRAME));
    DrawText(ps, desk.x1 - 6 - TextWidth(ps, "Icon text"), desk.y1 - LINE_HEIGHT - 2, "Icon text",
             Edited(SYSCLR_ICONTEXT));
    LONG width = desk.x1 - desk.x0, height = desk.y1 - desk.y0;
    BOX inactive = {desk.x0 + 6, desk.y0 + height * 45 / 100, desk.x0 + width * 60 / 100,
                    desk.y1 - 5};
    BOX client = DrawFrame(ps, inactive, FALSE, "Inactive");
    Fill(ps, client, SYSCLR_APPWORKSPACE);
    BOX active = {desk.x0 + width * 24 / 100, desk.y0 + 6, desk.x1 - 6, desk.y1 - 22};
    DrawClient(ps, DrawMenuBar(ps, DrawFrame(ps, active, TRUE, "Active")));
    WinEndPaint(ps);
    return 0;
}

MRESULT EXPENTRY PREVIEWWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_PAINT:
            return OnPaint(window);
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}
