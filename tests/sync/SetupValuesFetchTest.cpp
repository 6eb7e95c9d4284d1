// Every value the Tovra Setup sets comes back from a device -> computer synchronisation as it was
// set: the device's setup memory, program change table and current scene are dumped from its
// values, so a value the editor sent is in the dump the editor fetches.
#include "SyncFixtures.h"

#include "KernelLayer/values/ServerValues.h"
#include "SimulatorPowerOnImage.h"
#include "SimulatorValueImage.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

HRESULT fetchEverything(SimulatorFixture& f)
{
  HRESULT result = -1;
  std::thread job([&] { result = f.server->syncPcWithConsole(true, nullptr, nullptr); });
  job.join();
  return result;
}

struct SetupValue {
  const char* name;
  int element;
  int param;
  long value;
};

// The Tovra Setup's values, each of its settings.
const SetupValue kTovraSetup[] = {
    {"INPUT MODE stereo", Elem::kBackupEffectKnobLine, Param::kBackupEffectKnobLine::kEffectKnobLine, 1},
    {"INPUT MODE mono", Elem::kBackupEffectKnobLine, Param::kBackupEffectKnobLine::kEffectKnobLine, 0},
    {"INPUT SOURCE digital", Elem::kSetupDIOParam, Param::kSetupDIOParam::kDIOSL6SRC78Bt, 1},
    {"INPUT SOURCE analog", Elem::kSetupDIOParam, Param::kSetupDIOParam::kDIOSL6SRC78Bt, 0},
};

TEST(SetupValuesFetch, EveryTovraSetupValueComesBackAsSet)
{
  for (const SetupValue& c : kTovraSetup) {
    SCOPED_TRACE(c.name);
    SimulatorFixture f;
    const TovraSimulator::Address at = TovraSimulator::wireAddress(quint32(c.element), c.param, 0);
    const long other = c.value == 0 ? 1 : 0;
    // The setting starts elsewhere at both ends.
    f.simulator.setValue(at, qint32(other));
    f.server->setIndParam(c.element, c.param, 0, other, TServerValues::dirtyAllWOkarvFlags(), EPostAction::kPostNone);
    // Set as the dialog's OK sets it: to the device.
    f.server->setIndParam(c.element, c.param, 0, c.value, TServerValues::dirtyAllFlags(), EPostAction::kPostToDevice);
    ASSERT_TRUE(pumpUntil([&] { return f.simulator.value(at) == c.value; })) << "the device never got it";
    // The editor's model loses it, the device keeps it; the fetch brings the device's back.
    f.server->setIndParam(c.element, c.param, 0, other, TServerValues::dirtyAllWOkarvFlags(), EPostAction::kPostNone);
    ASSERT_EQ(f.server->getIndParam(c.element, c.param, 0), other);
    ASSERT_EQ(f.simulator.value(at), c.value);
    ASSERT_EQ(fetchEverything(f), S_OK);
    EXPECT_EQ(f.server->getIndParam(c.element, c.param, 0), c.value);
  }
}

// Every value of the setup memory, the program change table and the scene memory's current scene
// that the device holds goes into the dump it makes, where the editor's layout of the record reads
// it.
TEST(SetupValuesFetch, TheSetupImagesAreMadeOfTheDevicesValues)
{
  SimulatorFixture f;
  // Every field at once, each given a value of its own that differs from the one held and fits it
  // (the scene alone has thousands: one dump of each record says where every one of them went).
  struct Changed {
    const SimulatorPowerOnImage::Field* field;
    qint32 before;
    qint32 value;
  };
  QList<Changed> changes;
  for (int i = 0; i < SimulatorPowerOnImage::kFieldCount; ++i) {
    const SimulatorPowerOnImage::Field& field = SimulatorPowerOnImage::kFields[i];
    if (field.letter == 0)
      continue;
    const TovraSimulator::Address at{field.base, field.element, field.param, field.channel};
    const qint32 before = f.simulator.value(at);
    qint32 value = field.width == 0 ? (before == 0 ? 1 : 0) : 1 + i % 97;
    if (field.width != 0 && value == before)
      ++value;
    changes.append({&field, before, value});
  }
  for (const Changed& c : changes)
    f.simulator.setValue({c.field->base, c.field->element, c.field->param, c.field->channel}, c.value);
  const int fields = int(changes.size());
  QHash<char, QByteArray> records;
  for (const Changed& c : changes) {
    const SimulatorPowerOnImage::Field& field = *c.field;
    // The scene's image is compressed: its fields lie in the record it expands to.
    if (!records.contains(field.letter))
      records.insert(field.letter,
                     SimulatorValueImage::recordOf(field.letter, f.simulator.bulkImage(field.letter, field.index)));
    const QByteArray& image = records[field.letter];
    ASSERT_GT(image.size(), qsizetype(field.offset)) << field.letter;
    const quint8 byte = quint8(image[qsizetype(field.offset)]);
    const quint8 last = quint8(image[qsizetype(field.offset + (field.width == 0 ? 0 : field.width - 1))]);
    if (field.width == 0)
      EXPECT_EQ((byte >> field.bit) & 1, c.value) << field.letter << " field at " << field.offset;
    else
      EXPECT_EQ(last, quint8(c.value)) << field.letter << " field at " << field.offset;
  }
  for (const Changed& c : changes)
    f.simulator.setValue({c.field->base, c.field->element, c.field->param, c.field->channel}, c.before);
  EXPECT_GT(fields, 0);
  // A dump of the editor's record sets the device's values, and the device's dump is the editor's.
  for (const char letter : {'S', 'P', SimulatorPowerOnImage::kSceneLetter}) {
    SCOPED_TRACE(letter);
    const QByteArray editor = f.editorImage(quint8(letter), 256);
    ASSERT_FALSE(editor.isEmpty());
    EXPECT_EQ(f.simulator.bulkImage(letter, 256).toHex().toStdString(), editor.toHex().toStdString());
  }
}

}  // namespace
