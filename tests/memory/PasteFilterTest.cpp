// The global-paste filter and the paste-selection check on a model whose paste selection elements
// have channels (the device model keeps them without): classes, channels, the mode rows and the
// stereo selection at channel / 2.

#include "SyntheticModel.h"

#include "memAPI2/CElement.h"
#include "memAPI2/scene/mem_SceneRecallSafe.h"

#include <gtest/gtest.h>

namespace {

struct PasteModel {
  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> root;
  PasteModel()
  {
    const quint16 u8 = m.addParam(kParamU8, 0, 255, 0);
    const quint16 fader = m.addParam(kParamU16, 0, 1023, 0);
    m.setElement(22, 0x0400003C, 40, 1, 1, {u8});  // kInputPhase
    m.setElement(27, 0x0C00003F, 40, 2, 2, {fader});  // kInputFader
    m.setElement(31, 0x0400003C, 40, 16, 1, {u8});  // kInputEQ
    m.setElement(78, 0x0C00003F, 2, 2, 2, {fader});  // kStereoFader
    m.setElement(350, 0x0400003C, 40, 1, 1, {u8});  // kGlobalPasteIn
    m.setElement(354, 0x0400003C, 1, 1, 1, {u8});  // kGlobalPasteStereo
    m.setElement(364, 0x0400003C, 1, 4, 1, {u8});  // kGlobalPasteEnable
    root = std::make_unique<SyntheticRoot>(m);
  }
  CElement** all() const { return root->elements(); }
  void set(quint32 e, quint32 p, quint32 c, qint32 v) { (*root)[e]->SetIndParamCore(c, p, v); }
  quint8 pastes(quint32 e, quint32 p, quint32 c) { return mem_GlobalPasteFilter(all(), e, p, c, 0, 4095); }
};

}  // namespace

TEST(GlobalPasteFilter, ClassesChannelsAndMode)
{
  PasteModel f;
  EXPECT_EQ(mem_CheckPasteSettingValidity(f.all()), 0);
  f.set(350, 0, 3, 1);  // input channel 3 chosen, no class yet
  EXPECT_EQ(mem_CheckPasteSettingValidity(f.all()), 0);
  f.set(364, 1, 0, 1 << 3);  // class 4 (EQ)
  EXPECT_EQ(mem_CheckPasteSettingValidity(f.all()), 1);
  struct Case {
    quint32 element, param, channel;
    quint8 expected;
  };
  const Case cases[] = {
      {31, 5, 3, 1},  // EQ of the chosen channel
      {31, 5, 4, 0},  // another channel
      {27, 0, 3, 0},  // another class
      {22, 0, 3, 0},  // a mode row without the mode
      {30, 2, 3, 0},  // a parameter without row
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.pastes(c.element, c.param, c.channel), c.expected) << c.element << " " << c.channel;
  f.set(364, 0, 0, 1);  // the mode takes every 0x20 row
  EXPECT_EQ(f.pastes(22, 0, 3), 1);
  EXPECT_EQ(f.pastes(27, 0, 3), 1);
  // The stereo selection is read at channel / 2.
  f.set(364, 0, 0, 0);
  f.set(364, 1, 0, 1);  // class 1 (fader)
  EXPECT_EQ(f.pastes(78, 0, 1), 0);
  f.set(354, 0, 0, 1);
  EXPECT_EQ(f.pastes(78, 0, 0), 1);
  EXPECT_EQ(f.pastes(78, 0, 1), 1);
}
