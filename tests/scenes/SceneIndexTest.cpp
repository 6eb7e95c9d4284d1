// The scene index table: initial order, moves and swaps of blocks, the read-only positions.

#include "SceneFixture.h"

using SceneIndex = SceneModel;

TEST_F(SceneIndex, InitialTable)
{
  std::vector<quint16> t(101);
  // Positions 0 to 100 make 101 entries of two bytes each, hence 202; the buffer passed to the
  // table calls must hold them all.
  EXPECT_EQ(scenes->GetLibIndexTableSize(), 202u);
  scenes->GetLibIndexTable(t.data());
  for (quint16 i = 0; i < 101; ++i)
    EXPECT_EQ(t[i], i);
}

TEST_F(SceneIndex, Moves)
{
  struct Case {
    const char* what;
    int op;  // 0 sort, 1 insert, 2 swap
    quint16 a, b, count;
    qint16 result;
    // Only telling positions are listed; for a refused move they show that the entries stayed as
    // they were.
    std::vector<std::pair<quint16, quint16>> expect;  // position, raw number
  };
  // A sort lands on the target position itself, while an insert puts the block before it: with 10,
  // 20 and count 3, entries 13 to 19 close up to 10 to 16, the block takes 17 to 19, and 20 stays.
  // Blocks may not overlap (10 to 12 and 12 to 14 share 12) or run past 100.
  const Case cases[] = {
      {"sort 5 to 2", 0, 5, 2, 1, 0, {{2, 5}, {3, 2}, {4, 3}, {5, 4}, {6, 6}}},
      {"sort 2 to 5", 0, 2, 5, 1, 0, {{2, 3}, {3, 4}, {4, 5}, {5, 2}, {6, 6}}},
      {"sort 5 to 0", 0, 5, 0, 1, -5, {{0, 0}, {5, 5}}},
      {"sort 5 to 1", 0, 5, 1, 1, -5, {{1, 1}, {5, 5}}},
      {"sort 1 to 5", 0, 1, 5, 1, -5, {{1, 1}, {5, 5}}},
      {"sort 100 to 2", 0, 100, 2, 1, 0, {{2, 100}, {3, 2}, {100, 99}}},
      {"sort 2 to 100", 0, 2, 100, 1, 0, {{2, 3}, {99, 100}, {100, 2}}},
      {"overlapping swap", 2, 10, 12, 3, -1, {{10, 10}, {12, 12}}},
      {"swap blocks", 2, 10, 20, 3, 0, {{10, 20}, {11, 21}, {12, 22}, {20, 10}, {21, 11}, {22, 12}, {13, 13}}},
      {"swap beyond the end", 2, 90, 99, 3, -1, {{90, 90}}},
      {"insert into itself", 1, 10, 11, 3, -1, {{10, 10}}},
      {"insert block down", 1, 10, 20, 3, 0, {{10, 13}, {16, 19}, {17, 10}, {19, 12}, {20, 20}}},
      {"insert count 0", 1, 10, 20, 0, -1, {{10, 10}}},
  };
  for (const Case& c : cases) {
    // Each case counts from the initial order, so the moves of the case before must be undone
    // first.
    scenes->LibIndexTableInitialize();
    qint16 r = 0;
    if (c.op == 0)
      r = scenes->SortScene(c.a, c.b, 0);
    else if (c.op == 1)
      r = scenes->InsertLibrary(c.a, c.b, c.count, 0);
    else
      r = scenes->SwapLibrary(c.a, c.b, c.count, 0);
    EXPECT_EQ(r, c.result) << c.what;
    for (const auto& [pos, raw] : c.expect)
      EXPECT_EQ(scenes->RawOf(pos), raw) << c.what << " position " << pos;
  }
}

TEST_F(SceneIndex, MovedScenesFollowTheirFiles)
{
  setFader(0, 500);
  store(5);
  ASSERT_EQ(scenes->SetTitle(5, T("Moved"), 0), kMemNoError);
  ASSERT_EQ(scenes->SortScene(5, 2, 0), kMemNoError);
  EXPECT_EQ(title(2), "Moved           ");
  EXPECT_TRUE(scenes->HasValidData(2));
  // Position 5 now has the entry of position 4, where nothing was stored.
  EXPECT_FALSE(scenes->HasValidData(5));
  qint32 v = 0;
  ASSERT_EQ(scenes->ExtractIndParam(2, SceneElem::kInputFader, 0, 0, &v), kMemNoError);
  EXPECT_EQ(v, 500);
}

TEST_F(SceneIndex, TableFromOutsideKeepsRawNumbersInRange)
{
  std::vector<quint16> t(101);
  scenes->GetLibIndexTable(t.data());
  std::swap(t[3], t[4]);
  // 500 is no raw number in 0 to 100; position 7 still reads 7 while the swap in the same table is
  // accepted, so one bad entry does not refuse the rest.
  t[7] = 500;
  scenes->SetLibIndexTable(t.data());
  EXPECT_EQ(scenes->RawOf(3), 4);
  EXPECT_EQ(scenes->RawOf(4), 3);
  EXPECT_EQ(scenes->RawOf(7), 7);
}
