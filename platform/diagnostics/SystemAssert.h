// Non-fatal checks: a failed check prints ASSERT: "<text>" in <source> (<line>) through the
// toolkit's warning output and the caller goes on.
#pragma once

namespace NS_Utilities {

// Prints when ok is false; returns ok.
bool systemAssert(bool ok, const char* text, const char* source, int line);

}  // namespace NS_Utilities

// kAssertSource names the source file in the messages of the file that uses the macro.
#define SYS_ASSERT(condition, text)                                                                                    \
  ::NS_Utilities::systemAssert(static_cast<bool>(condition), text, kAssertSource, __LINE__)
