// The constant tables that define a record layout per data version, the conversion suites that
// name the fields whose storage changed between versions, and the deliver filter signature.
#pragma once
#include "memAPI2/MemTypes.h"

// One field group of a record: `channels` values of each parameter firstParam..lastParam of one
// element (0 channels: the row stores nothing, but its parameters still align the offset).
struct ElementTableEntry {
  quint16 element;
  quint16 channels;
  quint16 firstParam;
  quint16 lastParam;
  quint16 reserved;
  quint16 flags;
};

// One record layout: its rows in record order.
struct ElementTable {
  quint32 numEntries;
  const ElementTableEntry* entries;
};

// Row flags.
enum : quint16 {
  kFieldSaved = 0x8000,  // written into the record, not delivered back
  kFieldDelivered = 0x4000,  // written into the record and delivered back
  kFieldChannelMode = 0x3000,  // which element channels a row covers for record number r
  kChannelsFromZero = 0x1000,  // 0 and 0x1000: channels 0 .. channels-1
  kChannelsAtRecord = 0x2000,  // channels r .. r+channels-1
  kChannelsPerRecord = 0x3000,  // channels channels*r .. channels*r+channels-1
  kFieldViaHandler = 0x0800,  // delivered through the checked write even in binary delivery
};

// A converter between the stored value of an old layout and the current value: 0 and the new
// value, or -1 leaving it untouched.
typedef qint16 (*ConvertProc)(qint32 value, qint32* result);

// A field whose storage changed: its kind in the old layout and its converter.
struct ConvParam {
  quint16 element;
  quint16 param;
  quint32 kind;
  ConvertProc converter;
};

struct ConvSuit {
  quint32 numEntries;
  const ConvParam* entries;
};

// One data version of a record kind: its layout (null: not accepted) and its conversion suite.
struct VerCtrlTable {
  const ElementTable* elements;
  const ConvSuit* conversion;
};

// Decides whether a delivered value may reach the element; nonzero lets it through.
typedef quint8 (*DeliverFilterProc)(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value,
                                    quint32 mask);
