/*
 * Prints failed checks and hands the condition back, so a caller can branch on the result. The
 * path is turned into a source name only once a check has failed, which leaves a passing one
 * without string work.
 */
#include "platform/diagnostics/SystemAssert.h"

#include "platform/diagnostics/SourceRootFolders.h"

#include <QtGlobal>

#include <cstring>

namespace NS_Utilities {

bool systemAssert(bool ok, const char* text, const char* source, int line)
{
  if (!ok)
    qWarning("ASSERT: \"%s\" in %s (%d)", text, source, line);
  return ok;
}

bool systemAssertInFile(bool ok, const char* text, const char* file, int line)
{
  if (!ok)
    qWarning("ASSERT: \"%s\" in %s (%d)", text, sourceOfFile(file).c_str(), line);
  return ok;
}

// For "/src/tests/platform/files/KeptCopy.cpp" the part "tests" sets start to 5, then "platform"
// moves it to 11, giving "platform/files/KeptCopy". A null file gives an empty string.
std::string sourceOfFile(const char* file)
{
  const std::string path(file ? file : "");
  // Each part of the path that names a folder of the source root; the last one counts.
  std::string::size_type start = 0;
  std::string::size_type partStart = 0;
  while (partStart < path.size()) {
    std::string::size_type partEnd = path.find('/', partStart);
    if (partEnd == std::string::npos)
      break;  // the file's name
    for (const char* folder : kSourceRootFolders)
      if (partEnd - partStart == std::strlen(folder) && path.compare(partStart, partEnd - partStart, folder) == 0)
        start = partStart;
    partStart = partEnd + 1;
  }
  std::string source = path.substr(start);
  const std::string::size_type nameStart = source.rfind('/') == std::string::npos ? 0 : source.rfind('/') + 1;
  // Searched from the name on, so a dot in a folder stays; a name that begins with its first dot
  // is kept whole.
  const std::string::size_type dot = source.find('.', nameStart);
  if (dot != std::string::npos && dot > nameStart)
    source.erase(dot);
  return source;
}

}  // namespace NS_Utilities
