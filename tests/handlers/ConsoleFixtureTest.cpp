// The console fixture is the device's model with the chosen elements widened, and nothing else.
#include "support/ConsoleModels.h"

#include "memAPI2/CElementDescParser.h"

#include <cstring>
#include <set>

namespace {

// The list serves twice: the byte comparison passes over these elements, and the device check
// walks them. An element widened in the fixture but missing here fails the comparison, while one
// listed without need is no longer compared.
const std::set<quint32> kWidened = {20,  21,  23,  37,  47,  50,  61,  63,  64,  65,  66, 67,  68,
                                    69,  70,  71,  72,  73,  83,  85,  91,  92,  93,  94, 172, 173,
                                    174, 175, 177, 246, 247, 303, 345, 346, 347, 348, 349};

class FixtureLayout : public ConsoleFixtureTest {};

}  // namespace

TEST_F(FixtureLayout, EveryOtherElementIsTheDevicesOwn)
{
  // Both tables are read by the same element number, so the counts must agree before the loop may
  // index them side by side.
  CElementDescParser device(gElementDescData);
  CElementDescParser fixture(root->GetElementDescData());
  ASSERT_EQ(fixture.GetNumElementDesc(), device.GetNumElementDesc());
  for (quint32 e = 0; e < device.GetNumElementDesc(); ++e) {
    const quint8* d = device.GetIndElementDescPtr(e);
    const quint8* f = fixture.GetIndElementDescPtr(e);
    if (kWidened.count(e))
      continue;
    // An ASSERT, because memcmp reads the device record's length from both sides and could run
    // past a shorter fixture record.
    ASSERT_EQ(ElementDescRecordBytes(d), ElementDescRecordBytes(f)) << e;
    EXPECT_EQ(std::memcmp(d, f, ElementDescRecordBytes(d)), 0) << e;
  }
  // The device's own tables are untouched.
  CMixerMemory* deviceModel = ConsoleModels::get(ConsoleModelKind::Device);
  for (quint32 e : kWidened) {
    // These elements have no channels on the device. The others in the list have some already and
    // differ in another way, such as element 37 with 25 parameters against 27 in the fixture.
    if (e == 47 || e == 61 || e == 83 || (e >= 64 && e <= 73) || (e >= 91 && e <= 94) || e == 175 || e == 177 ||
        e == 246 || e == 247 || e >= 345) {
      EXPECT_EQ(deviceModel->GetElement(e)->GetNumChannels(), 0u) << e;
    }
  }
  EXPECT_EQ(deviceModel->GetElement(37)->GetNumParams(), 25u);
  EXPECT_EQ(deviceModel->GetElement(23)->GetIndParamMax(1), 0);
}

TEST_F(FixtureLayout, WidenedElementsTakeWrites)
{
  struct Case {
    quint32 element, channels, params;
    // clang-format off
    } cases[] = {
        {20, 1, 27}, {21, 1, 19}, {37, 40, 27}, {50, 8, 19}, {63, 8, 19}, {73, 8, 19}, {85, 2, 19},
        {64, 8, 1},  {66, 8, 1},  {68, 8, 2},   {70, 8, 10}, {71, 8, 16}, {91, 8, 3},  {92, 8, 1},
        {93, 4, 3},  {94, 4, 1},  {345, 40, 1}, {346, 8, 1}, {347, 8, 1}, {348, 8, 1}, {349, 2, 1},
        {172, 1, 10}, {173, 40, 3}, {174, 16, 3}, {175, 1, 50}, {177, 8, 6}, {246, 8, 1}, {247, 4, 2},
        {303, 1, 5}, {47, 8, 16}, {61, 8, 16}, {83, 2, 16},
    };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(el(c.element)->GetNumChannels(), c.channels) << c.element;
    EXPECT_EQ(el(c.element)->GetNumParams(), c.params) << c.element;
  }
  // Effective states start on and change only through linked writes.
  EXPECT_EQ(get(345, 39, 0), 1);
  // set and put part ways here: the checked write is refused and answers kMemSameParam, while put
  // gets the same value stored.
  EXPECT_EQ(set(345, 3, 0, 0), kMemSameParam);
  EXPECT_EQ(put(345, 3, 0, 0), kMemNoError);
  EXPECT_EQ(get(345, 3, 0), 0);
  // Master assigns hold a master number + 1.
  EXPECT_EQ(el(37)->GetIndParamMax(26), 8);
  EXPECT_EQ(el(50)->GetIndParamMax(18), 4);
  EXPECT_EQ(put(37, 5, 26, 3), kMemNoError);
  EXPECT_EQ(get(37, 5, 26), 3);
  EXPECT_EQ(put(20, 0, 26, 1), kMemNoError);
  EXPECT_EQ(get(20, 0, 26), 1);
  // kPairMS can be set.
  EXPECT_EQ(el(23)->GetIndParamMax(1), 1);
  EXPECT_EQ(put(23, 4, 1, 1), kMemNoError);
  EXPECT_EQ(get(23, 4, 1), 1);
}

TEST_F(FixtureLayout, PowerOnResetClearsWhatATestLeft)
{
  // Each value differs from its power-on state. The reset must bring back defaults rather than
  // zeros, which element 345 shows by returning to 1.
  put(37, 5, 26, 3);
  put(345, 3, 0, 0);
  put(23, 4, 1, 1);
  reset();
  EXPECT_EQ(get(37, 5, 26), 0);
  EXPECT_EQ(get(345, 3, 0), 1);
  EXPECT_EQ(get(23, 4, 1), 0);
}
