/* Identifiers shared by the resource script and the program. */
#ifndef VARNEK_RESOURCE_IDS_H
#define VARNEK_RESOURCE_IDS_H

/* Menu, accelerator table and icon of the main window. */
#define ID_VARNEK 1

/* Menus and commands; help topics use the same numbers. */
#define IDM_PREFERENCE 256
#define IDM_RESTORE 257
#define IDM_UNDO 258
#define IDM_SAVE 259
#define IDM_SAVEAS 260
#define IDM_DELETE 261
#define IDM_HELP 512
#define IDM_HELPINDEX 513
#define IDM_ABOUT 514

/* Help topics of no command of their own. */
#define IDH_EXIT 262 /* the system menu's Close, shown as Exit */

/* Dialog templates and their controls. */
#define IDD_RESTORE 256
#define IDC_RESTORELIST 257
#define IDC_PERMANENT 258
#define IDC_ORIGINAL 259
#define IDD_SAVEAS 512
#define IDC_SAVEASNAME 513
#define IDD_DELETE 768
#define IDC_DELETELIST 769
#define IDD_ABOUT 1024

/* The resource type of the help texts. */
#define RT_HELPTEXT 1024

#endif
