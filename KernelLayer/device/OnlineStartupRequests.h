// The parameters the editor asks the device for as soon as it is online: (element, index,
// channel) rows, ended by a row with a negative element.
#pragma once

#include <QtGlobal>

struct TStartupRequest {
  qint32 element;
  qint32 index;
  qint32 channel;
};

// At most this many rows are read, whatever the table holds.
constexpr int kMaxStartupRequests = 6;

extern const TStartupRequest s_startupRequests[];
