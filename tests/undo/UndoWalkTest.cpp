// Undo and redo walked as a user walks them: edits made by dragging bound faders; undos down
// through every depth the undo stack keeps and redos back up; several undos, as many redos and a
// new edit, at shallow depths one by one and on both sides of the middle and of the full stack.
// After every step the faders stand where the history says and the two stacks hold what the Edit
// menu can still reach.
#include "UndoFixtures.h"

#include <QList>

#include <array>

namespace {

constexpr int kChannels = 4;

struct WalkFixture : UndoFixture {
  std::array<TestStepControl, kChannels> controls;
  std::array<int, kChannels> direction{};  // of the next edit of each fader
  // Every state the faders were in, oldest first; `at` is where the faders stand now.
  QList<std::array<long, kChannels>> history;
  qsizetype at = 0;
  int edits = 0;

  WalkFixture()
  {
    for (int c = 0; c < kChannels; ++c) {
      controls[c].setNamedAddress(QStringLiteral("FEkInputFader"));
      s().assignServerChannel(&controls[c], c + 1);
      setFader(c + 1, faderMin() + 1);
      controls[c].value = faderMin() + 1;
      direction[c] = 1;
    }
    history << faders();
  }

  std::array<long, kChannels> faders() const
  {
    std::array<long, kChannels> now{};
    for (int c = 0; c < kChannels; ++c)
      now[c] = fader(c + 1);
    return now;
  }

  // One edit: a sideways drag of the next fader by one step, turning back at the ends of its range.
  void edit()
  {
    const int c = edits++ % kChannels;
    const long v = fader(c + 1);
    // The user drags the fader where it shows the model's value: an undo or redo has reached it.
    EXPECT_TRUE(pumpUntil([&] { return controls[c].value == v; }))
        << "fader " << c + 1 << " shows " << controls[c].value << ", not " << v;
    if (v + direction[c] > faderMax() || v + direction[c] < faderMin())
      direction[c] = -direction[c];
    drag(controls[c], {QPoint(direction[c] > 0 ? 6 : 0, 2)});
    history.resize(at + 1);  // the states that redo could reach are gone
    history << faders();
    ++at;
  }
};

// Where the faders stand and what the two stacks hold; the undo stack never reaches further back
// than its depth.
::testing::AssertionResult standsAt(const WalkFixture& f, qsizetype undoable, qsizetype redoable)
{
  if (f.faders() != f.history.at(f.at))
    return ::testing::AssertionFailure() << "the faders do not stand at step " << f.at << " of the history";
  if (f.server->undoData().size() != undoable || f.server->redoData().size() != redoable)
    return ::testing::AssertionFailure() << "undo holds " << f.server->undoData().size() << " steps (" << undoable
                                         << " expected), redo " << f.server->redoData().size() << " (" << redoable
                                         << " expected)";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(UndoWalk, EveryDepthOfTheStackUndoesAndRedoesToWhereItWas)
{
  WalkFixture f;
  ASSERT_GT(f.faderMax() - f.faderMin(), 3);
  constexpr int kDepth = TServerUndo::kUndoDepth;
  for (int i = 0; i < kDepth; ++i)
    f.edit();
  ASSERT_TRUE(standsAt(f, kDepth, 0));
  // Down through every depth the stack keeps, and one undo more, which changes nothing.
  for (int i = 1; i <= kDepth; ++i) {
    f.s().doUndo();
    --f.at;
    ASSERT_TRUE(standsAt(f, kDepth - i, i)) << "after undo " << i;
  }
  f.s().doUndo();
  ASSERT_TRUE(standsAt(f, 0, kDepth)) << "undo has nothing left";
  // Up again, and one redo more.
  for (int i = 1; i <= kDepth; ++i) {
    f.s().doRedo();
    ++f.at;
    ASSERT_TRUE(standsAt(f, i, kDepth - i)) << "after redo " << i;
  }
  f.s().doRedo();
  ASSERT_TRUE(standsAt(f, kDepth, 0)) << "redo has nothing left";
  // A new edit on a full stack: the oldest step goes, the stack stays at its depth.
  f.edit();
  ASSERT_TRUE(standsAt(f, kDepth, 0));
}

TEST(UndoWalk, SeveralUndosThenAsManyRedosThenAnEditAtEveryKindOfDepth)
{
  WalkFixture f;
  constexpr int kDepth = TServerUndo::kUndoDepth;
  for (int i = 0; i < kDepth; ++i)
    f.edit();
  // The shallow depths one by one, then both sides of the middle and of the full stack.
  for (int depth : {1, 2, 3, 4, 5, 7, 8, 63, 64, 511, 512, 513, kDepth - 1, kDepth}) {
    SCOPED_TRACE(depth);
    for (int i = 1; i <= depth; ++i) {
      f.s().doUndo();
      --f.at;
      ASSERT_TRUE(standsAt(f, kDepth - i, i)) << "after undo " << i;
    }
    for (int i = 1; i <= depth; ++i) {
      f.s().doRedo();
      ++f.at;
      ASSERT_TRUE(standsAt(f, kDepth - depth + i, depth - i)) << "after redo " << i;
    }
    f.s().doRedo();
    ASSERT_TRUE(standsAt(f, kDepth, 0)) << "redo has nothing left";
    f.edit();
    ASSERT_TRUE(standsAt(f, kDepth, 0));
  }
}

TEST(UndoWalk, AnEditAfterUndosEndsTheRedoStepsAndIsUndoneItself)
{
  for (int depth : {1, 2, 3, 7, 40}) {
    SCOPED_TRACE(depth);
    WalkFixture f;
    for (int i = 0; i < 50; ++i)
      f.edit();
    for (int i = 0; i < depth; ++i) {
      f.s().doUndo();
      --f.at;
    }
    ASSERT_TRUE(standsAt(f, 50 - depth, depth));
    f.edit();
    ASSERT_TRUE(standsAt(f, 50 - depth + 1, 0)) << "the edit ends every redo step";
    f.s().doRedo();
    ASSERT_TRUE(standsAt(f, 50 - depth + 1, 0)) << "redo has nothing to do";
    // Undo walks back through the new edit and on into the steps before the undos.
    for (int i = 1; i <= 50 - depth + 1; ++i) {
      f.s().doUndo();
      --f.at;
      ASSERT_TRUE(standsAt(f, 50 - depth + 1 - i, i)) << "after undo " << i;
    }
    f.s().doUndo();
    ASSERT_TRUE(standsAt(f, 0, 50 - depth + 1)) << "undo has nothing left";
    // And every one of them is redone.
    for (int i = 1; i <= 50 - depth + 1; ++i) {
      f.s().doRedo();
      ++f.at;
      ASSERT_TRUE(standsAt(f, i, 50 - depth + 1 - i)) << "after redo " << i;
    }
  }
}
