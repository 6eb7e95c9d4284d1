#pragma once

// The element-name table: every element of the parameter model has a symbolic name ("kInputFader")
// and every value of an element a symbolic value name ("kFader"). NS_LookupUtility translates in
// both directions between such a pair of names and the compact address of one value.
//
// The table is process-wide. Every user takes a reference with AddRef() and gives it back with
// Release(); lookup() and reverselookup() answer only while at least one reference is held and take
// no lock. The first AddRef() after the last Release() makes the table available again, filled.

#include <QtGlobal>

class QString;

class NS_LookupUtility {
public:
  // Symbolic address of one value. Element number = first element of the library base
  // (0, 0, 105, 128, 256, 412 for bases 0 to 5) + element index.
  struct element_s {
    quint16 elementIndex;  // index of the element within its library base
    quint8 valueIndex;  // position of the value in the element's value table (= parameter number)
    quint8 libraryBase;  // 1 to 5

    bool operator==(const element_s&) const = default;
  };

  // Finds the element by exact, case-sensitive name, then the first value of that name (the first
  // value, index 0, when valueName is null). Fills result and returns true; returns false and
  // leaves result unchanged when either name is unknown or the table is not available.
  static bool lookup(element_s& result, const char* elementName, const char* valueName);

  // Walks the elements in name order and takes the first whose element index and library base are
  // those of the address, then its value at the address's value index. Sets both names and returns
  // true; returns false and leaves both strings unchanged when there is no such element or value.
  static bool reverselookup(const element_s& address, QString& elementName, QString& valueName);

  // Take and give back a reference; each returns the new reference count.
  static quint32 AddRef();
  static quint32 Release();

  // True while a reference is held (the table answers lookups).
  static bool isAvailable();

private:
  static void initializeLookup();
  static void terminateLookup();
};
