// Names made from a file's name and a suffix (its backup "~", its lock, "<name>.1", the temporary
// file of its save) within the longest name the file system takes: where the two would pass it,
// the file's name is cut (at the end of a character) to leave room for the suffix. The names a file
// keeps as its own (a session's lock, window size, device memory and backup, a file's kept copies)
// are cut so that they stay apart: after the cut, a short digest of the whole name tells two names
// that start alike from each other.
#pragma once

#include <QString>

namespace FittedName {

// The longest name, in bytes, that the file system of the folder takes (255 where it cannot tell).
int limitIn(const QString& folder);
// The path with the suffix after its name, the name cut where both would pass the limit.
QString withSuffix(const QString& path, const QString& suffix);
// As withSuffix, but a cut name keeps a short digest of the whole name after the cut
// ("<name cut>#1a2b3c4d<suffix>"), so that names which differ only in their cut ends give two names.
QString withSuffixKeptApart(const QString& path, const QString& suffix);
// Whether the path's own name is within the limit.
bool fits(const QString& path);
// Whether the name is the start of a longer one cut to leave room for a suffix of that many bytes.
bool isCutFor(const QString& folder, const QString& name, int suffixBytes);

}  // namespace FittedName
