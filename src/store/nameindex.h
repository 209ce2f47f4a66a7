/* A hashed index of preference names for a pass that adds many of them,
   reading the file: each lookup compares with the few names of its hash
   instead of every name before it.  It knows only the slots given to it,
   so it serves while nothing else changes the list's names or order. */
#ifndef VARNEK_NAMEINDEX_H
#define VARNEK_NAMEINDEX_H

#include "appstate.h"

#define NAME_INDEX_SIZE 512 /* places, a power of two: twice LIST_LIMIT */

typedef struct _NameIndex {
    SHORT places[NAME_INDEX_SIZE]; /* a slot, or 0 for an empty place */
    ULONG hashes[NAME_INDEX_SIZE]; /* the whole hash of each slot's name */
} NameIndex;

VOID ClearNameIndex(NameIndex *index);

/* The first slot indexed whose name equals `name` by the rule of
   FindPreference, or -1.  Slots are indexed in ascending order, so this is
   the slot FindPreference finds. */
SHORT FindIndexedPreference(const NameIndex *index, PCSZ name);

/* Adds `slot` under the name its record holds now.  A record whose name is
   later spelled in other letter case stays found. */
VOID IndexPreference(NameIndex *index, SHORT slot);

#endif
