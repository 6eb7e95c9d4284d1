// The texts a window shows dim on purpose, each with the reason: they are not held to the least
// contrast of small text. The rows live in ContrastExceptionsData.cpp.
#pragma once

#include <QString>

namespace NS_WindowAudit {

struct TContrastException {
  const char* owner;  // a part of what draws the text: a picture's name or a child's path
  const char* text;  // the text as the window shows it; null: every text of that owner
  const char* reason;  // why it is dim
};

// The row that lets the text of that owner be dim; null when none does.
const TContrastException* contrastExceptionFor(const QString& owner, const QString& text);

}  // namespace NS_WindowAudit
