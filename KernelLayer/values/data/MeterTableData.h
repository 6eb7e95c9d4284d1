// The meter value tables of the device, by table id (MeterTableData.cpp).
#pragma once

#include <QtGlobal>

struct TMeterTableRow {
  qint32 id;
  const quint16* entries;
  qint32 count;  // entries, the closing 0xFFFF included
};

constexpr int kNumMeterTables = 12;
extern const TMeterTableRow kMeterTableRows[kNumMeterTables];
