// The words of a synchronisation's progress beside its stage: what it waits for, and where and why
// it stopped.
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "KernelLayer/sync/SyncStageText.h"
#include "platform/com/ComBase.h"

#include <gtest/gtest.h>

namespace {

using NS_SyncStage::Stop;
using NS_SyncStage::Wait;

// Checks the progress and stop texts as plain strings, with no device server or simulator behind
// them. Each test walks a table of inputs and compares the whole text, so a changed word, comma or
// line break fails its row. A waiting text is the stage, a line break, then what is awaited; a
// stop text is one sentence, and its reason can come from a job's result code through stopOf.
TEST(StageText, WhatAJobWaitsFor)
{
  // An index of 150 is named by its number, while 256 and 257 both read as "the current data".
  // With -1 there is no entry to name: the index table and settings waits have words of their own,
  // but kEntry has none left, so no second line follows the stage.
  const struct {
    int index;
    Wait what;
    const char* text;
  } cases[] = {
      {150, Wait::kEntry, "Effect Library\nWaiting for entry 150"},
      {150, Wait::kSending, "Effect Library\nSending entry 150"},
      {150, Wait::kReadBack, "Effect Library\nReading back entry 150"},
      {256, Wait::kEntry, "Effect Library\nWaiting for the current data"},
      {256, Wait::kSending, "Effect Library\nSending the current data"},
      {257, Wait::kReadBack, "Effect Library\nReading back the current data"},
      {-1, Wait::kIndexTable, "Effect Library\nWaiting for the index table"},
      {-1, Wait::kSettings, "Effect Library\nWaiting for the Tovra4000's settings"},
      // The stage alone.
      {-1, Wait::kEntry, "Effect Library"},
  };
  // Called without a time left, so no countdown may appear in the text.
  for (const auto& c : cases)
    EXPECT_EQ(NS_SyncStage::waiting(QStringLiteral("Effect Library"), c.index, c.what), QString::fromUtf8(c.text));
}

// The time left is given in milliseconds and rounded up: 49999 still reads 50 s, 1001 reads 2 s
// and 1 reads 1 s, so 0 s shows only once nothing is left.
TEST(StageText, HowLongAWaitWillStillWaitInWholeSecondsRoundedUp)
{
  // A time of 0 still prints a countdown; -1 is what leaves it out.
  const struct {
    const char* stage;
    int index;
    Wait what;
    int left;
    const char* text;
  } cases[] = {
      {"Configuring Tovra4000: Prologue", -1, Wait::kSettings, 50000,
       "Configuring Tovra4000: Prologue\nWaiting for the Tovra4000's settings, giving up in 50 s"},
      {"Configuring Tovra4000: Prologue", -1, Wait::kSettings, 49999,
       "Configuring Tovra4000: Prologue\nWaiting for the Tovra4000's settings, giving up in 50 s"},
      {"Effect Library", 150, Wait::kEntry, 49000, "Effect Library\nWaiting for entry 150, giving up in 49 s"},
      {"Effect Library", 150, Wait::kReadBack, 1, "Effect Library\nReading back entry 150, giving up in 1 s"},
      {"Effect Library", 256, Wait::kEntry, 0, "Effect Library\nWaiting for the current data, giving up in 0 s"},
      {"Scene Memory Library", -1, Wait::kIndexTable, 1001,
       "Scene Memory Library\nWaiting for the index table, giving up in 2 s"},
      // No countdown asked for: the words alone; the stage alone stays alone.
      {"Effect Library", 150, Wait::kEntry, -1, "Effect Library\nWaiting for entry 150"},
      {"Library Synchronization...", -1, Wait::kEntry, 3000, "Library Synchronization..."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NS_SyncStage::waiting(QString::fromLatin1(c.stage), c.index, c.what, c.left), QString::fromUtf8(c.text))
        << c.left;
}

// An index of -1 drops the entry part, so the reason's colon follows the stage directly.
TEST(StageText, WhereAndWhyAJobStopped)
{
  const struct {
    const char* stage;
    int index;
    Stop why;
    const char* text;
  } cases[] = {
      {"Effect Library", 136, Stop::kNoReply,
       "Stopped at Effect Library, entry 136: no reply came from the Tovra4000."},
      {"Effect Library", 136, Stop::kDiffers,
       "Stopped at Effect Library, entry 136: the Tovra4000 holds other data than was sent."},
      {"Setup Memory", 256, Stop::kRefused, "Stopped at Setup Memory, current data: a message could not be sent."},
      {"Configuring Tovra4000: Prologue", -1, Stop::kNoReply,
       "Stopped at Configuring Tovra4000: Prologue: no reply came from the Tovra4000."},
      {"Effect Library", 150, Stop::kOther,
       "Stopped at Effect Library, entry 150: the editor's data could not be read."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NS_SyncStage::stopped(QString::fromUtf8(c.stage), c.index, c.why), QString::fromUtf8(c.text));
  // The reason a result code gives.
  EXPECT_EQ(NS_SyncStage::stopOf(TParamChangeResponeHandler::kNoReply), Stop::kNoReply);
  EXPECT_EQ(NS_SyncStage::stopOf(long(E_FAIL)), Stop::kRefused);
  // A code that is neither of the two above falls to kOther, which is worded as unreadable editor
  // data.
  EXPECT_EQ(NS_SyncStage::stopOf(-3), Stop::kOther);
}

}  // namespace
