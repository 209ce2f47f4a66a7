// The preference file's 32 colour keys in the order of the system colours
// they set, SYSCLR -41 first: for tests that write or read a preference's
// text and compare it with `pmdesk show`.
#pragma once

namespace support {

// A key's position is its only link to a colour: entry i belongs to system colour -41 + i, so
// "Menu" at 20 is -21 and "HelpHilite" at 31 is -10. Swapping two entries would still compile but
// pair both colours with the wrong key. The order is also that of the catalogue's colour rows,
// where "Menu" is row 20 too. The fixed size rejects a 33rd string, but a missing one would leave
// a null pointer at the end, so keep exactly 32. Being inline, the array can be included by
// several test sources and remain one object.
inline constexpr const char* kColourKeys[32] = {"ButtonLight",
                                                "ButtonMiddle",
                                                "ButtonDark",
                                                "ButtonDefault",
                                                "TitleBottom",
                                                "Shadow",
                                                "IconText",
                                                "DialogBackground",
                                                "HiliteForeground",
                                                "HiliteBackground",
                                                "InactiveTitleTextBgnd",
                                                "ActiveTitleTextBgnd",
                                                "InactiveTitleText",
                                                "ActiveTitleText",
                                                "OutputText",
                                                "WindowStaticText",
                                                "Scrollbar",
                                                "Background",
                                                "ActiveTitle",
                                                "InactiveTitle",
                                                "Menu",
                                                "Window",
                                                "WindowFrame",
                                                "MenuText",
                                                "WindowText",
                                                "TitleText",
                                                "ActiveBorder",
                                                "InactiveBorder",
                                                "AppWorkspace",
                                                "HelpBackground",
                                                "HelpText",
                                                "HelpHilite"};

}  // namespace support
