// Conversions between display positions and effect parameter addresses.
#include "KernelLayer/EffectDisp/fx_adrcnv.h"

#include <gtest/gtest.h>

namespace {

struct Address {
  quint32 result;
  FX_MEMAPI_ADR address;
};

Address toAddress(int type, int position)
{
  Address a{0, {0xAAAA, 0xAAAA}};
  a.result = fx_cnvDispToAdrOfs(quint8(type), quint8(position), &a.address);
  return a;
}

std::pair<quint32, FX_ADR2POS> toPosition(int type, quint32 element, quint32 param)
{
  FX_MEMAPI_ADR address{element, param};
  FX_ADR2POS pos{0xAA, 0xAA};
  const quint32 result = fx_cnvAdrToDispPos(quint8(type), &address, &pos);
  return {result, pos};
}

}  // namespace

TEST(EffectConversion, PositionsToAddresses)
{
  const struct {
    int type, position;
    quint32 result, element, param;
    // clang-format off
    } cases[] = {
        {7, 0, 1, 87, 16},    // the mono delay's two-word delay starts at offset 0
        {0, 10, 0, 87, 54},   // nothing at position 10 of the reverbs
        {0, 31, 1, 87, 30},   // output level
        {0, 40, 0, 87, 54},
        {0, 68, 0, 87, 54},   // tap tempo: not a tempo type
        {7, 68, 256, 87, 54}, // tap tempo: a button without an address
        {7, 66, 1, 87, 50},
        {7, 67, 1, 300, 0},
        {0, 64, 1, 87, 48},
        {0, 65, 1, 87, 52},
        {41, 69, 256, 87, 54},
        {77, 69, 0, 87, 54},
        {43, 72, 1, 264, 10},
        {43, 75, 256, 87, 54},
        {45, 79, 1, 300, 5},
        {49, 82, 1, 87, 46},
        {50, 85, 1, 300, 6},
        {49, 85, 0, 87, 54},
        {84, 87, 1, 87, 42},
        {84, 89, 256, 87, 54},
        {81, 90, 256, 87, 54},
        {80, 91, 256, 87, 54},
        {0, 92, 0, 87, 54},
    };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << "/" << c.position);
    const Address a = toAddress(c.type, c.position);
    EXPECT_EQ(a.result, c.result);
    EXPECT_EQ(a.address.element, c.element);
    EXPECT_EQ(a.address.param, c.param);
  }
}

TEST(EffectConversion, AddressesToPositions)
{
  const struct {
    int type;
    quint32 element, param, result;
    quint8 pos, pos2;
    // clang-format off
    } cases[] = {
        {7, 87, 17, 1, 0, 255},   // low word of the delay shows at the delay
        {41, 87, 22, 1, 5, 9},    // low word of the freeze start: ms and sample count
        {41, 87, 21, 1, 5, 9},
        {77, 87, 21, 1, 4, 8},    // low word of the tape-era freeze start
        {77, 87, 23, 1, 5, 9},    // and of its end
        {49, 87, 46, 1, 82, 255}, // band solo
        {84, 87, 42, 1, 87, 255}, // algorithm switch
        {0, 87, 31, 0, 255, 255}, // offset 15 of the reverbs is beyond the count
        {0, 87, 48, 1, 64, 255},
        {0, 87, 50, 0, 255, 255}, // tempo of a type without tempo
        {7, 87, 50, 1, 66, 255},
        {7, 300, 0, 1, 67, 255},
        {45, 300, 5, 1, 79, 255},
        {51, 300, 6, 1, 85, 255},
        {43, 264, 10, 1, 72, 255},
        {0, 87, 54, 0, 255, 255},
        {0, 27, 0, 0, 255, 255},
    };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " {" << c.element << ", " << c.param << "}");
    const auto [result, pos] = toPosition(c.type, c.element, c.param);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(pos.pos, c.pos);
    EXPECT_EQ(pos.pos2, c.pos2);
  }
}

TEST(EffectConversion, NoSuchTypeReadsNoTable)
{
  EXPECT_EQ(fx_DispToAdrOfs(86, 0), 255);
  EXPECT_EQ(fx_DispToAdrOfs(0, 40), 255);
  EXPECT_EQ(fx_DispToAdrOfs(255, 255), 255);
  FX_MEMAPI_ADR address{1, 2};
  EXPECT_EQ(fx_cnvDispToAdrOfs(86, 0, &address), 2u);
  EXPECT_EQ(address.element, 1u) << "the address is not written";
  EXPECT_EQ(fx_cnvSubDispToAdr(86, 64, &address), 2u);
  FX_ADR2POS pos{};
  FX_MEMAPI_ADR effect{87, 16};
  EXPECT_EQ(fx_cnvAdrToDispPos(86, &effect, &pos), 2u);
  EXPECT_EQ(fx_cnvSubAdrToDisp(200, &effect, &pos), 0u);
  EXPECT_EQ(pos.pos, 255);
  fx_AdrToDispPos(&pos, 86, 0);
  EXPECT_EQ(pos.pos, 255);
  fx_AdrToDispPos(&pos, 0, 32);
  EXPECT_EQ(pos.pos, 255);
  fx_AdrToDispPos(&pos, 0, -1);
  EXPECT_EQ(pos.pos2, 255);
}

TEST(EffectConversion, EveryPositionWithAnAddressConvertsBack)
{
  for (int t = 0; t < 86; ++t) {
    for (int p : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 64, 65, 66, 67, 72, 79, 81, 82, 83, 85, 87}) {
      Address a = toAddress(t, p);
      if (a.result != 1)
        continue;
      const auto [result, pos] = toPosition(t, a.address.element, a.address.param);
      EXPECT_EQ(result, 1u) << t << "/" << p;
      EXPECT_TRUE(pos.pos == p || pos.pos2 == p || (p == 88 && pos.pos == 87)) << t << "/" << p;
    }
  }
}

TEST(EffectConversion, LibraryBaseOffsets)
{
  const int expected[] = {0, 0, 105, 128, 256, 412};
  for (int b = 0; b <= 5; ++b)
    EXPECT_EQ(param_baseOffset(b), expected[b]);
  EXPECT_EQ(param_baseOffset(-1), -1);
  EXPECT_EQ(param_baseOffset(6), -1);
}
