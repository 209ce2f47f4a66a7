/* The help hook, which decides what topic a help request shows, and its
   installing at start-up with the help window's class. */
#include "help.h"
#include "resource_ids.h"

namespace {

const USHORT kNoTopic = 0;
const USHORT kNoItem = 0xFFFF;
const ULONG kHelpClassStyle = CS_MOVENOTIFY | CS_SIZEREDRAW;

/* Menu items whose own number is their topic. */
const USHORT kItemTopics[] = {IDM_RESTORE, IDM_UNDO,      IDM_SAVE, IDM_SAVEAS,
                              IDM_DELETE,  IDM_HELPINDEX, IDM_ABOUT};
/* Pull-downs with a topic of their own, shown when no item is highlighted. */
const USHORT kMenuTopics[] = {IDM_PREFERENCE, IDM_HELP};

bool Listed(const USHORT *table, int count, USHORT id) {
    for (int i = 0; i < count; ++i)
        if (table[i] == id) return true;
    return false;
}

USHORT MenuTopic(USHORT topic, USHORT subtopic) {
    if (Listed(kItemTopics, sizeof kItemTopics / sizeof *kItemTopics, subtopic)) return subtopic;
    if (subtopic == SC_CLOSE) return IDH_EXIT;
    if (subtopic == kNoItem && Listed(kMenuTopics, sizeof kMenuTopics / sizeof *kMenuTopics, topic))
        return topic;
    return kNoTopic;
}

USHORT TopicFor(SHORT mode, USHORT topic, USHORT subtopic) {
    switch (mode) {
        case HLPM_WINDOW:
            return subtopic == FID_CLIENT ? IDM_HELPINDEX : kNoTopic;
        case HLPM_MENU:
            return MenuTopic(topic, subtopic);
        default:
            return kNoTopic;
    }
}

}  // namespace

BOOL EXPENTRY HELPHOOK(HAB, SHORT mode, SHORT topic, SHORT subtopic, PRECTL) {
    USHORT shown = TopicFor(mode, static_cast<USHORT>(topic), static_cast<USHORT>(subtopic));
    if (shown != kNoTopic) ShowHelp(shown);
    return TRUE; /* handled, whether or not a topic was shown */
}

VOID InstallHelp(HAB anchorBlock, HMQ messageQueue) {
    WinRegisterClass(anchorBlock, "HelpText", HELPWNDPROC, kHelpClassStyle, 0);
    WinSetHook(anchorBlock, messageQueue, HK_HELP, reinterpret_cast<PFN>(HELPHOOK), 0);
}

VOID RemoveHelp(HAB anchorBlock, HMQ messageQueue) {
    WinReleaseHook(anchorBlock, messageQueue, HK_HELP, reinterpret_cast<PFN>(HELPHOOK), 0);
}
