// The prototype response shapes of the console EQ curve, drawn by the rules of EqCurveShapes.cpp
// through these points when the editor is loaded. The entries the display's description names are
// exact (see the header); the other points are chosen so that every row falls and widens steadily:
//  - rows 0 to 40 of both tables are bells between key rows 0, 20 and 40 (eq_tbl) or 0 and 40
//    (bpf_table), each key row given at 0, 1, 3, 7, 15, 31 and 63 steps from the centre and at the
//    high end (bpf_table also at the low end, 127 steps); the half-width is 2 in row 0, 19 in
//    row 20 and 57 in row 40, the same in both tables;
//  - row 41, the low shelf, is the logistic curve from 511 through 428 at index 127 and 121 at
//    index 158; row 42 is its mirror (entry i = row 41's entry 254 - i);
//  - row 43, the low-pass roll-off, runs in straight lines between its given points down to -1798;
//    row 44 is its mirror in the same way.
#include "Widgets/data/EqCurveTables.h"

#include "Widgets/data/EqCurveShapes.h"

#include <iterator>

namespace {

const EqBellWidth kBellWidths[] = {{0, 2}, {20, 19}, {40, 57}};

const int kEqBellSteps[] = {0, 1, 3, 7, 15, 31, 63, 128};
const qint16 kEqBellRow0[] = {512, 409, 215, 78, 18, 2, 0, 0};
const qint16 kEqBellRow20[] = {512, 510, 498, 448, 324, 126, 40, 10};
const qint16 kEqBellRow40[] = {512, 511, 511, 511, 507, 476, 199, 60};
const EqBellKeyRow kEqBellKeys[] = {{0, kEqBellRow0}, {20, kEqBellRow20}, {40, kEqBellRow40}};

const int kBpfBellSteps[] = {0, 1, 3, 7, 15, 31, 63, 127, 128};
const qint16 kBpfBellRow0[] = {512, 383, 190, 89, 39, 14, 4, 1, 1};
const qint16 kBpfBellRow40[] = {512, 510, 506, 498, 488, 470, 120, 8, 7};
const EqBellKeyRow kBpfBellKeys[] = {{0, kBpfBellRow0}, {40, kBpfBellRow40}};

// clang-format off
const EqBellFamily kEqBells = {kEqBellSteps, int(std::size(kEqBellSteps)), kEqBellKeys,
                               int(std::size(kEqBellKeys)), kBellWidths, int(std::size(kBellWidths))};
const EqBellFamily kBpfBells = {kBpfBellSteps, int(std::size(kBpfBellSteps)), kBpfBellKeys,
                                int(std::size(kBpfBellKeys)), kBellWidths, int(std::size(kBellWidths))};
// clang-format on

const EqLogisticCurve kLowShelf = {511, 127, 428, 158, 121};

// clang-format off
const EqCurvePoint kLowPass[] = {{0, 0},      {106, 0},    {107, -1},     {127, -85},
                                 {142, -431}, {158, -884}, {190, -1798},  {255, -1798}};
// clang-format on

struct EqCurveRows {
  qint16 eq[kEqTableRows][kEqCurveTableWidth];
  qint16 bpf[kBpfTableRows][kEqCurveTableWidth];
  const qint16* eqRows[kEqTableRows];
  const qint16* bpfRows[kBpfTableRows + 1];

  EqCurveRows()
  {
    for (int r = 0; r < kBpfTableRows; ++r) {
      makeEqBellRow(kEqBells, r, eq[r]);
      makeEqBellRow(kBpfBells, r, bpf[r]);
    }
    makeEqLogisticRow(kLowShelf, false, eq[kEqLowShelfType]);
    makeEqLogisticRow(kLowShelf, true, eq[kEqHighShelfType]);
    makeEqPolylineRow(kLowPass, int(std::size(kLowPass)), false, eq[kEqLowPassType]);
    makeEqPolylineRow(kLowPass, int(std::size(kLowPass)), true, eq[kEqHighPassType]);
    for (int r = 0; r < kEqTableRows; ++r)
      eqRows[r] = eq[r];
    for (int r = 0; r < kBpfTableRows; ++r)
      bpfRows[r] = bpf[r];
    bpfRows[kBpfTableRows] = nullptr;
  }
};

const EqCurveRows& curveRows()
{
  static const EqCurveRows rows;
  return rows;
}

}  // namespace

const qint16* const (&eq_tbl)[kEqTableRows] = curveRows().eqRows;
const qint16* const (&bpf_table)[kBpfTableRows + 1] = curveRows().bpfRows;
