// Lookups of element and value names in both directions.

#include "LookupTableFixture.h"

#include <QString>

#include <string>

namespace {

struct LookupCase {
  const char* element;
  const char* value;
  Address expected;
};

// Examples taken from how the windows and the device server address parameters, plus the short
// forms of the name list (ranges inside a name, numbered groups, ranges starting at 0).
const LookupCase kLookups[] = {
    {"kBackupKeySelect", "kKeySelectEffUnit", {8, 5, 4}},
    {"kSceneTitle", nullptr, {0, 0, 1}},
    {"kScenePanMode", "kPanModeChannel", {16, 6, 1}},
    {"kInputFader", "kFader", {27, 0, 1}},
    {"kEffect", "kEffectType", {87, 49, 1}},
    {"kEffect", "kEffectTitle16", {87, 15, 1}},
    {"kEffect", "kEffectParam1", {87, 16, 1}},
    {"kBusEQ", "kEQHiF", {45, 12, 1}},
    {"kInputAUX", "kAUX1Level", {34, 2, 1}},
    {"kInputAUX", "kAUX12Level", {34, 35, 1}},
    {"kRemote", "kRemoteFader1", {90, 24, 1}},
    {"kChannelInput", nullptr, {0, 0, 2}},
    {"kStereoInChannelName", "kChannelNameLong16", {22, 19, 2}},
    {"kSetupPreference", "kPreference", {0, 0, 3}},
    {"kSetupDIOParam", "kDIOSRC2TrD2Out", {34, 5, 3}},
    {"kSetupDIOParam", "kDIOSL6SRC78Fs", {34, 69, 3}},
    {"kSetupCntrlChangeTable", "kCntrlChangeTable9_3", {90, 29, 3}},
    {"kSetupCntrlChangeTable", "kCntrlChangeTableA_1", {90, 30, 3}},
    {"kSetupSurrMonitor", "kMonitorMatrix7ATT2", {47, 36, 3}},
    {"kBackupLCD", nullptr, {0, 0, 4}},
    {"kBackupMonitor", "kMonitorStdAUX12Bak", {20, 26, 4}},
    {"kHuiPanel", "kHuiNumerics1", {42, 57, 4}},
    {"kHuiPanel", "kSarvonTransRehearsal", {42, 139, 4}},
    {"kMorraWindow", "kMorraWinCloseAll", {156, 11, 4}},
};

TEST_F(NameTableTest, LookupFindsElementAndValue)
{
  for (const LookupCase& c : kLookups) {
    SCOPED_TRACE(std::string(c.element) + "/" + (c.value ? c.value : "(first)"));
    Address result = kUntouched;
    ASSERT_TRUE(NS_LookupUtility::lookup(result, c.element, c.value));
    EXPECT_EQ(result.elementIndex, c.expected.elementIndex);
    EXPECT_EQ(result.valueIndex, c.expected.valueIndex);
    EXPECT_EQ(result.libraryBase, c.expected.libraryBase);
  }
}

TEST_F(NameTableTest, SharedValueNameNeedsItsElement)
{
  // kRecallSafeIndex is the only value of many elements: the element name tells them apart.
  Address scene = kUntouched;
  Address global = kUntouched;
  ASSERT_TRUE(NS_LookupUtility::lookup(scene, "kSceneRecallSafeIn", "kRecallSafeIndex"));
  ASSERT_TRUE(NS_LookupUtility::lookup(global, "kGlobalRecallSafeIn", "kRecallSafeIndex"));
  EXPECT_EQ(scene, (Address{7, 0, 1}));
  EXPECT_EQ(global, (Address{227 - 128, 0, 3}));
}

TEST_F(NameTableTest, UnknownNamesLeaveResultUntouched)
{
  const struct {
    const char* element;
    const char* value;
    // clang-format off
    } unknown[] = {
        {"kinputfader", "kFader"},       // names are case-sensitive
        {"kInputFader", "kfader"},
        {"kNoSuchElement", nullptr},
        {"", nullptr},
        {"kInputFader", ""},
        {"kInputFader ", "kFader"},      // exact match only
        {"kInputFade", "kFader"},
        {"kSceneTitle", "kFader"},       // a value of another element
        {"kSceneTitle", "kTitle17"},     // beyond the expanded range
        {"kSceneTitle", "kTitle0"},
        {"kBackupMonitor", "kMonitorStdAUX{11-12}Bak"},
        {nullptr, "kFader"},
    };
  // clang-format on
  for (const auto& c : unknown) {
    SCOPED_TRACE(std::string(c.element ? c.element : "(null)") + "/" + (c.value ? c.value : "(null)"));
    Address result = kUntouched;
    EXPECT_FALSE(NS_LookupUtility::lookup(result, c.element, c.value));
    EXPECT_EQ(result, kUntouched);
  }
}

struct ReverseCase {
  Address address;
  const char* element;
  const char* value;
};

TEST_F(NameTableTest, ReverseLookupMatchesIndexAndBase)
{
  // Element index 0 exists in every base: the base picks the element.
  const ReverseCase cases[] = {
      {{87, 49, 1}, "kEffect", "kEffectType"},
      {{87, 16, 1}, "kEffect", "kEffectParam1"},
      {{87, 54, 1}, "kEffect", "kEffectReserved"},
      {{0, 0, 1}, "kSceneTitle", "kTitle1"},
      {{0, 0, 2}, "kChannelInput", "kChannelIn"},
      {{0, 0, 3}, "kSetupPreference", "kPreference"},
      {{0, 5, 4}, "kBackupLCD", "kLCDPageFlag"},
      {{8, 5, 4}, "kBackupKeySelect", "kKeySelectEffUnit"},
      {{104, 0, 1}, "kSceneCheckSum", "kSceneCheckSumIndex"},
      {{156, 11, 4}, "kMorraWindow", "kMorraWinCloseAll"},
  };
  for (const ReverseCase& c : cases) {
    SCOPED_TRACE(std::string(c.element) + "/" + c.value);
    QString element = QStringLiteral("before");
    QString value = QStringLiteral("before");
    ASSERT_TRUE(NS_LookupUtility::reverselookup(c.address, element, value));
    EXPECT_EQ(element, QString::fromLatin1(c.element));
    EXPECT_EQ(value, QString::fromLatin1(c.value));
  }
}

TEST_F(NameTableTest, ReverseLookupWithoutMatchLeavesStringsUntouched)
{
  // clang-format off
    const Address misses[] = {
        {87, 200, 1}, // beyond the value table
        {87, 55, 1},  // one past the last value
        {0, 1, 2},    // kChannelInput has one value
        {105, 0, 1},  // base 1 ends at element index 104
        {23, 0, 2},   // base 2 ends at element index 22
        {128, 0, 3},  // base 3 ends at element index 127
        {157, 0, 4},  // base 4 ends at element index 156
        {0, 0, 5},    // base 5 holds no element
        {0, 0, 0},    // base 0 is not used
        {0xFFFF, 0, 1},
    };
  // clang-format on
  for (const Address& a : misses) {
    SCOPED_TRACE(testing::Message() << a.elementIndex << "/" << int(a.valueIndex) << "/" << int(a.libraryBase));
    QString element = QStringLiteral("before");
    QString value = QStringLiteral("after");
    EXPECT_FALSE(NS_LookupUtility::reverselookup(a, element, value));
    EXPECT_EQ(element, QStringLiteral("before"));
    EXPECT_EQ(value, QStringLiteral("after"));
  }
}

}  // namespace
