// The display string tables of the console windows: each holds one text per value of the
// parameters that show it, entry index = value, and the server's display path gives that entry.
#include "KernelLayer/values/ValueTables.h"
#include "KernelLayer/values/data/ChannelNameTableData.h"
#include "KernelLayer/values/data/DirectOutNameData.h"
#include "KernelLayer/values/data/FaderGroupNameData.h"
#include "KernelLayer/values/data/FaderLevelTextData.h"
#include "KernelLayer/values/data/InputPatchNameData.h"
#include "KernelLayer/values/data/PlainValueTextData.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct TableCase {
  int id;
  int count;
  // A parameter that shows the table (element, parameter), or element -1: the table has one entry
  // per console channel or group, not per value of one parameter.
  int element;
  int param;
  int channel;
  // Telling entries: value and text.
  QList<QPair<int, const char*>> entries;
};

const QList<TableCase>& cases()
{
  // clang-format off
  static const QList<TableCase> all = {
      {37, 58, -1, 0, 0, {{0, "CH1"}, {39, "CH40"}, {56, "STEREO-L"}, {57, "STEREO-R"}}},
      {40, 12, -1, 0, 0, {{0, "GrpA"}, {7, "GrpH"}, {8, "GrpQ"}, {11, "GrpT"}}},
      {41, 12, -1, 0, 0, {{0, "GroupA"}, {8, "GroupQ"}, {11, "GroupT"}}},
      // kChannelInput/kChannelIn of input 0.
      {19, 179, 105, 0, 0,
       {{0, "NONE"}, {1, "AD1"}, {24, "AD24"}, {25, "S1-1"}, {120, "S6-16"}, {121, "FX1-1"}, {148, "FX8-2"},
        {149, "2TD1L"}, {158, "2TA2R"}, {159, "BUS1"}, {166, "BUS8"}, {167, "AUX1"}, {178, "AUX12"}}},
      // kInputFader of input 0: the +10 dB law, 0 dB at 823.
      {5, 1024, 27, 0, 0, {{0, "-INF"}, {823, "0.00dB"}, {1023, "10.00dB"}}},
      // kDirectOut/kDirectOutIndex of input 0.
      {24, 111, 115, 0, 0,
       {{0, "NONE"}, {1, "S1-1"}, {16, "S1-16"}, {96, "S6-16"}, {97, "OMNI1"}, {104, "OMNI8"}, {105, "2TD1L"},
        {110, "2TD3R"}}},
      // kInputSurround/kSurroundLFE of input 0.
      {508, 256, 36, 3, 0, {{0, "0"}, {128, "128"}, {255, "255"}}},
      // The level of a send into a matrix, 0 to 1023 (the model holds no matrix to range-check).
      {509, 1024, -1, 0, 0, {{0, "0"}, {823, "823"}, {1023, "1023"}}},
  };
  // clang-format on
  return all;
}

class ConsoleStringTables : public ::testing::TestWithParam<TableCase> {};

}  // namespace

TEST_P(ConsoleStringTables, CountsAndEntryIndexIsValue)
{
  const TableCase& c = GetParam();
  TValueTables tables;
  const char* const* strings = tables.stringTable(c.id);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(tables.maxStringIndex(c.id), c.count);
  QStringList list;
  ASSERT_TRUE(tables.stringTable(c.id, list));
  ASSERT_EQ(list.size(), c.count);
  // Every value shows its own entry, and no two entries read alike.
  QSet<QString> seen;
  for (int v = 0; v < c.count; ++v) {
    QString text;
    QPixmap picture;
    tables.getDisplayStringForValue(0, c.id, text, picture, v, 0);
    EXPECT_EQ(text, list.at(v)) << "table " << c.id << " value " << v;
    EXPECT_FALSE(list.at(v).isEmpty()) << "table " << c.id << " value " << v;
    seen.insert(list.at(v));
  }
  EXPECT_EQ(seen.size(), c.count) << "table " << c.id;
  // Past either end of the table the last entry is shown: one above the last value, and one below
  // the first.
  for (int outside : {c.count, c.count + 1, -1}) {
    QString text;
    QPixmap picture;
    tables.getDisplayStringForValue(0, c.id, text, picture, outside, 0);
    EXPECT_EQ(text, list.last()) << "table " << c.id << " value " << outside;
  }
  for (const auto& [value, text] : c.entries)
    EXPECT_EQ(list.value(value), QString::fromLatin1(text)) << "table " << c.id << " value " << value;
}

INSTANTIATE_TEST_SUITE_P(Tables, ConsoleStringTables, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return "Table" + std::to_string(info.param.id);
                         });

TEST(ConsoleStringTableRanges, EveryValueOfTheParameterThatShowsATableHasItsEntry)
{
  CMixerMemory model;
  model.Initialize();
  for (const TableCase& c : cases()) {
    if (c.element < 0)
      continue;
    CElement* el = model.GetElement(quint32(c.element));
    ASSERT_NE(el, nullptr) << c.element;
    EXPECT_EQ(el->GetIndParamMin(quint32(c.param), quint32(c.channel)), 0) << "table " << c.id;
    EXPECT_LE(el->GetIndParamMax(quint32(c.param), quint32(c.channel)), c.count - 1) << "table " << c.id;
  }
}
