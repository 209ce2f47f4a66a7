/* The help hook: which topic a help request shows, if any. */
#include "help.h"

namespace {

const USHORT kNoTopic = 0;
const USHORT kNoItem = 0xFFFF;
const USHORT kExitTopic = 262;

/* Menu items whose own number is their topic. */
const USHORT kItemTopics[] = {257, 258, 259, 260, 261, 513, 514};
/* Pull-downs with a topic of their own, shown when no item is highlighted. */
const USHORT kMenuTopics[] = {256, 512};

bool Listed(const USHORT *table, int count, USHORT id) {
    for (int i = 0; i < count; ++i)
        if (table[i] == id) return true;
    return false;
}

USHORT MenuTopic(USHORT topic, USHORT subtopic) {
    if (Listed(kItemTopics, sizeof kItemTopics / sizeof *kItemTopics, subtopic)) return subtopic;
    if (subtopic == SC_CLOSE) return kExitTopic;
    if (subtopic == kNoItem && Listed(kMenuTopics, sizeof kMenuTopics / sizeof *kMenuTopics, topic))
        return topic;
    return kNoTopic;
}

USHORT TopicFor(SHORT mode, USHORT topic, USHORT subtopic) {
    switch (mode) {
        case HLPM_WINDOW:
            return subtopic == FID_CLIENT ? 513 : kNoTopic;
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
