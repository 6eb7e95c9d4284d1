// The alternative defaults of the device server: (element, parameter, value) rows, searched from the
// first row. The element descriptions carry none.
#pragma once

#include <QtGlobal>

struct TAltDefaultRow {
  quint16 element;
  quint16 param;
  qint32 value;
};

extern const TAltDefaultRow altDefaultForMemAPI[];
extern const int altDefaultForMemAPICount;
