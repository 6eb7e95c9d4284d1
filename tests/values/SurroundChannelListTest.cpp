// The surround editor's channel lists 130 to 133: forty inputs each, every one named with the
// number the console shows for it in the block's pair mode.
#include "KernelLayer/values/ValueTables.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// In pair mode the even channels take the first sixteen numbers of their block and the odd ones
// the next sixteen. Channels 0, 1 and 2 show 1, 17 and 2; channel 33 shows 0 + 16 + 32 + 1 = 49.
int shownNumber(bool pair, int channel)
{
  if (!pair)
    return channel + 1;
  return (channel % 32) / 2 + ((channel & 1) ? 16 : 0) + (channel > 31 ? 32 : 0) + 1;
}

}  // namespace

TEST(SurroundChannelLists, EachPairCombinationNamesTheFortyInputsAsTheConsoleNumbersThem)
{
  TValueTables tables;
  for (int id = 130; id <= 133; ++id) {
    // The table id carries the pair modes in its two low bits, counted from 130: 131 pairs the
    // first 32 channels, 132 the remaining eight and 133 both.
    const bool block0 = (id - 130) & 1;
    const bool block1 = (id - 130) & 2;
    QStringList list;
    ASSERT_TRUE(tables.stringTable(id, list)) << id;
    ASSERT_EQ(list.size(), 40) << id;
    EXPECT_EQ(tables.maxStringIndex(id), 40) << id;
    QSet<QString> distinct;
    for (int ch = 0; ch < ConsoleChannel::kInputCount; ++ch) {
      const bool pair = ch < 32 ? block0 : block1;
      EXPECT_EQ(list.at(ch), QStringLiteral("CH%1").arg(shownNumber(pair, ch))) << id << " channel " << ch;
      distinct.insert(list.at(ch));
    }
    EXPECT_EQ(distinct.size(), 40) << "no two inputs share a name in table " << id;
  }
  QStringList paired;
  tables.stringTable(131, paired);
  EXPECT_EQ(paired.mid(0, 4), (QStringList{"CH1", "CH17", "CH2", "CH18"}));
  EXPECT_EQ(paired.at(32), "CH33") << "block 1 keeps its plain numbers in table 131";
}
