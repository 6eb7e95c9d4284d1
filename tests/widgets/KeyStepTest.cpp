// The keys on the range controls: which key moves the knob, the text slider and the slider by a
// line or a page or to an end, the slider's arrows across its orientation (moving it only where the
// style's arrow keys are sloppy, taken either way), and the keys each control leaves to others.
#include "RangeControlKinds.h"

#include <gtest/gtest.h>

namespace {

using rangecontrols::Kind;

// One table drives all control kinds, and a shared helper runs each row and compares the result. A
// row names the kind, the key, the value expected afterwards and whether the control takes the
// key. The expected values follow from a start at 50 in a range of 0 to 100, with a line of 1 and
// a page of 10: page up gives 60 on the dial but 40 on the slider, whose up and page up keys lower
// the value.
TEST(KeySteps, EachControlKindMovesByItsKeys)
{
  // Value and flag have to be read together. 50 with false means the key is left to others, as
  // with the text slider's left and right. 50 with true means the control takes the key without
  // moving, as a strict slider does with arrows across its orientation. The sloppy rows use those
  // same arrows and do move: left and up give 49, right and down 51. Page up lowers the horizontal
  // slider too, to 40.
  const rangecontrols::Case<int> cases[] = {
      {"dial left", Kind::Dial, Qt::Key_Left, 49, true},
      {"dial down", Kind::Dial, Qt::Key_Down, 49, true},
      {"dial right", Kind::Dial, Qt::Key_Right, 51, true},
      {"dial up", Kind::Dial, Qt::Key_Up, 51, true},
      {"dial page up", Kind::Dial, Qt::Key_PageUp, 60, true},
      {"dial page down", Kind::Dial, Qt::Key_PageDown, 40, true},
      {"dial home, the knob's base", Kind::Dial, Qt::Key_Home, 0, true},
      {"dial end, the knob's base", Kind::Dial, Qt::Key_End, 100, true},
      {"dial other key", Kind::Dial, Qt::Key_A, 50, false},

      {"text slider home", Kind::TextSlider, Qt::Key_Home, 0, true},
      {"text slider end", Kind::TextSlider, Qt::Key_End, 100, true},
      {"text slider up", Kind::TextSlider, Qt::Key_Up, 51, true},
      {"text slider down", Kind::TextSlider, Qt::Key_Down, 49, true},
      {"text slider page up", Kind::TextSlider, Qt::Key_PageUp, 60, true},
      {"text slider page down", Kind::TextSlider, Qt::Key_PageDown, 40, true},
      {"text slider left", Kind::TextSlider, Qt::Key_Left, 50, false},
      {"text slider right", Kind::TextSlider, Qt::Key_Right, 50, false},
      {"text slider other key", Kind::TextSlider, Qt::Key_A, 50, false},

      {"slider home", Kind::Slider, Qt::Key_Home, 0, true},
      {"slider end", Kind::Slider, Qt::Key_End, 100, true},
      {"slider up lowers", Kind::Slider, Qt::Key_Up, 49, true},
      {"slider down raises", Kind::Slider, Qt::Key_Down, 51, true},
      {"slider page up lowers a page", Kind::Slider, Qt::Key_PageUp, 40, true},
      {"slider page down raises a page", Kind::Slider, Qt::Key_PageDown, 60, true},
      {"slider other key", Kind::Slider, Qt::Key_A, 50, false},
      {"horizontal slider left", Kind::HorizontalSlider, Qt::Key_Left, 49, true},
      {"horizontal slider right", Kind::HorizontalSlider, Qt::Key_Right, 51, true},
      {"horizontal slider page up", Kind::HorizontalSlider, Qt::Key_PageUp, 40, true},

      {"strict vertical slider up", Kind::StrictSlider, Qt::Key_Up, 49, true},
      {"strict vertical slider down", Kind::StrictSlider, Qt::Key_Down, 51, true},
      {"strict vertical slider left: taken, no move", Kind::StrictSlider, Qt::Key_Left, 50, true},
      {"strict vertical slider right: taken, no move", Kind::StrictSlider, Qt::Key_Right, 50, true},
      {"strict horizontal slider left", Kind::StrictHorizontalSlider, Qt::Key_Left, 49, true},
      {"strict horizontal slider right", Kind::StrictHorizontalSlider, Qt::Key_Right, 51, true},
      {"strict horizontal slider up: taken, no move", Kind::StrictHorizontalSlider, Qt::Key_Up, 50, true},
      {"strict horizontal slider down: taken, no move", Kind::StrictHorizontalSlider, Qt::Key_Down, 50, true},
      {"strict horizontal slider home", Kind::StrictHorizontalSlider, Qt::Key_Home, 0, true},

      {"sloppy vertical slider left", Kind::SloppySlider, Qt::Key_Left, 49, true},
      {"sloppy vertical slider right", Kind::SloppySlider, Qt::Key_Right, 51, true},
      {"sloppy vertical slider up", Kind::SloppySlider, Qt::Key_Up, 49, true},
      {"sloppy horizontal slider up", Kind::SloppyHorizontalSlider, Qt::Key_Up, 49, true},
      {"sloppy horizontal slider down", Kind::SloppyHorizontalSlider, Qt::Key_Down, 51, true},
      {"sloppy horizontal slider right", Kind::SloppyHorizontalSlider, Qt::Key_Right, 51, true},
  };
  // The text at the start of each row tells the cases apart, so a new row needs one of its own.
  // Its expected value must again be counted from 50.
  rangecontrols::expectEach(cases);
}

}  // namespace
