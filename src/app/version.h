/* The program's version, as --version and the package report it. */
#ifndef VARNEK_VERSION_H
#define VARNEK_VERSION_H

#define PROGRAM_VERSION "1.00"

#endif
