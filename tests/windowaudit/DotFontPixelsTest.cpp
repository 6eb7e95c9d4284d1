// The audit's check of the panel fonts' dots, on a small dark window: a program name in the panel
// font as the windows make it shows its field's colour and its ink's only, wherever it is placed;
// drawn with smoothing between two pixels, or at a size whose dots are parts of pixels, it fails,
// named. A text over a picture that is not flat is not read for its colours.
#include "TDotFontPixels.h"
#include "TOnlineEditor.h"
#include "TWindowAudit.h"

#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/PanelLook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

using NS_WindowAudit::OnlineEditor;

const char* const kName = "ZOLAN LARGE HALL";

// A text drawn by its widget's own painter from a point that may lie between pixels, over a flat
// field or over a gradient.
class TPlacedText : public QWidget {
public:
  TPlacedText(QWidget* parent, const QPointF& baseline, bool gradient)
      : QWidget(parent), m_baseline(baseline), m_gradient(gradient)
  {
    setObjectName(QStringLiteral("placedText"));
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    if (m_gradient) {
      QLinearGradient ramp(0, 0, width(), 0);
      ramp.setColorAt(0, QColor(0x10, 0x10, 0x40));
      ramp.setColorAt(1, QColor(0x40, 0x10, 0x10));
      painter.fillRect(rect(), ramp);
    } else {
      painter.fillRect(rect(), Qt::black);
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(m_baseline, QString::fromLatin1(kName));
  }

private:
  QPointF m_baseline;
  bool m_gradient;
};

void settleWindow(QWidget* window)
{
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
  window->repaint();
}

// The audit's lines that say a text's dots fall between pixels.
QStringList dotFailures(const QWidget& window)
{
  return NS_WindowAudit::audit(&window, QStringLiteral("test window"))
      .filter(QStringLiteral("its dots fall between pixels"));
}

std::string joined(const QStringList& lines)
{
  return lines.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

TEST(DotFontPixels, APanelTextShowsItsFieldAndItsInkOnlyAndFailsBetweenPixels)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  ASSERT_TRUE(runUntil(&NS_WindowAudit::panelFontsKnown));
  QWidget window;
  window.setPalette(NS_PanelLook::palette());
  window.setAutoFillBackground(true);
  window.resize(240, 60);
  const QFont windowFont = NS_PanelFonts::panelFont("Mixorra Dot Font 1", QFont(QString(), 10));
  // The program name centred in its field, an odd number of pixels wider than the name: the
  // centre lies between two pixels.
  auto* field = new QLabel(QString::fromLatin1(kName), &window);
  field->setObjectName(QStringLiteral("programName"));
  field->setFont(windowFont);
  field->setAlignment(Qt::AlignCenter);
  QPalette lightOnBlue = field->palette();
  lightOnBlue.setColor(QPalette::WindowText, QColor(165, 207, 211));
  lightOnBlue.setColor(QPalette::Window, QColor(49, 50, 119));
  field->setPalette(lightOnBlue);
  field->setAutoFillBackground(true);
  const int nameWidth = qRound(QFontMetricsF(windowFont).horizontalAdvance(QString::fromLatin1(kName)));
  field->setGeometry(10, 10, nameWidth + 9, 13);
  window.show();
  settleWindow(&window);
  EXPECT_EQ(joined(NS_WindowAudit::audit(&window, QStringLiteral("test window"))), "");
  EXPECT_DOUBLE_EQ(NS_WindowAudit::dotPixels(windowFont), 1.0);
  field->hide();

  // Drawn with smoothing from half a pixel, each column spreads over two pixels at half strength.
  QFont smoothed = windowFont;
  smoothed.setStyleStrategy(QFont::PreferAntialias);
  auto* placed = new TPlacedText(&window, QPointF(4.5, 12), false);
  placed->setFont(smoothed);
  placed->setGeometry(10, 30, 120, 16);
  placed->show();
  settleWindow(&window);
  QStringList failures = dotFailures(window);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: text \"ZOLAN LARGE HALL\" (placedText in Mixorra "
                                                    "Dot Font 1 10 pt) is painted in ")))
      << failures[0].toStdString();

  // The same in the panel font as the windows make it: sharp.
  placed->setFont(windowFont);
  settleWindow(&window);
  EXPECT_EQ(joined(dotFailures(window)), "");

  // At 15 pixels a dot is parts of pixels, wherever the text is placed.
  QFont large = windowFont;
  large.setPixelSize(15);
  placed->setFont(large);
  settleWindow(&window);
  failures = dotFailures(window);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].contains(QStringLiteral("is drawn with dots 1.154 px wide"))) << failures[0].toStdString();

  // Over a gradient the colours round a smoothed text are not the field's alone: not read.
  placed->hide();
  auto* overRamp = new TPlacedText(&window, QPointF(4.5, 12), true);
  overRamp->setFont(smoothed);
  overRamp->setGeometry(10, 30, 120, 16);
  overRamp->show();
  settleWindow(&window);
  EXPECT_EQ(joined(dotFailures(window)), "");
}
