// The scene memory's current scene through the device: a value of the scene set in the editor alone
// goes to the device with a synchronisation of the scene ("PC -> Tovra4000"; a whole one leaves the
// scene memory out) and becomes the device's value; the editor's copy changed afterwards,
// "Tovra4000 -> PC" brings the device's back, from the scene the device makes of its values
// (compressed as it stores a scene); and a value changed at the device after the send is in the
// scene it dumps, which no dump of an image as it was last written could hold. (The words of an
// effect program, which the editor sends at once, are the simulator's own test:
// SimulatorSceneImageTest.)
#include "LibraryListOnline.h"

#include "SimulatorPowerOnImage.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One value of the scene: the value it is set to in the editor (from the one the editor holds),
// the value the editor's copy is changed to afterwards, and the one the device is given then (both
// from the value set).
struct SceneValue {
  const char* what;
  quint32 element;
  int param;
  int channel;
  std::function<long(long held)> sent;
  std::function<long(long sent)> changed;
  std::function<long(long sent)> atDevice;
};

class SceneRig : public LibraryListOnline {
public:
  SceneRig() : LibraryListOnline(1) {}
  // The value in the editor alone: nothing goes to the device.
  void setInEditor(const SceneValue& v, long value)
  {
    server->setIndParam(v.element, v.param, v.channel, value, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  }
  TovraSimulator::Address at(const SceneValue& v) const
  {
    return TovraSimulator::wireAddress(v.element, v.param, v.channel);
  }
  long deviceValue(const SceneValue& v) const { return host.device().value(at(v)); }
  // The synchronisation of the scene memory's current scene alone, either way.
  bool scene(bool send)
  {
    auto* selection = new TMemAPIBasic::LibrarySelection;
    (*selection)[QChar(QLatin1Char(SimulatorPowerOnImage::kSceneLetter))][256] = true;
    return job(send, selection);
  }
};

}  // namespace

TEST(SceneMemoryRoundTrip, AValueOfTheSceneSetInTheEditorIsReadBackFromTheDeviceAsTheDeviceHoldsIt)
{
  const int unit = 1;
  const SceneValue values[] = {
      {"an input channel's fader", Elem::kInputFader, Param::kInputFader::kFader, 5, [](long) { return 611L; },
       [](long) { return 12L; }, [](long) { return 900L; }},
      {"an input channel switched over", Elem::kInputChannelOn, Param::kInputChannelOn::kChannelOn, 12,
       [](long held) { return 1 - held; }, [](long sent) { return 1 - sent; }, [](long sent) { return 1 - sent; }},
      {"an input channel panned left", Elem::kInputChannelPan, Param::kInputChannelPan::kChannelPan, 3,
       [](long) { return -20L; }, [](long) { return 7L; }, [](long) { return -33L; }},
      {"an input channel's attenuator", Elem::kInputAttenuator, Param::kInputAttenuator::kAtt, 0,
       [](long) { return -96L; }, [](long) { return 0L; }, [](long) { return -48L; }},
      {"a letter of the scene's title", Elem::kSceneTitle, 2, 0, [](long) { return long('Q'); },
       [](long) { return long('A'); }, [](long) { return long('Z'); }},
      {"a title letter of an effect unit's program", Elem::kEffect, Param::kEffect::kEffectTitle1 + 3, unit,
       [](long) { return long('K'); }, [](long) { return long('L'); }, [](long) { return long('M'); }},
  };
  SceneRig rig;
  ASSERT_TRUE(rig.ready());
  TMemAPI& server = *rig.server;
  for (const SceneValue& v : values) {
    SCOPED_TRACE(v.what);
    const long sent = v.sent(server.getIndParam(v.element, v.param, v.channel));
    rig.setInEditor(v, sent);
    ASSERT_EQ(server.getIndParam(v.element, v.param, v.channel), sent);
    // The device holds another value before the send.
    rig.host.device().setValue(rig.at(v), qint32(v.changed(sent)));
    ASSERT_NE(rig.deviceValue(v), sent);
    // "PC -> Tovra4000": the scene the editor holds becomes the device's values.
    ASSERT_TRUE(rig.scene(true));
    EXPECT_EQ(rig.deviceValue(v), sent);
    // The editor's copy changed alone; "Tovra4000 -> PC" brings back the device's.
    rig.setInEditor(v, v.changed(sent));
    ASSERT_EQ(server.getIndParam(v.element, v.param, v.channel), v.changed(sent));
    ASSERT_TRUE(rig.scene(false));
    EXPECT_EQ(server.getIndParam(v.element, v.param, v.channel), sent);
    // A value the device takes after the send is in the scene it dumps.
    const long atDevice = v.atDevice(sent);
    rig.host.device().setValue(rig.at(v), qint32(atDevice));
    ASSERT_TRUE(rig.scene(false));
    EXPECT_EQ(server.getIndParam(v.element, v.param, v.channel), atDevice);
  }
}
