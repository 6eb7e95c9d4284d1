// The per-offset operations of the effect display engine refuse a type or an offset that does not
// exist alike: 2 for the type, 4 for the offset or a missing argument, and nothing is written.
#include "EffectModel.h"

#include "KernelLayer/EffectDisp/fx_tables.h"

#include <cstring>

using EffectTypeOffsets = EffectModel;

TEST_F(EffectTypeOffsets, EveryPerOffsetOperationRefusesAMissingTypeOrOffset)
{
  load(0, 0);
  const int count = fx_type[0].prmCount;
  const struct {
    int type;
    int offset;
    quint32 status;
  } cases[] = {{0, -1, 4u}, {0, count, 4u}, {0, 1000, 4u}, {86, 0, 2u}, {86, -1, 2u}, {255, 0, 2u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.offset);
    FX_PRM prm{};
    prm.fxType = quint8(c.type);
    prm.values[0] = 1234;
    const FX_PRM before = prm;
    long number = 7;
    signed char text[9] = "abcdefgh";
    EXPECT_EQ(engine->GetDispPrmValue(c.offset, &prm, &number), c.status);
    EXPECT_EQ(engine->UpdateDispPrmData(0, c.offset, 1, &prm), c.status);
    EXPECT_EQ(engine->GetDispPrmMax(c.type, c.offset, &number), c.status);
    EXPECT_EQ(engine->GetDispPrmName(c.type, c.offset, text), c.status);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(str(text), "abcdefgh");
    EXPECT_EQ(std::memcmp(&prm, &before, sizeof prm), 0);
  }
  // A negative type, which no parameter set can carry, is a missing type too.
  long number = 7;
  signed char text[9] = "abcdefgh";
  EXPECT_EQ(engine->GetDispPrmMax(-1, 0, &number), 2u);
  EXPECT_EQ(engine->GetDispPrmName(-1, 0, text), 2u);
  // Missing arguments answer 4 before the type is looked at.
  FX_PRM prm{};
  prm.fxType = 86;
  EXPECT_EQ(engine->GetDispPrmValue(0, nullptr, &number), 4u);
  EXPECT_EQ(engine->GetDispPrmValue(0, &prm, nullptr), 4u);
  EXPECT_EQ(engine->UpdateDispPrmData(0, 0, 1, nullptr), 4u);
  EXPECT_EQ(engine->GetDispPrmMax(86, 0, nullptr), 4u);
  EXPECT_EQ(engine->GetDispPrmName(86, 0, nullptr), 4u);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(str(text), "abcdefgh");
  // An offset inside the type's parameters passes the checks.
  prm.fxType = 0;
  EXPECT_EQ(engine->GetDispPrmMax(0, 0, &number), 1u);
  EXPECT_EQ(engine->GetDispPrmName(0, 0, text), 1u);
}
