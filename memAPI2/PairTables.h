// Parameters that follow a channel pair: one table per channel kind that can be paired.
#pragma once
#include <QtGlobal>

// Big-endian: a u16 row count, then rows of u16 {element, first parameter, last parameter, mode}.
// Mode 1 writes through the element's full write path, mode 0 is a linked write.
struct PairTable {
  const quint8* bytes;
};

struct PairTableRow {
  quint16 element;
  quint16 firstParam;
  quint16 lastParam;
  quint16 mode;
};

quint16 PairTableRowCount(const PairTable* table);
PairTableRow PairTableRowAt(const PairTable* table, quint16 row);

extern const PairTable ChPairTbl;
extern const PairTable BusPairTbl;
extern const PairTable AUXPairTbl;
