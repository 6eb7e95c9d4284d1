// The slider family's gallery page bound to a device server: every widget shows the value the page
// gave its parameter.
#include "gallery/TSliderGallery.h"

#include "KernelLayer/values/data/FaderLevelTextData.h"
#include "WidgetFixtures.h"
#include "Widgets/CAux.h"
#include "Widgets/CDial.h"
#include "Widgets/CFader.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CTextSlider.h"
#include "proxies/ProxyFixtures.h"

#include <gtest/gtest.h>

// The faders here are flipped, so value() is 1023 less the parameter: 823 reads as 200, and the
// bus fader's maximum reads as 0, at the top.
TEST(SliderGallery, EveryWidgetShowsItsValue)
{
  ProxyFixture f;
  TSliderGallery page(f.s());
  page.show();
  EXPECT_EQ(page.inputFader->value(), 1023 - 823);
  EXPECT_EQ(page.faderTexts[0]->text(), QStringLiteral("0.00dB"));
  EXPECT_EQ(page.busFader->value(), 0);
  EXPECT_EQ(page.busFader->sliderStart(), 0) << "the maximum at the top";
  EXPECT_EQ(page.faderTexts[1]->text(), QStringLiteral("0.00dB")) << "the bus shows the 0 dB law's top";
  EXPECT_EQ(page.flippedFader->value(), 1023 - 200);
  EXPECT_EQ(page.faderTexts[2]->text(), QString::fromLatin1(kFaderLevelTexts10dB[200]));
  // Parameter 200 is held as 823 and the input fader's 823 as 200, so the lower level has the
  // larger slider start.
  EXPECT_GT(page.flippedFader->sliderStart(), page.inputFader->sliderStart()) << "a low level sits lower";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(page.knobs[i]->value(), TSliderGallery::kKnobs[i].value) << i;
    EXPECT_EQ(page.knobs[i]->imageCategory(), i);
    EXPECT_EQ(page.knobs[i]->size(), QSize(32, 32));
  }
  EXPECT_EQ(page.knobs[2]->currentIndex(), 30);
  EXPECT_EQ(page.timeSlider->value(), 480);
  // The text is the value divided by the server's frequency(), to one decimal: a frequency() of 48
  // would give 10.0ms. Reading it from the server keeps the check free of a fixed rate.
  EXPECT_EQ(page.timeSlider->valueText(), QString::asprintf("%0.1fms", double(480.0f / float(f.s().frequency()))));
  EXPECT_EQ(page.tableSlider->valueText(), QString::fromLatin1(kFaderLevelTexts10dB[623]));
  EXPECT_EQ(page.aux->value(), 700);
  EXPECT_EQ(page.auxText->text(), QString::fromLatin1(kFaderLevelTexts10dB[700]));
}
