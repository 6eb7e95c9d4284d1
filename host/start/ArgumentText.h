// The host's arguments as the names the user gave: the toolkit takes file names as UTF-8 text
// whatever the locale, and bytes that are no such text would be read as other characters, so that a
// file would be loaded and saved under a name the user never gave. Such an argument is refused.
#pragma once

#include <QString>

namespace ArgumentText {

// False, with the sentence that says which argument and what to do, when an argument holds bytes
// that are not UTF-8 text.
bool readable(int argc, char** argv, QString* sentence);

}  // namespace ArgumentText
