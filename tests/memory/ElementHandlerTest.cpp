/*
 * Checks the handlers that an element runs between accepting a new value and storing it. A write
 * is clamped and compared first; then the handler receives pointers to the element, channel,
 * parameter and value, and may refuse the write by returning 0 or change its target before
 * returning 1. The test handlers are plain functions, so they share gLog: tests put redirect
 * settings in, handlers put what they saw in, and SetUp resets it before each test. Linked writes
 * made with SetRelatedParam skip clamping and handlers.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"

#include <gtest/gtest.h>

namespace {

// What the handlers under test saw and what they do; reset by the fixture.
struct HandlerLog {
  int calls = 0;
  quint32 element = 0, channel = 0, param = 0, mask = 0;
  qint32 value = 0;
  // The model's related dirty mask as read during the handler call, and again below after a nested
  // write has finished.
  quint32 relatedInside = 0;
  quint32 relatedAfterNested = 0;
  // Starts at 99, which none of the writes here returns, so a nested write that never ran is
  // noticed.
  qint16 nestedResult = 99;
  // Redirect target (kNoRedirect keeps a field as it is).
  quint32 toElement, toChannel, toParam;
  bool changeValue = false;
  qint32 toValue = 0;
};
constexpr quint32 kNoRedirect = 0xFFFFFFFFu;
HandlerLog gLog;

// Copies what the handler was given. It must run before a handler changes anything through the
// pointers, or the log would show the new target and not the requested one.
void record(ElementParams* p, quint32 mask, CElement** elements)
{
  ++gLog.calls;
  gLog.element = *p->element;
  gLog.channel = *p->channel;
  gLog.param = *p->param;
  gLog.value = *p->value;
  gLog.mask = mask;
  gLog.relatedInside = elements[0]->GetRelatedDIrtyFlag();
}

// Returning 0 stops the write. The caller then gets -4, the same result as for a value that has
// not changed.
quint8 refusingHandler(void** elements, ElementParams* p, quint32 mask)
{
  record(p, mask, reinterpret_cast<CElement**>(elements));
  return 0;
}

quint8 redirectingHandler(void** elements, ElementParams* p, quint32 mask)
{
  record(p, mask, reinterpret_cast<CElement**>(elements));
  // Each part of the address can be replaced alone; with all three left at kNoRedirect and no new
  // value, the write goes through as requested.
  if (gLog.toElement != kNoRedirect)
    *p->element = gLog.toElement;
  if (gLog.toChannel != kNoRedirect)
    *p->channel = gLog.toChannel;
  if (gLog.toParam != kNoRedirect)
    *p->param = gLog.toParam;
  if (gLog.changeValue)
    *p->value = gLog.toValue;
  return 1;
}

// Writes element 41 through its full write path, then a linked value into element 42.
quint8 nestingHandler(void** elements, ElementParams* p, quint32 mask)
{
  CElement** el = reinterpret_cast<CElement**>(elements);
  record(p, mask, el);
  // Mask 8 differs from the 32 used by the outer write, so the marks show which write set them.
  gLog.nestedResult = el[41]->SetIndParamAndDirty(*p->channel, 0, *p->value, 8);
  gLog.relatedAfterNested = el[0]->GetRelatedDIrtyFlag();
  // Passes on the mask as it stands after the nested write. If that write left its own 8 behind,
  // element 42 would be marked in the wrong set.
  el[0]->SetRelatedParam(42, *p->channel, 0, *p->value, el[0]->GetRelatedDIrtyFlag());
  return 1;
}

class ElementHandler : public ::testing::Test {
protected:
  void SetUp() override
  {
    gLog = HandlerLog();
    // A fresh log has 0 here, which is a real element, channel and parameter number, so "no
    // redirect" has to be set explicitly.
    gLog.toElement = gLog.toChannel = gLog.toParam = kNoRedirect;
    const quint16 fader = m.addParam(kParamU16, 0, 1023, 0);
    m.setElement(40, 0x03F, 8, 2, 2, {fader});
    m.setElement(41, 0x03F, 8, 1, 1, {fader});
    m.setElement(42, 0x03F, 8, 1, 1, {fader});
    // Flags 0x0BE give sets 1 to 5 and 7. The ten parameters cover both the 5-8 range and the
    // redirect target 9 used by the automix test.
    m.setElement(88, 0x0BE, 1, 10, 7, {m.addParam(kParamU8, 0, 100, 0)});
    m.setElement(25, 0x03F, 4, 1, 1, {m.addParam(kParamBit, 0, 1, 1)});
    model = std::make_unique<SyntheticRoot>(m);
  }

  CElement* el(quint32 n) { return (*model)[n]; }

  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> model;
};

}  // namespace

TEST_F(ElementHandler, RefusingHandlerStoresNothingAndSeesTheClampedWrite)
{
  el(40)->SetGroupProcPtr(refusingHandler);
  EXPECT_EQ(el(40)->SetIndParamAndDirty(3, 1, 2000, 32), -4);
  EXPECT_EQ(gLog.calls, 1);
  EXPECT_EQ(gLog.element, 40u);
  EXPECT_EQ(gLog.channel, 3u);
  EXPECT_EQ(gLog.param, 1u);
  // The handler sees the value after clamping: 2000 has already become 1023.
  EXPECT_EQ(gLog.value, 1023);
  EXPECT_EQ(gLog.mask, 32u);
  // While the handler runs, the related mask is that of the current write; afterwards it is back
  // at 4095, even though the write was refused.
  EXPECT_EQ(gLog.relatedInside, 32u);
  EXPECT_EQ(el(40)->GetIndParam(3, 1), 0);
  EXPECT_EQ(el(40)->GetElementDirty(32), 0);
  EXPECT_EQ(el(40)->GetRelatedDIrtyFlag(), 4095u);
  EXPECT_EQ(model->root->GetElmSetDirty(), 0);
}

TEST_F(ElementHandler, HandlersRunOnlyWhileGroupPairHandlingIsOn)
{
  el(40)->SetGroupProcPtr(refusingHandler);
  el(40)->SetGroupPairEnable(0);
  // With handling switched off the refusing handler is not asked, so the value is stored.
  EXPECT_EQ(el(40)->SetIndParam(0, 0, 5, 0), 0);
  EXPECT_EQ(gLog.calls, 0);
  EXPECT_EQ(el(40)->GetIndParam(0, 0), 5);
  // An equal value never reaches the handler.
  el(40)->SetGroupPairEnable(1);
  // The 5 is already stored, so the comparison ends the call with -4 before the handler; the call
  // count tells this -4 from a refusal.
  EXPECT_EQ(el(40)->SetIndParam(0, 0, 5, 0), -4);
  EXPECT_EQ(gLog.calls, 0);
}

TEST_F(ElementHandler, RedirectedWriteLandsOnTheNewAddressAndIsMarkedThere)
{
  el(40)->SetGroupProcPtr(redirectingHandler);
  // Only the channel changes, so the write for channel 2 lands on channel 6, and so does its mark.
  gLog.toChannel = 6;
  EXPECT_EQ(el(40)->SetIndParamAndDirty(2, 0, 300, 32), 0);
  EXPECT_EQ(el(40)->GetIndParam(2, 0), 0);
  EXPECT_EQ(el(40)->GetIndParam(6, 0), 300);
  EXPECT_EQ(el(40)->GetIndParamDirty(6, 0, 32, 0), 1);
  EXPECT_EQ(el(40)->GetIndParamDirty(2, 0, 32, 0), 0);

  gLog.toElement = 42;
  gLog.toChannel = 1;
  gLog.toParam = 0;
  gLog.changeValue = true;
  gLog.toValue = 2000;  // a redirected value is stored as the handler leaves it
  EXPECT_EQ(el(40)->SetIndParamAndDirty(0, 1, 10, 32), 0);
  EXPECT_EQ(el(40)->GetIndParam(0, 1), 0);
  // 2000 is above the maximum of 1023, so a normal read would give the default. The initialising
  // state shows the stored value.
  model->root->SetInitializing(1);
  EXPECT_EQ(el(42)->GetIndParam(1, 0), 2000);
  model->root->SetInitializing(0);
  EXPECT_EQ(el(42)->GetIndParamDirty(1, 0, 32, 0), 1);
}

TEST_F(ElementHandler, RedirectOutsideTheModelIsRefused)
{
  el(40)->SetGroupProcPtr(redirectingHandler);
  // The new address is checked against the element it points to: parameter 1 is valid for element
  // 40 but not for element 41, which has one parameter.
  const struct {
    quint32 element, channel, param;
    // clang-format off
    } cases[] = {
        {kNoRedirect, 8, kNoRedirect},   // channel past the end
        {kNoRedirect, kNoRedirect, 2},   // parameter past the end
        {413, kNoRedirect, kNoRedirect}, // no such element
        {130, 0, 0},                     // an element without channels
        {41, kNoRedirect, 1},            // parameter past the end of the target
    };
  // clang-format on
  for (const auto& c : cases) {
    gLog.toElement = c.element;
    gLog.toChannel = c.channel;
    gLog.toParam = c.param;
    // A bad target cancels the whole write; it does not fall back to the address first asked for,
    // as the reads below confirm.
    EXPECT_EQ(el(40)->SetIndParamAndDirty(1, 0, 77, 4095), -1);
  }
  EXPECT_EQ(el(40)->GetIndParam(1, 0), 0);
  EXPECT_EQ(el(41)->GetIndParam(1, 0), 0);
  EXPECT_EQ(el(40)->GetElementDirty(4095), 0);
  EXPECT_EQ(el(41)->GetElementDirty(4095), 0);
}

TEST_F(ElementHandler, NestedWriteKeepsTheOuterWritesDirtyMarkingAndMask)
{
  el(40)->SetGroupProcPtr(nestingHandler);
  // The handler writes 400 to element 41 with mask 8, then to element 42 with the outer mask, and
  // only after that is element 40 stored and marked with 32.
  EXPECT_EQ(el(40)->SetIndParamAndDirty(5, 0, 400, 32), 0);
  EXPECT_EQ(gLog.nestedResult, 0);
  EXPECT_EQ(el(41)->GetIndParam(5, 0), 400);
  EXPECT_EQ(el(41)->GetIndParamDirty(5, 0, 8, 0), 1);
  EXPECT_EQ(el(41)->GetIndParamDirty(5, 0, 32, 0), 0);
  // The outer write is still marked, with its own mask.
  EXPECT_EQ(el(40)->GetIndParam(5, 0), 400);
  EXPECT_EQ(el(40)->GetIndParamDirty(5, 0, 32, 0), 1);
  EXPECT_EQ(gLog.relatedAfterNested, 32u);
  // The handler's linked write used the outer mask.
  EXPECT_EQ(el(42)->GetIndParamDirty(5, 0, 32, 0), 1);
  EXPECT_EQ(el(42)->GetIndParamDirty(5, 0, 8, 0), 0);
  // The set-dirty switch is shared by the model, so it must be off again once the outermost write
  // returns.
  EXPECT_EQ(model->root->GetElmSetDirty(), 0);
  EXPECT_EQ(el(40)->GetRelatedDIrtyFlag(), 4095u);
}

TEST_F(ElementHandler, DirectWriteMarksOnlyWithTheSetDirtySwitch)
{
  model->root->SetElmGroupPairEnable(0);  // the store alone, without the change rules
  // The mask alone marks nothing: SetIndParam is given 4095 and leaves the sets empty, while
  // SetIndParamAndDirty below marks them.
  EXPECT_EQ(el(40)->SetIndParam(0, 0, 1, 4095), 0);
  EXPECT_EQ(el(40)->GetElementDirty(4095), 0);
  EXPECT_EQ(el(40)->SetIndParamAndDirty(0, 0, 2, 4095), 0);
  EXPECT_EQ(el(40)->GetIndParamDirty(0, 0, 2, 0), 1);
}

TEST_F(ElementHandler, LinkedWriteNeitherClampsNorRunsHandlers)
{
  el(41)->SetGroupProcPtr(refusingHandler);
  // 5000 is stored although the maximum is 1023, and the refusing handler is never asked. Whoever
  // makes a linked write must pass a suitable value.
  EXPECT_EQ(el(0)->SetRelatedParam(41, 2, 0, 5000, 8), 0);
  EXPECT_EQ(gLog.calls, 0);
  model->root->SetInitializing(1);
  EXPECT_EQ(el(41)->GetIndParam(2, 0), 5000);
  model->root->SetInitializing(0);
  EXPECT_EQ(el(41)->GetIndParamDirty(2, 0, 8, 0), 1);
  // Equal values are still refused. The comparison sees the stored 5000, not the default that a
  // normal read would return.
  EXPECT_EQ(el(0)->SetRelatedParam(41, 2, 0, 5000, 8), -4);
  EXPECT_EQ(el(0)->SetRelatedParam(41, 8, 0, 1, 8), -1);
  EXPECT_EQ(el(0)->SetRelatedParam(999, 0, 0, 1, 8), -1);
}

TEST_F(ElementHandler, ExecGroupProcRunsTheHandlerWithoutStoring)
{
  // With no handler installed the answer is 1, the same as a handler that agrees.
  EXPECT_EQ(el(40)->ExecGroupProc(0, 0, 9, 4095), 1);
  el(40)->SetGroupProcPtr(refusingHandler);
  EXPECT_EQ(el(40)->ExecGroupProc(0, 0, 9, 4095), 0);
  el(40)->SetGroupProcPtr(redirectingHandler);
  EXPECT_EQ(el(40)->ExecGroupProc(1, 1, 9, 7), 1);
  EXPECT_EQ(gLog.channel, 1u);
  EXPECT_EQ(gLog.mask, 7u);
  EXPECT_EQ(el(40)->GetIndParam(1, 1), 0);
}

TEST_F(ElementHandler, AutomixWrites)
{
  // Plug-in parameters 5-8 go through the handler with mask 0 and mark nothing.
  el(88)->SetGroupProcPtr(redirectingHandler);
  gLog.toParam = 9;
  // The handler moves the write from parameter 6 to 9, where the value is found, and parameter 6
  // stays 0.
  EXPECT_EQ(el(88)->SetIndParamAmx(0, 6, 50), 0);
  EXPECT_EQ(gLog.mask, 0u);
  EXPECT_EQ(el(88)->GetIndParam(0, 9), 50);
  EXPECT_EQ(el(88)->GetElementDirty(4095), 0);
  EXPECT_EQ(el(88)->GetIndParam(0, 6), 0);
  el(88)->SetGroupProcPtr(refusingHandler);
  // The handler's refusal reaches the caller as -4 here too.
  EXPECT_EQ(el(88)->SetIndParamAmx(0, 7, 50), -4);
  EXPECT_EQ(el(88)->SetIndParamAmx(0, 4, 50), 0);  // other parameters: a plain store
  EXPECT_EQ(el(88)->SetIndParamAmx(0, 4, 500), 0);  // clamped to 100
  EXPECT_EQ(el(88)->GetIndParam(0, 4), 100);
  // Element 88 has a single channel, so channel 1 is already out of range.
  EXPECT_EQ(el(88)->SetIndParamAmx(1, 4, 5), -1);

  // Channel-on switches are carried out with every dirty set but 1.
  ASSERT_EQ(el(25)->SetIndParam(2, 0, 1, 0), 0);
  EXPECT_EQ(el(25)->SetIndParamAmx(2, 0, 1), -4);
  EXPECT_EQ(el(25)->SetIndParamAmx(2, 0, 0), 0);
  EXPECT_EQ(el(25)->GetIndParam(2, 0), 0);
  // Mask 4 is set 2 and is marked; mask 2 is set 1, the one left out.
  EXPECT_EQ(el(25)->GetIndParamDirty(2, 0, 4, 0), 1);
  EXPECT_EQ(el(25)->GetIndParamDirty(2, 0, 2, 0), 0);
}
