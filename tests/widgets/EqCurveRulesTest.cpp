// The EQ curve's response rows, drawn by their rules, come out as the editor has always drawn them.
#include "Widgets/data/EqCurveTables.h"
#include "widgets/EqCurveStatedRows.h"

#include <gtest/gtest.h>

#include <iterator>
#include <span>

namespace {

struct StatedRow {
  const char* table;
  const qint16* row;
  int firstIndex;
  std::span<const qint16> values;
};

}  // namespace

TEST(EqCurveTables, RowsComeOutAsStated)
{
  using namespace EqCurveStatedRows;
  const StatedRow rows[] = {
      {"eq_tbl 0", eq_tbl[0], kEqCurveCentre, kEqBell0},
      {"eq_tbl 19", eq_tbl[19], kEqCurveCentre, kEqBell19},
      {"eq_tbl 27", eq_tbl[27], kEqCurveCentre, kEqBell27},
      {"eq_tbl 40", eq_tbl[40], kEqCurveCentre, kEqBell40},
      {"bpf_table 0", bpf_table[0], kEqCurveCentre, kBpfBell0},
      {"bpf_table 21", bpf_table[21], kEqCurveCentre, kBpfBell21},
      {"bpf_table 40", bpf_table[40], kEqCurveCentre, kBpfBell40},
      {"eq_tbl 41", eq_tbl[kEqLowShelfType], 0, kLowShelf},
      {"eq_tbl 43", eq_tbl[kEqLowPassType], 0, kLowPass},
  };
  for (const StatedRow& r : rows) {
    ASSERT_EQ(r.firstIndex + int(r.values.size()), kEqCurveTableWidth) << r.table;
    for (std::size_t i = 0; i < r.values.size(); ++i)
      EXPECT_EQ(r.row[r.firstIndex + int(i)], r.values[i]) << r.table << " index " << r.firstIndex + int(i);
  }
}

// The mirrors' high ends lie one step beyond the mirrored rows' low ends: the shelf stays up, the
// roll-off stays open.
TEST(EqCurveTables, MirrorsEndBeyondTheLowEnd)
{
  EXPECT_EQ(eq_tbl[kEqHighShelfType][kEqCurveTableWidth - 1], 511);
  EXPECT_EQ(eq_tbl[kEqHighPassType][kEqCurveTableWidth - 1], 0);
}
