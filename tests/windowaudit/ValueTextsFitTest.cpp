// The audit of the texts a value display can be given, on a small window with two of the selected
// channel's displays as the window builds them: an AUX send's level display, whose knob shows the
// input fader's levels (1024 positions, "-INF" to "10.00dB") and "Off", and the gate's THRESH
// display, whose knob shows the threshold in tenths of a dB. As wide as the window has them they
// hold every text; a pixel narrower each fails, named with its knob and its longest text; what the
// displays showed is back after. A display as wide as its text's lit pixels shows them all.
#include "TOnlineEditor.h"
#include "TValueTextsFit.h"
#include "TWindowAudit.h"

#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "forms/FormBuilder.h"
#include "forms/data/SelectedChannelStyles.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace NS_FormTable;
using NS_SelectedChannelStyles::kDisplay;
using NS_SelectedChannelStyles::kStripKnob;
using NS_WindowAudit::OnlineEditor;

// The send's knob (its on switch at its minimum) below its level display, and the gate's threshold
// knob below its display, the displays as wide as given.
struct TSendAndGate {
  QWidget window;
  CLabelDisplay* send = nullptr;
  CLabelDisplay* threshold = nullptr;
  bool built = false;

  TSendAndGate(qint16 sendWidth, qint16 thresholdWidth)
  {
    // clang-format off
    const TFormChild rows[] = {
        {kLabelDisplay, "auxDisplay1", nullptr, {10, 10, sendWidth, 9}, nullptr, kDisplay | kNoFrame, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
        {kDial, "auxDial1", nullptr, {16, 21, 27, 27}, nullptr, kStripKnob | kNoFocus, {"CHgt_8_strip.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkInputAUX/kAUX1Level", nullptr, 0, 0, 5},
        {kLabelDisplay, "gate_threshold_display", nullptr, {80, 10, thresholdWidth, 9}, nullptr, kDisplay, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
        {kDial, "gate_threshold", nullptr, {83, 21, 27, 27}, nullptr, kStripKnob, {"CHgt_8_strip.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkInputGate/kGateThreshold", nullptr, 0, 0, -1},
    };
    const TFormProperty properties[] = {
        {"auxDial1", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX1On"},
    };
    const TFormConnection connections[] = {
        {"auxDial1", "textualValueChange(QString)", "auxDisplay1", "setText(QString)"},
        {"gate_threshold", "textualValueChange(QString)", "gate_threshold_display", "setText(QString)"},
    };
    // clang-format on
    window.resize(140, 60);
    window.setFont(QFont(QStringLiteral("Mixorra Dot Font 1"), 10));
    NS_FormBuilder::TFormResult result;
    const NS_FormBuilder::TChildren children = NS_FormBuilder::build(&window, rows, int(std::size(rows)), result);
    result += NS_FormBuilder::languageChange(children, rows, int(std::size(rows)), "ValueTextsFitTest");
    result += NS_FormBuilder::applyProperties(children, properties, int(std::size(properties)));
    result += NS_FormBuilder::connectAll(&window, children, connections, int(std::size(connections)));
    built = result.ok();
    send = qobject_cast<CLabelDisplay*>(children.value(QStringLiteral("auxDisplay1")));
    threshold = qobject_cast<CLabelDisplay*>(children.value(QStringLiteral("gate_threshold_display")));
    OnlineEditor::instance().server()->assignServerChannel(&window, 0);
    window.show();
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }
};

}  // namespace

TEST(ValueTextsFit, KnowsEveryTextOfAKnobOverItsRange)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  TSendAndGate f(40, 32);
  ASSERT_TRUE(f.built);
  const QStringList sendTexts = NS_WindowAudit::valueTextsOf(f.window.findChild<CDial*>(QStringLiteral("auxDial1")));
  ASSERT_EQ(sendTexts.size(), 1025) << "each of the 1024 levels and Off";
  EXPECT_EQ(sendTexts.first(), QStringLiteral("-INF"));
  EXPECT_EQ(sendTexts[1], QStringLiteral("-138.0dB"));
  EXPECT_EQ(sendTexts[1023], QStringLiteral("10.00dB"));
  EXPECT_EQ(sendTexts.last(), QStringLiteral("Off"));
  const QStringList thresholdTexts =
      NS_WindowAudit::valueTextsOf(f.window.findChild<CDial*>(QStringLiteral("gate_threshold")));
  ASSERT_EQ(thresholdTexts.size(), 721) << "-72.0 dB to 0 dB in tenths";
  EXPECT_EQ(thresholdTexts.first(), QStringLiteral("-72.0dB"));
  EXPECT_EQ(thresholdTexts.last(), QStringLiteral("0.0dB"));
  // A knob bound to nothing has none.
  CDial unbound;
  EXPECT_EQ(NS_WindowAudit::valueTextsOf(&unbound), QStringList());
}

TEST(ValueTextsFit, FailsOnADisplayTooNarrowForTheLongestTextOfItsKnob)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  const QString name = QStringLiteral("test window");
  {
    TSendAndGate wide(40, 32);
    ASSERT_TRUE(wide.built);
    EXPECT_EQ(NS_WindowAudit::auditValueTexts(&wide.window, name).join(QLatin1Char('\n')).toStdString(), "");
  }
  TSendAndGate narrow(35, 30);
  ASSERT_TRUE(narrow.built);
  const QString sendShows = narrow.send->text();
  const QString thresholdShows = narrow.threshold->text();
  const QStringList failures = NS_WindowAudit::auditValueTexts(&narrow.window, name);
  ASSERT_EQ(failures.size(), 2) << failures.join(QLatin1Char('\n')).toStdString();
  // Every level from -10.00 dB down takes eight letters.
  EXPECT_TRUE(
      failures[0].startsWith(QStringLiteral("test window: auxDisplay1: 623 of the 1025 texts of auxDial1 do not "
                                            "fit it, the longest: text \"-138.0dB\"")))
      << failures[0].toStdString();
  EXPECT_TRUE(failures[0].contains(QStringLiteral("the contents rectangle is (0.0, 0.0, 35.0 x 9.0)")))
      << failures[0].toStdString();
  EXPECT_TRUE(failures[1].startsWith(QStringLiteral("test window: gate_threshold_display: ")))
      << failures[1].toStdString();
  EXPECT_TRUE(
      failures[1].contains(QStringLiteral("texts of gate_threshold do not fit it, the longest: text \"-72.0dB\"")))
      << failures[1].toStdString();
  EXPECT_EQ(narrow.send->text(), sendShows);
  EXPECT_EQ(narrow.threshold->text(), thresholdShows);
}

namespace {

// The first and last column of the picture where a light text on black shows.
QPair<int, int> litSpan(const QImage& picture)
{
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) >= 64) {
        first = first < 0 ? x : first;
        last = x;
        break;
      }
  return {first, last};
}

}  // namespace

