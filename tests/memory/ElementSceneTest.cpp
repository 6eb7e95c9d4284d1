/*
 * Checks the parts of an element that deal with scenes: the edited flag, the alternative scene
 * image, offsets within the images, the play buffer, edit flags and pair callbacks. Ordinary scene
 * writes go through the element into the scene image and set a flag in element 265, which the
 * tests read through sceneEdited(). The play buffer is a second copy of the values, brought in
 * line with the scene only when a sync call asks for it. The flag words given in SetUp decide
 * which elements take part in each mechanism.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ElementScene : public ::testing::Test {
protected:
  void SetUp() override
  {
    const quint16 title = m.addParam(kParamS8, 32, 122, 32);
    const quint16 on = m.addParam(kParamBit, 0, 1, 1);
    const quint16 fader = m.addParam(kParamU16, 0, 1023, 0);
    const quint16 flag = m.addParam(kParamBit, 0, 1, 0);
    m.setElement(0, 0x28, 1, 16, 1, {title});
    // Compared with element 95 below, the two high flag bits go with having a play buffer and edit
    // flags.
    m.setElement(25, 0x0C00003F, 40, 1, 1, {on});
    m.setElement(27, 0x0C00003F, 40, 2, 2, {fader});
    m.setElement(95, 0x3D, 40, 1, 1, {on});  // no play buffer, no edit flags
    m.setElement(128, 0x7D, 46, 1, 1, {flag});
    m.setElement(265, 0x0400007C, 1, 6, 6,
                 {m.addParam(kParamU8, 0, 100, 0), m.addParam(kParamU8, 0, 100, 0), flag, flag, flag, flag});
    model = std::make_unique<SyntheticRoot>(m);
  }
  CElement* el(quint32 n) { return (*model)[n]; }
  // Parameter 2 of element 265 turns 1 when a scene value is changed.
  qint32 sceneEdited() { return el(265)->GetIndParam(0, 2); }

  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> model;
};

}  // namespace

TEST_F(ElementScene, SceneWriteSetsTheEditedFlagOnceAndMarksItOnce)
{
  EXPECT_EQ(sceneEdited(), 0);
  // The mask here is 0, yet the edited flag gets its own marks: they do not depend on the mask of
  // the write that caused them.
  EXPECT_EQ(el(27)->SetIndParam(0, 0, 10, 0), 0);
  EXPECT_EQ(sceneEdited(), 1);
  // Marked with every set but 2, 5 and 6: of this element's sets 2-6, sets 3 and 4.
  EXPECT_EQ(el(265)->GetIndParamDirty(0, 2, 8, 1), 1);
  EXPECT_EQ(el(265)->GetIndParamDirty(0, 2, 16, 0), 1);
  EXPECT_EQ(el(265)->GetIndParamDirty(0, 2, 4, 0), 0);
  EXPECT_EQ(el(265)->GetIndParamDirty(0, 2, 32, 0), 0);
  EXPECT_EQ(el(265)->GetIndParamDirty(0, 2, 64, 0), 0);
  EXPECT_EQ(el(27)->SetIndParam(0, 0, 11, 0), 0);
  EXPECT_EQ(el(265)->GetIndParamDirty(0, 2, 8, 0), 0);  // already edited: not marked again
}

TEST_F(ElementScene, TitleWritesAndTheEditFlagMaskLeaveTheSceneUnedited)
{
  EXPECT_EQ(el(0)->SetIndParam(0, 3, 65, 0), 0);
  EXPECT_EQ(sceneEdited(), 0);
  // While this mask is 1, a scene write stores its value without setting the edited flag. It has
  // to go back to 0 for the checks that follow.
  el(27)->SetEditFlagMask(1);
  EXPECT_EQ(el(27)->SetIndParam(0, 0, 10, 0), 0);
  EXPECT_EQ(sceneEdited(), 0);
  el(27)->SetEditFlagMask(0);
  EXPECT_EQ(el(128)->SetIndParam(1, 0, 1, 0), 0);  // not a scene element
  EXPECT_EQ(sceneEdited(), 0);
  // A refused scene write marks nothing.
  EXPECT_EQ(el(27)->SetIndParam(1, 0, 0, 0), -4);
  EXPECT_EQ(sceneEdited(), 0);
  // A store without comparison marks the scene even when the value stays.
  EXPECT_EQ(el(27)->SetIndParamCore(1, 0, 0), 0);
  EXPECT_EQ(sceneEdited(), 1);
}

TEST_F(ElementScene, IgnoredEditFlagParameters)
{
  // The limits run in different directions: element 85 ignores parameter 16 but not 15, while
  // element 87 ignores 15 but not 16. Most pairs test both sides of such a limit.
  const struct {
    quint32 element, param;
    bool ignored;
    // clang-format off
    } cases[] = {
        {0, 5, true},   {103, 0, true}, {104, 0, true}, {20, 24, true},  {20, 23, false}, {37, 24, true},
        {21, 16, true}, {50, 16, true}, {63, 16, true}, {73, 16, true},  {85, 16, true},  {85, 15, false},
        {86, 3, true},  {86, 4, false}, {87, 15, true}, {87, 16, false}, {89, 0, true},   {89, 1, false},
        {90, 72, true}, {90, 71, false}, {27, 0, false}, {37, 16, false},
    };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(CElement::IgnoreEditFlag(c.element, c.param), c.ignored) << c.element << "/" << c.param;
}

TEST_F(ElementScene, AlternativeSceneModeMovesSceneValuesAndLocksTheRest)
{
  el(27)->SetIndParam(4, 1, 100, 0);
  // The caller supplies the alternative image. It must be as large as region 0 and stay alive
  // until the mode is left.
  std::vector<quint8> alt(model->root->GetRegionSize(0), 0);
  model->root->SetElmSceneAltAddress(alt.data());
  EXPECT_EQ(model->root->IsAlternativeSceneMode(), 1);
  // The offset is the distance from the normal scene image to the buffer; it returns to 0 when the
  // mode ends.
  EXPECT_EQ(model->root->GetElmSceneAltAddressOffset(), alt.data() - model->root->GetElmSceneBaseAddress());
  EXPECT_EQ(el(27)->IsReadOnly(), 0);
  EXPECT_EQ(el(128)->IsReadOnly(), 1);
  // Scene reads now come from the zeroed buffer, so the 100 written before is hidden but not lost.
  EXPECT_EQ(el(27)->GetIndParam(4, 1), 0);
  EXPECT_EQ(el(27)->SetIndParam(4, 1, 200, 0), 0);
  // Elements outside the scene are locked in this mode. Direct and linked writes both return -5,
  // and nothing is marked.
  EXPECT_EQ(el(128)->SetIndParam(0, 0, 1, 0), -5);
  EXPECT_EQ(el(0)->SetRelatedParam(128, 0, 0, 1, 4095), -5);
  EXPECT_EQ(el(128)->GetElementDirty(4095), 0);
  quint32 offset = 0, size = 0, bit = 0;
  // Offsets count from the start of the image, so the same one can be used in the alternative
  // buffer.
  ASSERT_EQ(el(27)->GetIndSceneParamAddessOffset(4, 1, &offset, &size, &bit), 0);
  EXPECT_EQ(alt[offset], 0);
  EXPECT_EQ(alt[offset + 1], 200);
  // Leaves the mode before the local buffer is destroyed, since the model outlives it.
  model->root->ResetElmSceneAltAddress();
  EXPECT_EQ(model->root->IsAlternativeSceneMode(), 0);
  EXPECT_EQ(model->root->GetElmSceneAltAddressOffset(), 0);
  EXPECT_EQ(el(27)->GetIndParam(4, 1), 100);
}

TEST_F(ElementScene, SceneAndPlayBufferOffsetsFollowTheAllocationOrder)
{
  // Element 0 takes bytes 0-15, element 25 (40 bits) bytes 16-20, element 27's u16 arrays start
  // at the next even offset.
  quint32 offset = 1, size = 1, bit = 1;
  ASSERT_EQ(el(25)->GetIndSceneParamAddessOffset(13, 0, &offset, &size, &bit), 0);
  // Channel 13 is in byte 13 / 8 = 1 of the array at 16, at bit 13 mod 8 = 5.
  EXPECT_EQ(offset, 17u);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(bit, 5u);
  ASSERT_EQ(el(27)->GetIndSceneParamAddessOffset(3, 0, &offset, &size, &bit), 0);
  // Byte 21 is the first free one but is odd, so the array starts at 22; channel 3 is 3 x 2 bytes
  // further on.
  EXPECT_EQ(offset, 22u + 6u);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(bit, 0u);
  ASSERT_EQ(el(27)->GetIndSceneParamAddessOffset(0, 1, &offset, &size, &bit), 0);
  // Parameter 1 follows all 40 channels of parameter 0, which take 80 bytes. Two such arrays make
  // the total of 160.
  EXPECT_EQ(offset, 22u + 80u);
  EXPECT_EQ(el(27)->GetAllocatedBytesTotal(), 160u);
  EXPECT_EQ(el(128)->GetIndSceneParamAddessOffset(0, 0, &offset, &size, &bit), -1);
  EXPECT_EQ(offset + size + bit, 0u);
  EXPECT_EQ(el(27)->GetIndSceneParamAddessOffset(40, 0, &offset, &size, &bit), -1);

  // Play buffers: element 25 first (5 bytes), then element 27 aligned to 2.
  ASSERT_EQ(el(27)->GetIndPlayBufferAddessOffset(1, 0, &offset, &size, &bit), 0);
  // The bits end at byte 4, so the 2-byte values start at 6, and channel 1 is 2 bytes on.
  EXPECT_EQ(offset, 6u + 2u);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(el(95)->GetIndPlayBufferAddessOffset(0, 0, &offset, &size, &bit), -1);
}

TEST_F(ElementScene, PlayBuffer)
{
  CElement* fader = el(27);
  // The play buffer starts at 0 here, so writing 0 is refused as equal.
  EXPECT_EQ(fader->SetIndPlayBuffer(2, 0, 0), -4);  // the current play-buffer value
  EXPECT_EQ(fader->SetIndPlayBuffer(2, 0, 5000), 0);
  // Play-buffer writes are clamped like scene writes: 5000 becomes 1023, and repeating the call is
  // refused.
  EXPECT_EQ(fader->GetIndPlayBuffer(2, 0), 1023);
  EXPECT_EQ(fader->SetIndPlayBuffer(2, 0, 5000), -4);
  EXPECT_EQ(fader->SetIndPlayBuffer(40, 0, 1), -1);
  EXPECT_EQ(fader->GetIndParam(2, 0), 0);  // the scene image is not touched
  EXPECT_EQ(el(95)->SetIndPlayBuffer(0, 0, 1), -1);
  EXPECT_EQ(el(95)->GetIndPlayBuffer(0, 0), 0);

  fader->SetIndParam(7, 1, 321, 0);
  fader->SetIndParam(8, 0, 123, 0);
  EXPECT_EQ(fader->SyncPlayBufferWithScene(), 0);
  EXPECT_EQ(fader->GetIndPlayBuffer(7, 1), 321);
  // The sync overwrites the whole play buffer: the 1023 set above gives way to the scene's 0.
  EXPECT_EQ(fader->GetIndPlayBuffer(2, 0), 0);
  fader->SetIndParam(9, 0, 55, 0);
  // With a channel given, the sync is limited to that channel and checks its range.
  EXPECT_EQ(fader->SyncPlayBufferWithScene(9), 0);
  EXPECT_EQ(fader->GetIndPlayBuffer(9, 0), 55);
  EXPECT_EQ(fader->SyncPlayBufferWithScene(40), -1);
  // Element 95 has no play buffer, so both forms of the sync return -1.
  EXPECT_EQ(el(95)->SyncPlayBufferWithScene(), -1);
  EXPECT_EQ(el(95)->SyncPlayBufferWithScene(0), -1);

  CElement* on = el(25);
  on->SetIndParam(3, 0, 1, 0);
  on->SyncPlayBufferWithScene();
  EXPECT_EQ(on->GetIndPlayBuffer(3, 0), 1);
  EXPECT_EQ(on->SetIndPlayBuffer(3, 0, 7), -4);  // clamped to 1, which is there already
}

TEST_F(ElementScene, EditFlags)
{
  CElement* fader = el(27);
  EXPECT_EQ(fader->GetIndEditFlag(5, 1), 0);
  EXPECT_EQ(fader->SetIndEditFlag(5, 1, 1), 0);
  EXPECT_EQ(fader->GetIndEditFlag(5, 1), 1);
  // There is one flag for each channel and parameter, so neighbours in both directions stay clear.
  EXPECT_EQ(fader->GetIndEditFlag(5, 0), 0);
  EXPECT_EQ(fader->GetIndEditFlag(6, 1), 0);
  // No automix runs in this program: an edit flag does not lock the value.
  EXPECT_EQ(fader->IsLockedByAutomix(5, 1), 0);
  EXPECT_EQ(fader->SetIndParam(5, 1, 9, 0), 0);
  EXPECT_EQ(fader->SetIndEditFlag(5, 1, 0), 0);
  EXPECT_EQ(fader->GetIndEditFlag(5, 1), 0);
  // A bad index reads as 1, the opposite of a clear flag, while setting it returns -1.
  EXPECT_EQ(fader->GetIndEditFlag(40, 0), 1);
  EXPECT_EQ(fader->SetIndEditFlag(40, 0, 1), -1);
  // An element without edit flags accepts the call with 0 but keeps nothing, so the flag still
  // reads 0.
  EXPECT_EQ(el(95)->SetIndEditFlag(0, 0, 1), 0);
  EXPECT_EQ(el(95)->GetIndEditFlag(0, 0), 0);
  // Element 95 has a single parameter, so parameter 1 is a bad index and reads 1 as above.
  EXPECT_EQ(el(95)->GetIndEditFlag(0, 1), 1);
}

TEST_F(ElementScene, PairCallbacksRunWhileElementCallbacksAreEnabled)
{
  // The callback captures nothing, so it can reach only static variables.
  static int calls;
  static quint16 last;
  // Statics outlive a run of the test, so the count is cleared in case the test is repeated in one
  // process.
  calls = 0;
  PairCallbackProc proc = [](quint16 n) {
    ++calls;
    last = n;
  };
  el(27)->SetBusPairCallbackProc(proc);
  // Installed through element 27 but found through the root: the callback is not tied to one
  // element.
  EXPECT_EQ(model->root->GetBusPairCallbackProc(), proc);
  el(27)->BusPairCallback(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last, 3);
  el(27)->ChPairCallback(4);  // none installed
  // Turning callbacks off leaves the bus callback installed but stops it from running, so the
  // count stays at 1.
  el(27)->SetCallbackEnable(0);
  el(27)->BusPairCallback(5);
  EXPECT_EQ(calls, 1);
}
