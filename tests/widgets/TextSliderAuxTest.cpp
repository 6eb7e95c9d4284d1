// The text slider (drag columns, time-mode steps, number format, reload) and the aux send bar
// (revealed thumb, press and drag, the display text while held).
#include "Widgets/CAux.h"
#include "Widgets/CTextSlider.h"
#include "support/SendMouse.h"

#include "KernelLayer/values/data/FaderLevelTextData.h"
#include "WidgetFixtures.h"
#include "proxies/ProxyFixtures.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// Two pixels of upward travel make one step, and the column at x scales it: by 100, 10 and 1 in
// the thirds at a maximum of 1000, by 10 and 1 in the halves at 500, by 1 across the whole field
// at 99. So x 5, up 4 at 1000 is two steps of 100.
TEST(TextSlider, DragColumnsMultiplyTheSteps)
{
  struct Case {
    int max;
    int x;
    int up;  // pixels moved upwards
    int delta;  // expected change
  };
  // The field is 33 x 14: thirds at 11 and 22, halves at 16.
  // clang-format off
  const Case cases[] = {
      {1000, 5, 4, 200}, {1000, 15, 4, 20}, {1000, 25, 4, 2},  {500, 5, 2, 10}, {500, 20, 2, 1},
      {99, 5, 2, 1},     {99, 25, 4, 2},    {1000, 5, 1, 0},   {1000, 5, -4, -50},  {99, 5, 120, 49},  // the last two clamped
  };
  // clang-format on
  for (const Case& c : cases) {
    CTextSlider slider;
    slider.resize(33, 14);
    slider.setRange(0, c.max);
    slider.setValue(50);
    QSignalSpy pressed(&slider, &CTextSlider::dialPressed);
    QSignalSpy moved(&slider, &CTextSlider::dialMoved);
    sendMouse(slider, QEvent::MouseButtonPress, QPoint(c.x, 7));
    EXPECT_EQ(slider.value(), 50) << "the press changes nothing";
    sendMouse(slider, QEvent::MouseMove, QPoint(c.x, 7 - c.up));
    EXPECT_EQ(slider.value(), 50 + c.delta) << "range 0.." << c.max << " x " << c.x << " up " << c.up;
    sendMouse(slider, QEvent::MouseButtonRelease, QPoint(c.x, 7 - c.up));
    EXPECT_EQ(pressed.count(), 1);
    // One drag gives one dialMoved with the release included, and so does the 1-pixel case whose
    // value stays at 50.
    EXPECT_EQ(moved.count(), 1);
  }

  // Tracking off: nothing until the release, which sets the value from the release point.
  CTextSlider slider;
  slider.resize(33, 14);
  slider.setRange(0, 99);
  slider.setTracking(false);
  sendMouse(slider, QEvent::MouseButtonPress, QPoint(5, 7));
  sendMouse(slider, QEvent::MouseMove, QPoint(5, 1));
  EXPECT_EQ(slider.value(), 0);
  // From y 7 to y 1 is 6 pixels, which makes three steps of 1 in the range 0..99.
  sendMouse(slider, QEvent::MouseButtonRelease, QPoint(5, 1));
  EXPECT_EQ(slider.value(), 3);
}

TEST(TextSlider, TimeModeStepsAndNumberText)
{
  // 441 samples at 44.1 per ms are 10.0 ms; one step adds 0.1 ms, and 10.1 ms is 445.41 samples,
  // cut to 445. At 96 per ms the same step reaches 969.6 and gives 969, so the fraction is
  // dropped, not rounded.
  EXPECT_EQ(CTextSlider::addTimeScaleSample(441, 1, 44.1), 445);
  EXPECT_EQ(CTextSlider::addTimeScaleSample(480, 1, 48.0), 484);
  EXPECT_EQ(CTextSlider::addTimeScaleSample(480, -10, 48.0), 432);
  EXPECT_EQ(CTextSlider::addTimeScaleSample(960, 1, 96.0), 969);

  CTextSlider slider;
  slider.setRange(0, 1000);
  slider.setValue(123);
  // The value counts tenths of a millisecond here, so 123 reads 12.3.
  EXPECT_EQ(slider.valueText(), QStringLiteral("12.3ms"));
  // A "%" of the unit is text; a format that is not one floating conversion is refused.
  const struct {
    const char* format;
    const char* unit;
    const char* text;
    // clang-format off
  } formats[] = {
      {"%0.1f", "%", "12.3%"},   {"%0.2f", " dB", "12.30 dB"}, {"%s", "ms", "12.3ms"},
      {"%d%f", "", "12.3"},      {"x%%%0.0f", "", "x%12"},     {"%n", "", "12.3"},
  };
  // clang-format on
  for (const auto& f : formats) {
    // A refused format falls back to one decimal, not to the format set before it: "%s" follows
    // "%0.2f" and still gives 12.3, with the unit appended.
    slider.setFormatLabel(QString::fromLatin1(f.format));
    slider.setValueLabel(QString::fromLatin1(f.unit));
    // Going through 124 when the value is already 123 makes the next call a real change, so the
    // text is read after a change made under the new labels.
    slider.setValue(slider.value() == 123 ? 124 : 123);
    slider.setValue(123);
    EXPECT_EQ(slider.valueText(), QString::fromLatin1(f.text)) << f.format << " " << f.unit;
  }

  // Without a server a time-mode step does nothing; the wheel moves one unit a notch.
  slider.setRangeDiv(0);
  slider.addLine();
  EXPECT_EQ(slider.value(), 123);
  // An angle delta of 240 is two notches of 120, hence 123 to 125.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&slider, &wheel);
  EXPECT_EQ(slider.value(), 125);
}

