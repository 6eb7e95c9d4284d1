// The prototype response shapes of the console EQ curve, in response units (512 = one step of the
// curve at a gain of 2 half-dB): one row of 256 entries per band type, index 127 at the band's own
// frequency and index 127 + d lying d steps of the 128-step frequency grid above it.
//   eq_tbl rows 0 to 40: bells, 512 at index 127, widening with the row; 41 the low shelf, 42 the
//   high shelf (41 mirrored about 127); 43 the low-pass roll-off, 44 the high-pass roll-off.
//   bpf_table rows 0 to 40: the bells of the second EQ mode, the same widths with wider skirts,
//   ended by a null pointer.
// Given entries: eq_tbl row 0 409, 215, 78, 18, 2 and row 20 510, 498, 448, 324, 126 at 1, 3, 7, 15
// and 31 steps, row 40 511, 511, 511, 507, 476 there and 199 at 63 steps; row 41 511 at index 0,
// 428 at 127, 121 at 158 and 0 at 255; row 43 0 up to index 106, -1 at 107, -85 at 127, -431 at
// 142, -884 at 158 and -1798 from 190 up; bpf_table row 0 383, 190, 89, 39, 14 at 1, 3, 7, 15 and 31
// steps, row 40 8 at index 0 and 7 at 255.
#pragma once

#include <QtGlobal>

constexpr int kEqCurveTableWidth = 256;
constexpr int kEqCurveCentre = 127;
constexpr int kEqTableRows = 45;
constexpr int kBpfTableRows = 41;
constexpr int kEqLowShelfType = 41;
constexpr int kEqHighShelfType = 42;
constexpr int kEqLowPassType = 43;
constexpr int kEqHighPassType = 44;

// Drawn when the editor is loaded (EqCurveTables.cpp).
extern const qint16* const (&eq_tbl)[kEqTableRows];
extern const qint16* const (&bpf_table)[kBpfTableRows + 1];
