/* The program's name as the user sees it: the main frame's title and the
   titles of its message boxes. */
#ifndef VARNEK_TITLE_H
#define VARNEK_TITLE_H

#define PROGRAM_TITLE "Varnek"
#define ERROR_TITLE PROGRAM_TITLE " Error"
#define HELP_TITLE PROGRAM_TITLE " Help"

#endif
