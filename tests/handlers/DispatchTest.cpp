// The checked write hands the write to the element's change handler in the fixed order: index
// check, automix lock, clamp, unchanged value, handler, store at the (possibly redirected) target.
#include "support/HandlerModel.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/RejectProcs.h"
#include "memAPI2/handlers/SetIndParamFromGroupProc.h"

#include <vector>

namespace {

constexpr quint32 kFader = MemElem::kInputFader;  // 40 channels, kFader 0-1023
constexpr quint32 kPan = MemElem::kInputChannelPan;  // 40 channels, -63..63

// Holds copies, not the pointers the handler receives, so a later redirect through those pointers
// cannot alter what was recorded.
struct Call {
  quint32 element, channel, param;
  qint32 value;
  quint32 mask;
  quint32 relatedFlag;
};

// What the recording handler does to the write it is given.
struct Script {
  // An answer of 1 lets the write go on to the store, and 0 refuses it.
  std::vector<Call> calls;
  quint8 answer = 1;
  bool redirect = false;
  quint32 toElement = 0, toChannel = 0, toParam = 0;
  qint32 toValue = 0;
  bool linkedWrite = false;
};
// A handler is a plain function pointer without a context argument, so its instructions and its
// record have to live outside the test class. SetUp replaces the whole script before each test.
Script script;

quint8 recordingHandler(void** elements, ElementParams* params, quint32 mask)
{
  CElement* first = static_cast<CElement*>(elements[0]);
  // Recorded before anything else, so the call shows what the dispatcher passed in. The related
  // dirty flag is read from element 0, where the model keeps it during the write.
  script.calls.push_back(
      {*params->element, *params->channel, *params->param, *params->value, mask, first->GetRelatedDIrtyFlag()});
  if (script.linkedWrite)
    first->SetRelatedParam(kPan, 5, 0, 33, mask);
  // The dispatcher reads the target back through these pointers after the handler returns, so
  // overwriting them moves the store.
  if (script.redirect) {
    *params->element = script.toElement;
    *params->channel = script.toChannel;
    *params->param = script.toParam;
    *params->value = script.toValue;
  }
  return script.answer;
}

class Dispatch : public HandlerModel {
protected:
  void SetUp() override
  {
    HandlerModel::SetUp();
    script = Script();
    // The real handler must be saved before it is replaced, since TearDown puts this pointer back.
    saved = el(kFader)->GetGroupProcPtr();
    el(kFader)->SetGroupProcPtr(recordingHandler);
  }
  void TearDown() override { el(kFader)->SetGroupProcPtr(saved); }
  GroupProc saved = nullptr;
};

}  // namespace

TEST_F(Dispatch, PowerOnResetLeavesHandlersSwitchedOn)
{
  EXPECT_EQ(el(0)->GetGroupPairEnable(), 1);
  EXPECT_EQ(el(0)->GetRelatedDIrtyFlag(), 4095u);
}

TEST_F(Dispatch, IndexErrorsNeverReachTheHandler)
{
  // Channels run from 0 to 39, so 40 is the first one past the end.
  EXPECT_EQ(el(kFader)->SetIndParam(40, 0, 10, 4095), kMemOutOfRange);
  EXPECT_EQ(el(kFader)->SetIndParam(0, 2, 10, 4095), kMemOutOfRange);
  EXPECT_TRUE(script.calls.empty());
}

TEST_F(Dispatch, EditFlagDoesNotLockWhileNoAutomixRuns)
{
  el(kFader)->SetIndEditFlag(3, 0, 1);
  EXPECT_EQ(el(kFader)->SetIndParam(3, 0, 100, 4095), kMemNoError);
  ASSERT_EQ(script.calls.size(), 1u);
  EXPECT_EQ(get(kFader, 3, 0), 100);
}

