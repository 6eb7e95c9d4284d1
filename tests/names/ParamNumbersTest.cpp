// The parameter numbers (MemParamNumbers.h) and the element-name table say the same of every
// value: its name in the element-name table is the name of its number, and lookup by names gives
// that number.

#include "LookupTableFixture.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/elementLUT/ElementNameData.h"

#include <cstring>
#include <vector>

namespace {

// Expands the element and parameter lists with macros into records that exist at run time, then
// compares these with the name table. everyElement() builds one ElementParams for each element,
// holding a NamedNumber for each parameter. The first test walks the records beside the table and
// looks every pair up by name; the second pins chosen numbers to literal values.
struct NamedNumber {
  const char* name;
  int number;
};

// count is the element's kCount, while params holds the names actually expanded. They come from
// separate places, so the test can check one against the other.
struct ElementParams {
  int element;
  const char* name;
  int count;
  std::vector<NamedNumber> params;
};

std::vector<ElementParams> everyElement()
{
  std::vector<ElementParams> all;
// Gives the spelling and the value of one constant, for example {"kEffectType", 49}.
#define TOVRA_TEST_PARAM(name) {#name, name},
// The braces keep the using directive inside one element, so equal parameter names in two elements
// don't clash. For kEffect this appends {87, "kEffect", 55, ...} with its 55 pairs.
#define TOVRA_TEST_ELEMENT(number, element)                                                                            \
  {                                                                                                                    \
    using namespace Param::element;                                                                                    \
    all.push_back({number, #element, kCount, {TOVRA_PARAMS_##element(TOVRA_TEST_PARAM)}});                             \
  }
  TOVRA_MEM_ELEMENTS(TOVRA_TEST_ELEMENT)
#undef TOVRA_TEST_ELEMENT
#undef TOVRA_TEST_PARAM
  return all;
}

TEST_F(NameTableTest, EveryParameterNumberIsItsPositionInTheNameTable)
{
  const std::vector<ElementParams> all = everyElement();
  ASSERT_EQ(int(all.size()), kElementNameCount);
  int total = 0;
  for (const ElementParams& e : all) {
    SCOPED_TRACE(e.name);
    // Stops the test on a mismatch, since every later comparison would be made against another
    // element's values.
    ASSERT_STREQ(g_elementNameTable[e.element].name, e.name);
    // The loop below indexes params up to count, so both sizes must agree first.
    ASSERT_EQ(int(e.params.size()), e.count);
    const valentry* values = g_elementNameTable[e.element].values;
    for (int i = 0; i < e.count; ++i) {
      EXPECT_EQ(e.params[i].number, i) << e.params[i].name;
      EXPECT_STREQ(values[i].name, e.params[i].name);
      Address a{};
      ASSERT_TRUE(NS_LookupUtility::lookup(a, e.name, e.params[i].name));
      EXPECT_EQ(a.valueIndex, e.params[i].number);
    }
    // A null name ends each value table; for kEffect with 55 values it stands at index 55.
    EXPECT_EQ(values[e.count].name, nullptr) << "the table has no value past kCount";
    total += e.count;
  }
  EXPECT_EQ(total, 3300);
}

// The test above shows only that list and table agree, so two names swapped in both would pass it.
// Literal numbers catch that. Numbered groups are pinned at both ends: kEffectParam1 is 16 and
// kEffectParam32 is 16 + 31 = 47.
TEST(ParamNumbers, NamesTheSystemReadsByNumber)
{
  // The numbers the device's messages and the stored records use for these values.
  const struct {
    int number;
    int expected;
  } cases[] = {
      {Param::kEffect::kEffectParam1, 16},
      {Param::kEffect::kEffectParam32, 47},
      {Param::kEffect::kEffectType, 49},
      {Param::kEffect::kEffectBypass, 52},
      {Param::kEffect::kEffectUtility, 53},
      {Param::kEffect::kCount, 55},
      {Param::kGEQ::kGEQGain1, 4},
      {Param::kGEQ::kGEQGain31, 34},
      {Param::kGEQ::kGEQLimitType, 35},
      {Param::kBackupMemoryScene::kMemSceneEditFlag, 2},
      {Param::kBackupKeySelect::kKeySelectLayer, 23},
      {Param::kBackupKeySelect::kKeySelectSelCh, 24},
      {Param::kInputComp::kCompKnee, 8},
      {Param::kBusComp::kCompLink, 2},
      {Param::kOperationLock::kOpeLockStatus, 4},
      {Param::kOperationLock::kEfLibCompared, 0},
      {Param::kOperationLock::kEfLibCleared, 1},
      {Param::kOperationLock::kEfLibRecalled, 2},
      {Param::kOperationLock::kEfLibStored, 3},
      {Param::kBackupLCDGeneral::kEfLibLastFirstGroup, 3},
      {Param::kBackupLCDGeneral::kEfLibLastUserGroup, 4},
      {Param::kBackupLCDGeneral::kEfLibLastSecondGroup, 5},
      {Param::kInputAUX::kAUXSendStride, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.number, c.expected);
}

}  // namespace
