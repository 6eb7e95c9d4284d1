// The result texts of the memory engine's codes.
#pragma once
#include <QtGlobal>

struct MemResultText {
  qint16 code;
  const char* text;
};

extern const MemResultText gMemResultTexts[];
extern const int gMemResultTextCount;