TEST_F(Dispatch, HandlerSeesTheClampedValueAndTheCallersMask)
{
  EXPECT_EQ(el(kFader)->SetIndParam(4, 0, 2000, 40), kMemNoError);
  ASSERT_EQ(script.calls.size(), 1u);
  const Call& call = script.calls[0];
  EXPECT_EQ(call.element, kFader);
  EXPECT_EQ(call.channel, 4u);
  EXPECT_EQ(call.param, 0u);
  // 2000 was clamped to the fader's maximum before the handler ran.
  EXPECT_EQ(call.value, 1023);
  EXPECT_EQ(call.mask, 40u);
  EXPECT_EQ(call.relatedFlag, 40u) << "the related dirty flag holds the write's mask";
  EXPECT_EQ(el(0)->GetRelatedDIrtyFlag(), 4095u) << "and goes back once the write ends";
  EXPECT_EQ(get(kFader, 4, 0), 1023);

  // The same clamped value again changes nothing and never reaches the handler.
  EXPECT_EQ(el(kFader)->SetIndParam(4, 0, 5000, 40), kMemSameParam);
  EXPECT_EQ(el(kFader)->SetIndParam(4, 0, 1023, 40), kMemSameParam);
  EXPECT_EQ(script.calls.size(), 1u);
}

TEST_F(Dispatch, SwitchOffOrNoHandlerStoresDirectly)
{
  // The switch sits on element 0 but governs the fader's write too. It is turned on again before
  // the checks.
  el(0)->SetGroupPairEnable(0);
  EXPECT_EQ(el(kFader)->SetIndParam(1, 0, 7, 4095), kMemNoError);
  el(0)->SetGroupPairEnable(1);
  EXPECT_TRUE(script.calls.empty());
  EXPECT_EQ(get(kFader, 1, 0), 7);

  // kInputPhase (22) has no row in the table.
  EXPECT_EQ(el(22)->GetGroupProcPtr(), nullptr);
  EXPECT_EQ(el(22)->SetIndParam(0, 0, 1, 4095), kMemNoError);
  EXPECT_EQ(get(22, 0, 0), 1);
}

TEST_F(Dispatch, RedirectedWriteLandsAtTheNewTargetUnchecked)
{
  script.redirect = true;
  script.toElement = kPan;
  script.toChannel = 9;
  script.toParam = 0;
  script.toValue = 100;  // above the pan's maximum: the redirected store is not clamped
  const qint32 faderBefore = get(kFader, 2, 0);
  // Read before the write, so that the mark found afterwards can only come from the redirected
  // store.
  EXPECT_EQ(el(kPan)->GetIndParamDirty(9, 0, 8, 1), 0);
  EXPECT_EQ(el(kFader)->SetIndParamAndDirty(2, 0, 500, 8), kMemNoError);
  EXPECT_EQ(get(kFader, 2, 0), faderBefore);
  // Out of range reads as the default, so look at the stored byte.
  EXPECT_EQ(qint8(el(kPan)->GetIndParamAddress(0)[9]), 100);
  EXPECT_EQ(el(kPan)->GetIndParamDirty(9, 0, 8, 1), 1) << "the target is marked with the write's mask";
  EXPECT_EQ(el(kFader)->GetIndParamDirty(2, 0, 8, 1), 0);
}

TEST_F(Dispatch, RedirectOutsideTheTargetIsRefused)
{
  struct Case {
    quint32 element, channel, param;
    // clang-format off
    } cases[] = {
        {kPan, 40, 0},   // channel past the end
        {kPan, 0, 1},    // parameter past the end
        {413, 0, 0},     // no such element
        {0xFFFFFFFFu, 0, 0},
        {MemElem::kGEQ, 0, 0}, // an element without channels
    };
  // clang-format on
  for (const Case& c : cases) {
    // The target's indices are checked even though its value is not clamped. Every row has to
    // leave the fader as it was and bring the related dirty flag back to 4095, despite the early
    // end.
    script.redirect = true;
    script.toElement = c.element;
    script.toChannel = c.channel;
    script.toParam = c.param;
    script.toValue = 1;
    const qint32 before = get(kFader, 6, 0);
    // Writing before + 1 keeps the write from ending as an unchanged value, which would never
    // reach the handler.
    EXPECT_EQ(el(kFader)->SetIndParam(6, 0, before + 1, 4095), kMemOutOfRange)
        << c.element << "/" << c.channel << "/" << c.param;
    EXPECT_EQ(get(kFader, 6, 0), before);
    EXPECT_EQ(el(0)->GetRelatedDIrtyFlag(), 4095u);
  }
}

