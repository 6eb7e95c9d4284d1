// Basic types and result codes of the native interfaces.
#pragma once

#include <cstdint>

using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using SInt16 = std::int16_t;
using SInt32 = std::int32_t;
using OSStatus = std::int32_t;
using OSType = UInt32;

// A four-character code such as 'appl', built without multi-character literals.
constexpr UInt32 fourCharCode(const char (&code)[5])
{
  return (UInt32(UInt8(code[0])) << 24) | (UInt32(UInt8(code[1])) << 16) | (UInt32(UInt8(code[2])) << 8) |
         UInt32(UInt8(code[3]));
}

enum : OSStatus {
  noErr = 0,
  paramErr = -50,
  eventNotHandledErr = -9874,
  eventLoopTimedOutErr = -9875,
  eventLoopQuitErr = -9876,
  eventNotInQueueErr = -9877,
};
