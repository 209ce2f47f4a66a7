#include "nameindex.h"

#include <string.h>

#include "names.h"

static USHORT Place(ULONG hash)
{
    return (USHORT)(hash & (NAME_INDEX_SIZE - 1));
}

static USHORT NextPlace(USHORT place)
{
    return (USHORT)((place + 1) & (NAME_INDEX_SIZE - 1));
}

VOID ClearNameIndex(NameIndex *index)
{
    memset(index->places, 0, sizeof index->places);
}

/* The places of one hash follow each other in the order they were filled,
   up to the next empty place; with at most 255 of 512 places filled there
   always is one. */
/* Names are compared only where the whole hash matches: names that share
   a place, or follow one another in a run of places, mostly differ in it. */
SHORT FindIndexedPreference(const NameIndex *index, PCSZ name)
{
    ULONG hash = HashPreferenceName(name);
    for (USHORT place = Place(hash); index->places[place] != 0; place = NextPlace(place)) {
        SHORT slot = index->places[place];
        if (index->hashes[place] == hash &&
            PreferenceNamesEqual(name, preferenceList.records[slot].name))
            return slot;
    }
    return -1;
}

VOID IndexPreference(NameIndex *index, SHORT slot)
{
    ULONG hash = HashPreferenceName(preferenceList.records[slot].name);
    USHORT place = Place(hash);
    while (index->places[place] != 0)
        place = NextPlace(place);
    index->places[place] = slot;
    index->hashes[place] = hash;
}
