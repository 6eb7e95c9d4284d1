// Non-fatal checks: a failed check prints ASSERT: "<text>" in <source> (<line>) through the
// toolkit's warning output and the caller goes on.
//
// The source of SYS_ASSERT is the file that holds the check: its path from the source root, without
// its extension ("KernelLayer/values/ServerValues"), taken from __FILE__ where the macro stands, so
// that a check in a header names the header and never the file that includes it. A check whose
// messages name another source gives it in the call: SYS_ASSERT_IN(source, condition, text), the
// device server's long-standing names being those of KernelLayer/support/AssertSources.h. Nothing
// of the build renames either: what a file's calls say is what its messages print.
#pragma once

#include <string>

namespace NS_Utilities {

// Prints when ok is false, naming the source as given; returns ok.
bool systemAssert(bool ok, const char* text, const char* source, int line);
// Prints when ok is false, naming the source after the file's path (sourceOfFile); returns ok.
bool systemAssertInFile(bool ok, const char* text, const char* file, int line);
// The source a file's path names: the path from the last of its parts that is a folder of the
// source root (platform/diagnostics/SourceRootFolders.h), whatever stands before it (an absolute
// path, a path relative to the build folder, a folder of header links), without the extension of
// the file's name. A path without such a folder keeps all its parts.
std::string sourceOfFile(const char* file);

}  // namespace NS_Utilities

#define SYS_ASSERT(condition, text)                                                                                    \
  ::NS_Utilities::systemAssertInFile(static_cast<bool>(condition), text, __FILE__, __LINE__)
#define SYS_ASSERT_IN(source, condition, text)                                                                         \
  ::NS_Utilities::systemAssert(static_cast<bool>(condition), text, source, __LINE__)
