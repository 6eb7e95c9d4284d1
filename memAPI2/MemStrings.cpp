#include "memAPI2/MemResultText.h"
#include "memAPI2/MemUtil.h"
#include "platform/diagnostics/SystemAssert.h"

#include <cstring>

void GetErrorString(qint16 code, quint8* text)
{
  text[0] = 0;
  for (int i = 0; i < gMemResultTextCount; ++i) {
    if (gMemResultTexts[i].code == code) {
      // A text longer than the caller's buffer is reported and cut to fit it.
      size_t n = std::strlen(gMemResultTexts[i].text);
      if (!SYS_ASSERT(n < size_t(kMemErrorStringSize), "n < kMemErrorStringSize"))
        n = size_t(kMemErrorStringSize - 1);
      std::memcpy(text, gMemResultTexts[i].text, n);
      text[n] = 0;
      return;
    }
  }
}

void GetIndString(quint16, quint8* text)
{
  // Names are not carried in this program: every name reads as eight blanks.
  std::memset(text, ' ', 8);
  text[8] = 0;
}