// A panel font's line is as wide as its letters' advances with the gap after the last one: a
// display as wide as the pixels the text lights shows every column of it, the first included.
TEST(ValueTextsFit, ADisplayAsWideAsTheLitPixelsOfItsTextShowsThemAll)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  const struct {
    const char* family;
    const char* text;
    int width;  // the columns the text lights
  } cases[] = {{"Mixorra Dot Font 1", "-10.05dB", 36}, {"Mixorra Dot Font 3", "-54.0dB", 31}};
  for (const auto& c : cases) {
    const QFont font(QString::fromLatin1(c.family), 10);
    const QString text = QString::fromLatin1(c.text);
    QImage alone(80, 20, QImage::Format_RGB32);
    alone.fill(Qt::black);
    {
      QPainter painter(&alone);
      painter.setFont(font);
      painter.setPen(Qt::white);
      painter.drawText(QPoint(10, 14), text);
    }
    const QPair<int, int> aloneSpan = litSpan(alone);
    ASSERT_EQ(aloneSpan.second - aloneSpan.first + 1, c.width) << c.text;
    QWidget window;
    window.resize(80, 30);
    auto* display = new CLabelDisplay(&window, "valueDisplay");
    display->setFont(font);
    QPalette lightOnBlack = display->palette();
    lightOnBlack.setColor(QPalette::WindowText, Qt::white);
    lightOnBlack.setColor(QPalette::Window, Qt::black);
    display->setPalette(lightOnBlack);
    display->setAutoFillBackground(true);
    display->setGeometry(10, 10, c.width, 9);
    display->setText(text);
    window.show();
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
    EXPECT_EQ(litSpan(display->grab().toImage()), qMakePair(0, c.width - 1)) << c.text;
    EXPECT_EQ(NS_WindowAudit::audit(&window, QStringLiteral("test window")).join(QLatin1Char('\n')).toStdString(), "")
        << c.text;
  }
}
