// The library kinds of the Library window's file list: the disk category under which a kind's
// library file and its records are stored, the read-only count that numbers a kind's records in the
// device's own file form, and the disks the window makes.
#pragma once

namespace LibraryDiskTables {

struct KindRow {
  int kind;
  unsigned int category;
  int readOnly;
};

// One row per library kind that has a category; kinds 9 and 10 have none.
extern const KindRow s_kinds[];
extern const int s_numKinds;

// The disks the window makes, pairwise: library kind and entries per disk.
constexpr int kNumDefaultDisks = 10;
extern const int defaultDiskIds[kNumDefaultDisks];
extern const int defaultDiskDataInit[kNumDefaultDisks];

// The record container of a library file and the console form's numbering.
constexpr unsigned short kStreamId = 768;
constexpr int kConsoleNumberBase = 53;

// The disk category of a kind (0 for a kind outside the table) and its read-only count (0 then).
unsigned int categoryOfKind(int kind);
int readOnlyOfKind(int kind);

}  // namespace LibraryDiskTables
