/* The four dialogs and the helpers they share. */
#ifndef VARNEK_DIALOGS_H
#define VARNEK_DIALOGS_H

#include "pm.h"

MRESULT EXPENTRY RESTOREDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY SAVEASDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY DELETEDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY ABOUTDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2);

/* The names of slots 1 onward, in slot order. */
VOID FillNameList(HWND dialog, USHORT listId);
/* WM_CONTROL of a dialog with a name list: Enter or a double click on a
   name acts as OK; anything else goes to WinDefDlgProc. */
MRESULT ListEnterActsAsOk(HWND dialog, USHORT listId, MPARAM mp1, MPARAM mp2);
/* Centres the dialog over its owner's client, kept wholly on the screen. */
VOID CenterDialog(HWND dialog);

#endif
