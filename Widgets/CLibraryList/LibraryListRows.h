// What a library operator needs of the list view that owns it: the list's number of rows and the
// operator of the other list of the same window. The list view implements it.
#pragma once

class CLibOperatorBasic;

class TLibraryListRows {
public:
  virtual ~TLibraryListRows() = default;
  virtual int numRows() const = 0;
  // Null when the window has no other list.
  virtual CLibOperatorBasic* partnerOperator() const = 0;
};
