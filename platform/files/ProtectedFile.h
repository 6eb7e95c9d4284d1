// A file the user protected against writing is never replaced by a save, though a save renames a
// new file over the old one and so needs only the right to write its folder. A file is protected
// when no permission bit lets anybody write it (root passes every other check, so the bits are read
// themselves), or when the user of the run may not write it.
#pragma once

#include <QString>

namespace ProtectedFile {

// What a save does with a link at the name: writes the file it leads to, or replaces the link.
enum class Link { Followed, Replaced };

// Whether the regular file at the path is protected: with a link there, the file it leads to when
// the save follows it, none when the save replaces it (what a link names is never written then); a
// path where no such file stands is not.
bool isProtected(const QString& path, Link link = Link::Followed);

// The words for such a file in a sentence: "the file is not writable".
QString reason();

}  // namespace ProtectedFile
