/*
 * Decodes big-endian pair tables into native values; row must be below PairTableRowCount.
 */
#include "memAPI2/PairTables.h"

#include <QtEndian>

quint16 PairTableRowCount(const PairTable* table)
{
  return qFromBigEndian<quint16>(table->bytes);
}

PairTableRow PairTableRowAt(const PairTable* table, quint16 row)
{
  // Skips the two count bytes, so row 2 starts at byte 18.
  const quint8* p = table->bytes + 2 + 8 * row;
  return {qFromBigEndian<quint16>(p), qFromBigEndian<quint16>(p + 2), qFromBigEndian<quint16>(p + 4),
          qFromBigEndian<quint16>(p + 6)};
}
