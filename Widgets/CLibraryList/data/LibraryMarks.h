// The list's padlock and read-only marks, 11 x 13 pixels: '.' the row colour, '+' the mark colour.
#pragma once

namespace NS_LibraryMarks {

constexpr int kWidth = 11;
constexpr int kHeight = 13;
constexpr unsigned kDotColour = 0x1D1A2B;
constexpr unsigned kPlusColour = 0xA5CFD3;

extern const char* const kProtected[kHeight];
extern const char* const kReadOnly[kHeight];

}  // namespace NS_LibraryMarks
