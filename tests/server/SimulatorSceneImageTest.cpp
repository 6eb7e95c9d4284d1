// The simulator's scene memory: its current scene is made from the device's values when it is asked
// for, compressed as the device stores a scene, each value where the scene record's layout puts it
// (an effect word as the model keeps it, in its 14 bits); a scene from the editor gives its values
// to the device (an effect word with its sign again), and one the device cannot read is dumped back
// as it came. The scene comes back from the memory the host keeps, also from one an earlier version
// kept as it came.
#include "SimulatorSceneImage.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "SimulatorMemoryFile.h"
#include "SimulatorPowerOnImage.h"
#include "SimulatorValueImage.h"
#include "TovraSimulator.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/fx_types.h"
#include "support/EffectTypeNumbers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kCurrentScene = 256;
const char kScene = SimulatorPowerOnImage::kSceneLetter;

// Where the scene record holds the value of an address.
std::optional<SimulatorPowerOnImage::Field> sceneField(const TovraSimulator::Address& at)
{
  for (int i = 0; i < SimulatorPowerOnImage::kFieldCount; ++i) {
    const SimulatorPowerOnImage::Field& f = SimulatorPowerOnImage::kFields[i];
    if (f.letter == kScene && f.base == at.base && f.element == at.element && f.param == at.value &&
        f.channel == at.channel)
      return f;
  }
  return std::nullopt;
}

// The value the record holds in the field, as its bytes read.
qint32 recordValue(const QByteArray& record, const SimulatorPowerOnImage::Field& f)
{
  const auto at = [&](quint32 i) { return quint32(quint8(record.at(qsizetype(f.offset + i)))); };
  switch (f.width) {
  case 0:
    return qint32((at(0) >> f.bit) & 1);
  case 1:
    return f.isSigned ? qint32(qint8(at(0))) : qint32(at(0));
  case 2:
    return f.isSigned ? qint32(qint16(quint16((at(0) << 8) | at(1)))) : qint32((at(0) << 8) | at(1));
  default:
    return qint32((at(0) << 24) | (at(1) << 16) | (at(2) << 8) | at(3));
  }
}

// The signed word of the vintage equaliser: band 1's gain.
constexpr int kSignedWord = 2;
constexpr int kEqUnit = 1;

TovraSimulator::Address effectWord(int word, int unit)
{
  return TovraSimulator::effectAddress(TovraSimulator::kFirstWord + word, unit);
}

// A unit holding the vintage equaliser, as a recall would leave it.
void holdVintageEq(TovraSimulator& device)
{
  device.setValue(TovraSimulator::effectAddress(TovraSimulator::kEffectType, kEqUnit), FxType::kVintageEq);
}

}  // namespace

TEST(SimulatorSceneImage, TheCurrentSceneIsMadeFromTheValuesAndGivesThemBack)
{
  ASSERT_TRUE(FxTables::carriesSign(FxType::kVintageEq, kSignedWord));
  const struct {
    const char* what;
    TovraSimulator::Address at;
    qint32 value;  // as the device holds it
    qint32 inRecord;  // as the scene record holds it
  } cases[] = {
      {"an input channel's fader", TovraSimulator::wireAddress(Elem::kInputFader, Param::kInputFader::kFader, 5), 611,
       611},
      {"an input channel panned left",
       TovraSimulator::wireAddress(Elem::kInputChannelPan, Param::kInputChannelPan::kChannelPan, 3), -20, -20},
      {"an input channel's attenuator",
       TovraSimulator::wireAddress(Elem::kInputAttenuator, Param::kInputAttenuator::kAtt, 0), -96, -96},
      {"an input channel switched off",
       TovraSimulator::wireAddress(Elem::kInputChannelOn, Param::kInputChannelOn::kChannelOn, 12), 0, 0},
      {"a letter of the scene's title", TovraSimulator::wireAddress(Elem::kSceneTitle, 2, 0), 'Q', 'Q'},
      {"a word of an effect program", effectWord(4, 2), 37, 37},
      {"a word below 0 of an effect program", effectWord(kSignedWord, kEqUnit), -7, -7 & kFxWordMask},
  };
  TovraSimulator device;
  holdVintageEq(device);
  for (const auto& c : cases)
    device.setValue(c.at, c.value);
  const QByteArray image = device.bulkImage(kScene, kCurrentScene);
  const QByteArray record = SimulatorSceneImage::expand(image);
  ASSERT_FALSE(record.isEmpty()) << "the dump is a scene image, its checksum right";
  EXPECT_EQ(SimulatorSceneImage::compress(record), image) << "compressed as the device compresses it";
  EXPECT_LT(image.size(), record.size());

  // The editor's dump of the scene gives a device every value of it, the unit's type with the words
  // (which it reads by that type).
  TovraSimulator other;
  other.setBulkImage(kScene, kCurrentScene, image);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<SimulatorPowerOnImage::Field> f = sceneField(c.at);
    ASSERT_TRUE(f.has_value()) << "the scene holds it";
    EXPECT_EQ(recordValue(record, *f), c.inRecord);
    EXPECT_EQ(other.value(c.at), c.value);
  }
  EXPECT_EQ(other.bulkImage(kScene, kCurrentScene), image) << "and dumps it back as it was sent";
  // A value changed at the device afterwards is in its next dump.
  other.setValue(cases[0].at, 17);
  const QByteArray next = SimulatorSceneImage::expand(other.bulkImage(kScene, kCurrentScene));
  EXPECT_EQ(recordValue(next, *sceneField(cases[0].at)), 17);
}

