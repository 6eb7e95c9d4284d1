// Every step from a console channel to the channel library's module reads one table: the channel
// copy's serial channels, the library operators' target, the server's serial channels and the patch
// names give each channel the module and the channel within it that the console channel table
// holds, and the two groups of eight output channels keep the module numbers of the stored records.
#include "LibraryManagerFixtures.h"

#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/PatchPointNames.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/copy/CChCopy.h"

#include <QString>

#include <string>

namespace {

using ConsoleChannel::ModuleChannel;

// The channels the users are asked about: every range, its edges and what lies past them.
constexpr int kFirstAsked = -2;
constexpr int kLastAsked = ConsoleChannel::kLastOutputGroupMaster + 3;

// The name a patch question gives a channel of a module.
QString patchName(const ModuleChannel& mc)
{
  switch (mc.module) {
  case ChannelModule::kInput:
    return QStringLiteral("CH%1").arg(mc.channel + 1);
  case ChannelModule::kBus:
    return QStringLiteral("BUS%1").arg(mc.channel + 1);
  case ChannelModule::kAux:
    return QStringLiteral("AUX%1").arg(mc.channel + 1);
  case ChannelModule::kStereo:
    return mc.channel == 0 ? QStringLiteral("STEREO-L") : QStringLiteral("STEREO-R");
  default:
    return QStringLiteral("Illigal");
  }
}

struct ChannelModules : LibServerFixture {};

}  // namespace

// The module numbers are those of the stored records and the library requests: they stay put
// whatever the ranges are called.
TEST(ConsoleChannelTable, HoldsTheModuleOfEachRange)
{
  const struct {
    int channel;
    int module;
    int within;
  } cases[] = {{0, ChannelModule::kInput, 0},
               {39, ChannelModule::kInput, 39},
               {40, 2, 0},
               {47, 2, 7},
               {48, 1, 0},
               {55, 1, 7},
               {56, 4, 0},
               {57, 4, 1},
               {58, ChannelModule::kNone, 0},
               {85, ChannelModule::kNone, 0},
               {86, ChannelModule::kNone, 0},
               {-1, ChannelModule::kNone, 0}};
  for (const auto& c : cases) {
    const ModuleChannel mc = ConsoleChannel::moduleChannel(c.channel);
    EXPECT_EQ(mc.module, c.module) << c.channel;
    EXPECT_EQ(mc.channel, c.within) << c.channel;
  }
  EXPECT_EQ(ConsoleChannel::selectedModuleChannel(ConsoleChannel::kLastNumberedInput).module, ChannelModule::kInput);
  EXPECT_EQ(ConsoleChannel::selectedModuleChannel(ConsoleChannel::kLastNumberedInput + 1).module, ChannelModule::kNone);
  EXPECT_EQ(ConsoleChannel::selectedModuleChannel(0x100000028L).module, ChannelModule::kNone);
}

TEST_F(ChannelModules, TheChannelCopySplitsSerialChannelsByTheTable)
{
  CChCopy* copy = server->mixer()->GetChCopy();
  ASSERT_NE(copy, nullptr);
  for (int serial = 0; serial <= kLastAsked; ++serial) {
    const ModuleChannel mc = ConsoleChannel::moduleChannel(serial);
    quint16 module = 9, channel = 9;
    const qint16 result = copy->GetModuleCh(quint16(serial), &module, &channel);
    if (mc.module == ChannelModule::kNone) {
      EXPECT_EQ(result, kMemOutOfRange) << serial;
      continue;
    }
    EXPECT_EQ(result, kMemNoError) << serial;
    EXPECT_EQ(module, mc.module) << serial;
    EXPECT_EQ(channel, mc.channel) << serial;
  }
}

TEST_F(ChannelModules, TheServerAndThePatchNamesTakeSelectedChannelsByTheTable)
{
  for (int channel = kFirstAsked; channel <= kLastAsked; ++channel) {
    const ModuleChannel mc = ConsoleChannel::selectedModuleChannel(channel);
    unsigned short kind = 9, index = 9;
    server->resolveSerialChannelNumber(channel, kind, index);
    EXPECT_EQ(kind, mc.module == ChannelModule::kNone ? 0 : mc.module) << channel;
    EXPECT_EQ(index, mc.channel) << channel;
    char text[kPatchNameSize];
    charSelectedChannel(text, channel);
    EXPECT_EQ(std::string(text), patchName(mc).toStdString()) << channel;
  }
}

TEST_F(ChannelModules, TheLibraryOperatorsTargetTheSelectedChannelsModule)
{
  TestRows rows;
  CLibOperatorIntGen channels(&rows, kLibChannel);
  channels.assignServer(server.get());
  for (int channel = 0; channel <= ConsoleChannel::kLastSelectable; ++channel) {
    server->setIndParam(Elem::kBackupKeySelect, Param::kBackupKeySelect::kKeySelectSelCh, 0, channel,
                        TServerValues::dirtyAllFlags(), kPostNone);
    ASSERT_EQ(server->getIndParam(Elem::kBackupKeySelect, Param::kBackupKeySelect::kKeySelectSelCh, 0), channel);
    const ModuleChannel mc = ConsoleChannel::selectedModuleChannel(channel);
    const CLibOperatorBasic::TTargetModule tm = channels.targetModule();
    EXPECT_EQ(tm.module, mc.module == ChannelModule::kNone ? 0 : mc.module) << channel;
    EXPECT_EQ(tm.target, mc.channel) << channel;
  }
}
