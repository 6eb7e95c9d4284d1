// Records exchanged in memory between the host and its plug-ins. They are the host's own layout on
// this machine: fields keep their order, pointers have native size.
#pragma once

#include "platform/com/ComBase.h"

#include <cstdint>

// One MIDI event (56 bytes on this machine). Long kinds (inside kMPEventLongMask) carry their
// data behind a pointer that the host allocates with CoTaskMemAlloc; short kinds carry the two data
// bytes followed by two zero bytes in place.
struct tagMPEVENT {
  std::uint32_t dwKind;
  std::uint32_t dwReserved4;  // 0 in outgoing events
  std::uint32_t dwReserved8;  // 0 in outgoing events
  std::uint32_t dwPort;  // the host's port number
  std::uint32_t dwChannel;  // short kinds: low four bits of the status byte
  std::uint32_t dwReserved20;  // 0 in outgoing events
  std::uint64_t qwTimeStamp;
  std::uint32_t dwOne;  // 1 in outgoing events
  std::uint32_t dwLength;  // long kinds: data bytes (without a leading F0)
  union {
    void* pData;  // long kinds
    std::uint8_t abData[8];  // short kinds
  } data;
  std::uint8_t abReserved[8];
};
static_assert(sizeof(tagMPEVENT) == 56);

enum : std::uint32_t {
  kMPEventNoteOff = 0x20,
  kMPEventNoteOn = 0x40,
  kMPEventPolyPressure = 0x80,
  kMPEventControlChange = 0x100,
  kMPEventProgramChange = 0x200,
  kMPEventChannelPressure = 0x400,
  kMPEventPitchBend = 0x800,
  kMPEventSysEx = 0x10000,  // System Exclusive that began with F0
  kMPEventSysExContinued = 0x20000,  // continuation of a System Exclusive message
  kMPEventLongMask = 0x3F0000
};

// One entry of a port list; the name is zero-terminated UTF-16 from CoTaskMemAlloc.
struct tagMPPORTENTRY {
  std::int32_t nPort;
  CFUUIDBytes id;
  unsigned short* pName;
};

// A port list of one direction; the array comes from CoTaskMemAlloc.
struct tagMPPORTDATA {
  std::uint32_t dwCount;
  tagMPPORTENTRY* pPorts;
};

enum : std::uint32_t { kMPPortInput = 0, kMPPortOutput = 1 };

// Port operations of IMPClientServices2::MPPortOperation.
enum : std::uint32_t { kMPPortClose = 0, kMPPortOpen = 1, kMPPortSwitch = 3 };

// A notification from the host: the first 16 bytes name it.
struct tagMPMSG {
  CFUUIDBytes identifier;
  std::uint32_t parameter;
  void* data;
};

// The state of the host's event queue handed to IMPEventFilter::MPOnEvents.
struct tagMPQSTATUS {
  std::uint32_t size;  // of the record in bytes
  std::uint32_t queued;  // events waiting
  std::uint32_t longQueued;  // long events waiting
  std::uint32_t dropped;  // events the host had to drop
  std::uint32_t reserved4;
  std::uint32_t reserved5;
  std::uint32_t flags;  // kMPQueueHasEvents while events wait for this plug-in
  std::uint32_t reserved7;
};

enum : std::uint32_t { kMPQueueHasEvents = 0x40 };

enum _MPINITIALISE_MODE : std::int32_t { MPINIT_NORMAL = 0, MPINIT_OFFLINE = 1 };

enum _MPTIME_FORMAT : std::int32_t { MPTIME_NONE = 0, MPTIME_TICKS = 1, MPTIME_MILLISECONDS = 2, MPTIME_SAMPLES = 4 };

// The connection flags word of IMPInitialise::MPConnect; only this bit survives a connection.
enum : std::uint32_t { kMPConnectKeepFlag = 0x40 };

struct tagRECT {
  std::int32_t left, top, right, bottom;
};

struct tagSIZE {
  std::int32_t cx, cy;
};

struct tagPROPPAGEINFO {
  std::uint32_t cb;  // size of the record as the page reports it (28)
  unsigned short* pszTitle;
  tagSIZE size;
  unsigned short* pszDocString;
  unsigned short* pszHelpFile;
  std::uint32_t dwHelpContext;
};

struct tagCAUUID {
  std::uint32_t cElems;
  CFUUIDBytes* pElems;
};

union ULARGE_INTEGER {
  struct {
    std::uint32_t LowPart;
    std::uint32_t HighPart;
  };
  std::uint64_t QuadPart;
};

union LARGE_INTEGER {
  struct {
    std::uint32_t LowPart;
    std::int32_t HighPart;
  };
  std::int64_t QuadPart;
};

struct tagSTATSTG {
  unsigned short* pwcsName;
  std::uint32_t type;
  ULARGE_INTEGER cbSize;
};

enum : std::uint32_t { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };
