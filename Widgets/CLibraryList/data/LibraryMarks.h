// The list's padlock and read-only marks, 11 x 8 pixels: '.' lets the row's colour show, '+' is
// the mark colour.
// They stand in a row's text rectangle (the list font's height, 8 pixels in the Library window's
// font), so that the next row never paints over their lower half.
#pragma once

namespace NS_LibraryMarks {

constexpr int kWidth = 11;
constexpr int kHeight = 8;
constexpr unsigned kPlusColour = 0xA5CFD3;

extern const char* const kProtected[kHeight];
extern const char* const kReadOnly[kHeight];

}  // namespace NS_LibraryMarks