TEST(SimulatorSceneImage, ASceneTheDeviceCannotReadIsDumpedAsItCameAndChangesNoValue)
{
  const TovraSimulator::Address fader = TovraSimulator::wireAddress(Elem::kInputFader, Param::kInputFader::kFader, 5);
  TovraSimulator made;
  made.setValue(fader, 611);
  const QByteArray whole = made.bulkImage(kScene, kCurrentScene);
  QByteArray wrongSum = whole;
  wrongSum[30] = char(wrongSum[30] ^ 0x01);
  QByteArray otherVersion = SimulatorSceneImage::expand(whole);
  otherVersion[17] = char(otherVersion[17] + 1);
  const struct {
    const char* what;
    QByteArray image;
  } cases[] = {
      {"its checksum wrong", wrongSum},
      {"cut short", whole.left(whole.size() / 2)},
      {"of another version", SimulatorSceneImage::compress(otherVersion)},
      {"a record not compressed", SimulatorSceneImage::expand(whole)},
      {"no scene at all", QByteArray("a scene image as it came")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TovraSimulator device;
    const qint32 before = device.value(fader);
    device.setBulkImage(kScene, kCurrentScene, c.image);
    EXPECT_EQ(device.bulkImage(kScene, kCurrentScene), c.image);
    EXPECT_EQ(device.value(fader), before);
  }
}

TEST(SimulatorSceneImage, TheSceneComesBackFromTheMemoryTheHostKeeps)
{
  const TovraSimulator::Address fader = TovraSimulator::wireAddress(Elem::kInputFader, Param::kInputFader::kFader, 5);
  TovraSimulator before;
  before.setValue(fader, 611);
  const QByteArray image = before.bulkImage(kScene, kCurrentScene);
  SimulatorMemoryFile::Memory kept;
  ASSERT_EQ(SimulatorMemoryFile::decode(SimulatorMemoryFile::encode(before.memory()), kept), SimulatorMemoryFile::kOk);
  TovraSimulator after;
  after.restore(kept);
  EXPECT_EQ(after.bulkImage(kScene, kCurrentScene), image);

  // A memory an earlier version kept holds the scene as it came: the scene is made of the values.
  SimulatorMemoryFile::Memory earlier = kept;
  for (SimulatorMemoryFile::Image& i : earlier.images)
    if (i.letter == kScene && i.index == kCurrentScene)
      i.kind = SimulatorMemoryFile::Image::Kept;
  TovraSimulator fromEarlier;
  fromEarlier.restore(earlier);
  fromEarlier.setValue(fader, 612);
  const QByteArray record = SimulatorSceneImage::expand(fromEarlier.bulkImage(kScene, kCurrentScene));
  EXPECT_EQ(recordValue(record, *sceneField(fader)), 612);
}
