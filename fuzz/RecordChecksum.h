// The record fuzz targets mostly hand on records whose checksum holds, so that their inputs reach
// past the check: the last 16-bit word of a record of four bytes or more takes the record's sum.
#pragma once

#include "memAPI2/MemUtil.h"

#include <vector>

inline void makeRecordChecksumHold(std::vector<quint8>& record)
{
  if (record.size() < 4)
    return;
  const quint32 last = quint32(record.size() / 2 - 1) * 2;
  const quint16 sum = mem_CalcCheckSum(record.data(), quint32(record.size()));
  record[last] = quint8(sum >> 8);
  record[last + 1] = quint8(sum);
}