TEST_F(Dispatch, RefusalKeepsLinkedWrites)
{
  // The handler makes its linked write to the pan and then refuses its own. The refusal gives the
  // same answer as an unchanged value, so kMemSameParam does not mean that nothing was stored
  // anywhere.
  script.answer = 0;
  script.linkedWrite = true;
  const qint32 before = get(kFader, 8, 0);
  EXPECT_EQ(el(kFader)->SetIndParam(8, 0, before + 10, 16), kMemSameParam);
  EXPECT_EQ(get(kFader, 8, 0), before);
  EXPECT_EQ(get(kPan, 5, 0), 33);
  EXPECT_EQ(el(kPan)->GetIndParamDirty(5, 0, 16, 0), 1) << "the linked write carries the write's mask";
}

TEST_F(Dispatch, WriteFromAHandlerRunsTheTargetsRulesAndMarksIt)
{
  // This path clamps, compares and calls the target's handler like a checked write, and also marks
  // the parameter dirty. It checks the element number as well: 413 is refused instead of being
  // looked up.
  EXPECT_EQ(SetIndParamFromGroupProc(elements(), kFader, 11, 0, 5000, 8), kMemNoError);
  ASSERT_EQ(script.calls.size(), 1u);
  EXPECT_EQ(script.calls[0].value, 1023);
  EXPECT_EQ(get(kFader, 11, 0), 1023);
  EXPECT_EQ(el(kFader)->GetIndParamDirty(11, 0, 8, 0), 1);
  EXPECT_EQ(SetIndParamFromGroupProc(elements(), kFader, 11, 0, 1023, 8), kMemSameParam);
  EXPECT_EQ(SetIndParamFromGroupProc(elements(), kFader, 40, 0, 1, 8), kMemOutOfRange);
  EXPECT_EQ(SetIndParamFromGroupProc(elements(), 413, 0, 0, 1, 8), kMemOutOfRange);
}

TEST(TrivialHandlers, AnswerAsFixed)
{
  quint32 element = 0, channel = 0, param = 0;
  qint32 value = 0;
  ElementParams params = {&element, &channel, &param, &value};
  struct Case {
    GroupProc handler;
    quint8 answer;
  } cases[] = {
      {RejectDirectAccess, 0}, {RejectCommAccessForFirm, 1}, {GEQInsertProc, 0},
      {GEQLinkProc, 0},        {GEQLinkSetProc, 0},          {SetupMIDICasLinkProc, 1},
  };
  // The element array is null, so these handlers must answer without reading the model.
  for (const Case& c : cases)
    EXPECT_EQ(c.handler(nullptr, &params, 4095), c.answer);
}

TEST_F(HandlerModel, TrivialHandlerElementsAsBuilt)
{
  // kGEQInsertion and the DSP-on twins have no channels here: every write ends at the index check.
  for (quint32 e : {118u, 345u, 346u, 347u, 348u, 349u}) {
    EXPECT_EQ(el(e)->SetIndParam(0, 0, 1, 4095), kMemOutOfRange) << e;
    // ExecGroupProc asks the handler without the index check, so its answer of 0 can be seen even
    // on an element without channels, where SetIndParam ends earlier with kMemOutOfRange.
    EXPECT_EQ(el(e)->ExecGroupProc(0, 0, 1, 4095), 0) << e;
  }
  for (quint32 e : {224u, 341u, 344u})
    EXPECT_EQ(el(e)->ExecGroupProc(0, 0, 1, 4095), 1) << e;
  // kSetupMIDICasLink lets every write through.
  EXPECT_EQ(el(224)->SetIndParam(0, 0, 5, 4095), kMemNoError);
  EXPECT_EQ(get(224, 0, 0), 5);
}
