// The COM-style core shared by the host and its plug-ins: result codes, interface identifiers and
// the unknown interface every component answers.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80000001u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x80000002u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80000003u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80000004u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80000007u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80000008u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
// Connection points: a cookie that names no connection.
constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200u);

constexpr bool SUCCEEDED(HRESULT hr)
{
  return hr >= 0;
}
constexpr bool FAILED(HRESULT hr)
{
  return hr < 0;
}

// The 16 bytes of a UUID in the order of its text form, left to right.
struct CFUUIDBytes {
  std::uint8_t byte0, byte1, byte2, byte3, byte4, byte5, byte6, byte7;
  std::uint8_t byte8, byte9, byte10, byte11, byte12, byte13, byte14, byte15;
};
static_assert(sizeof(CFUUIDBytes) == 16);

using REFIID = CFUUIDBytes;

// Builds the bytes of {aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee} from its fields.
constexpr CFUUIDBytes makeUUIDBytes(std::uint32_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d, std::uint64_t e)
{
  // clang-format off
  return CFUUIDBytes{
      std::uint8_t(a >> 24), std::uint8_t(a >> 16), std::uint8_t(a >> 8), std::uint8_t(a),
      std::uint8_t(b >> 8),  std::uint8_t(b),       std::uint8_t(c >> 8), std::uint8_t(c),
      std::uint8_t(d >> 8),  std::uint8_t(d),       std::uint8_t(e >> 40), std::uint8_t(e >> 32),
      std::uint8_t(e >> 24), std::uint8_t(e >> 16), std::uint8_t(e >> 8), std::uint8_t(e)};
  // clang-format on
}

constexpr bool operator==(const CFUUIDBytes& a, const CFUUIDBytes& b)
{
  return a.byte0 == b.byte0 && a.byte1 == b.byte1 && a.byte2 == b.byte2 && a.byte3 == b.byte3 && a.byte4 == b.byte4 &&
         a.byte5 == b.byte5 && a.byte6 == b.byte6 && a.byte7 == b.byte7 && a.byte8 == b.byte8 && a.byte9 == b.byte9 &&
         a.byte10 == b.byte10 && a.byte11 == b.byte11 && a.byte12 == b.byte12 && a.byte13 == b.byte13 &&
         a.byte14 == b.byte14 && a.byte15 == b.byte15;
}

// Interfaces have no virtual destructor: objects are given back through Release.
class IUnknown {
public:
  virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  ~IUnknown() = default;
};

constexpr CFUUIDBytes IID_IUnknown = makeUUIDBytes(0x00000000, 0x0000, 0x0000, 0xC000, 0x000000000046);