TEST(TextSlider, BoundFieldAnnouncesOnceOnReloadAndStepsInTimeMode)
{
  ProxyFixture f;
  QWidget window;
  auto* slider = new CTextSlider(&window, "delay");
  slider->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&window, 1);
  ASSERT_TRUE(slider->connected());
  EXPECT_EQ(slider->maxValue(), 1023);
  slider->setValue(480);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 1, 0), 480);
  // The spy starts after setValue, so it counts the reload alone, which announces once although
  // the value is still 480.
  QSignalSpy values(slider, &CTextSlider::valueChanged);
  slider->reloadMemoryAPIValues();
  EXPECT_EQ(values.count(), 1);

  slider->setRangeDiv(0);
  const double rate = f.s().frequency();
  // Unlike the unbound slider above, this one has a server, whose frequency sets the size of the
  // step.
  slider->addLine();
  EXPECT_EQ(slider->value(), CTextSlider::addTimeScaleSample(480, 1, rate));
  slider->setUseTableId(true);
  // With the table in use the value is an index into the fader texts, so entry 823 replaces the
  // formatted number.
  slider->setValue(823);
  EXPECT_EQ(slider->valueText(), QString::fromLatin1(kFaderLevelTexts10dB[823]));
  delete slider;
}

TEST(Aux, PressAndDragShowTheTextWhileHeld)
{
  ProxyFixture f;
  QWidget window;
  window.resize(200, 40);
  auto* aux = new CAux(&window, "send");
  QPixmap thumb(100, 6);
  thumb.fill(Qt::red);
  aux->setThumbImage(thumb);
  EXPECT_EQ(aux->size(), QSize(100, 6));
  aux->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&window, 1);
  ASSERT_TRUE(aux->connected());
  EXPECT_EQ(aux->numDefaultKind(), 2);

  // Both ranges span 127, so the maximum picks text 127 in each: 137 - 10 = 127. The second range
  // would fail if the text were looked up by the raw value.
  for (const auto& range : {std::pair{0, 127}, std::pair{10, 137}}) {
    aux->setRange(range.first, range.second);
    QSignalSpy texts(aux, &CAux::textualValueChange);
    QSignalSpy values(aux, &CAux::valueChanged);
    QSignalSpy end(aux, &CAux::alternativeDisplayEnd);
    sendMouse(*aux, QEvent::MouseButtonPress, QPoint(0, 2));
    EXPECT_EQ(aux->value(), range.first);
    sendMouse(*aux, QEvent::MouseMove, QPoint(500, 2));
    EXPECT_EQ(aux->value(), range.second);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last().at(0).toString(), QString::fromLatin1(kFaderLevelTexts10dB[127]))
        << "counted from the minimum";
    const int textsHeld = int(texts.count());
    sendMouse(*aux, QEvent::MouseButtonRelease, QPoint(50, 2));
    EXPECT_EQ(texts.count(), textsHeld) << "the release's change sends no text";
    EXPECT_EQ(values.last().at(0).toInt(), aux->value());
    EXPECT_EQ(end.count(), 1);
    EXPECT_FALSE(aux->stateDisplayActive());
    EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 1, 0), aux->value());
  }

  // A right press changes and emits nothing.
  const int before = aux->value();
  QSignalSpy values(aux, &CAux::valueChanged);
  // x 90 is far from the last release at 50, so a press that was handled would show as a change.
  sendMouse(*aux, QEvent::MouseButtonPress, QPoint(90, 2), Qt::RightButton);
  sendMouse(*aux, QEvent::MouseButtonRelease, QPoint(90, 2), Qt::RightButton);
  EXPECT_EQ(aux->value(), before);
  EXPECT_EQ(values.count(), 0);

  // The thumb shows up to the value: none at the minimum, all of it at the maximum.
  aux->setValue(aux->minValue());
  EXPECT_NE(aux->erasePixmap().toImage().pixelColor(1, 2), QColor(Qt::red));
  aux->setValue(aux->maxValue());
  EXPECT_EQ(aux->erasePixmap().toImage().pixelColor(99, 2), QColor(Qt::red));
  // In 10..137 the midpoint is 147 / 2 = 73, which is 63 of 127 or about half of the 100 pixels:
  // 30 is covered, 70 is not.
  aux->setValue((aux->minValue() + aux->maxValue()) / 2);
  EXPECT_EQ(aux->erasePixmap().toImage().pixelColor(30, 2), QColor(Qt::red));
  EXPECT_NE(aux->erasePixmap().toImage().pixelColor(70, 2), QColor(Qt::red));
  delete aux;
}
