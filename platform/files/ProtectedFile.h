// A file the user protected against writing is never replaced by a save, though a save renames a
// new file over the old one and so needs only the right to write its folder. A file is protected
// when no permission bit lets anybody write it (root passes every other check, so the bits are read
// themselves), or when the user of the run may not write it.
#pragma once

#include <QString>

namespace ProtectedFile {

// Whether the regular file at the path (a link there followed) is protected; a path where no such
// file stands is not.
bool isProtected(const QString& path);

// The words for such a file in a sentence: "the file is not writable".
QString reason();

}  // namespace ProtectedFile
