#include "Widgets/CLibraryList/data/LibraryMarks.h"

namespace NS_LibraryMarks {

// A padlock: its shackle over a body with a keyhole.
const char* const kProtected[kHeight] = {
    "....+++....", "...+...+...", "...+...+...", "..+++++++..",
    "..+++.+++..", "..+++.+++..", "..+++++++..", "...........",
};

// An R cut out of a filled square.
const char* const kReadOnly[kHeight] = {
    "..+++++++..", "..+...+++..", "..+.++.++..", "..+...+++..",
    "..+.+.+++..", "..+.++.++..", "..+++++++..", "...........",
};

}  // namespace NS_LibraryMarks
