// The audit's checks of what lies over what, each on a small window that shows its fault: a label
// over the empty place of a control that hid itself, two children the form keeps apart drawn over
// each other, a child over the frame of a well its parent's picture draws, and a workspace title
// written white on the active title bar's accent.
#include "TChildOverlaps.h"
#include "THiddenControls.h"
#include "TOnlineEditor.h"
#include "TTextOverlaps.h"
#include "TTitleContrast.h"
#include "TWellFrames.h"

#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CDial.h"
#include "WindowManager/WindowFrames.h"
#include "forms/FormBuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

using namespace NS_FormTable;
using NS_WindowAudit::OnlineEditor;

void drawNow(QWidget* window)
{
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
  window->repaint();
}

// A dark window as the editor's are.
void darken(QWidget& window, const QSize& size)
{
  window.setPalette(NS_PanelLook::palette());
  window.setAutoFillBackground(true);
  window.resize(size);
}

QStringList hiddenControls(const QWidget& window)
{
  return NS_WindowAudit::auditHiddenControls(&window, QStringLiteral("test window"),
                                             NS_WindowAudit::shownTexts(&window));
}

}  // namespace

// A caption over its knob passes; the knob hidden (its channel lacks it), the caption stands over
// empty space and fails, named; covered whole with it, or with something else in the knob's place,
// it passes again.
TEST(WindowAuditChecks, FailsOnALabelOverTheEmptyPlaceOfAHiddenControl)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  QWidget window;
  darken(window, {200, 120});
  auto* caption = new QLabel(QStringLiteral("THRESH"), &window);
  caption->setObjectName(QStringLiteral("thresholdCaption"));
  caption->setGeometry(10, 10, 60, 12);
  auto* knob = new CDial(&window, "threshold");
  knob->setNamedAddress(QStringLiteral("FEkInputGate/kGateThreshold"));
  knob->setGeometry(20, 24, 27, 27);
  window.show();
  drawNow(&window);
  EXPECT_EQ(hiddenControls(window), QStringList());

  knob->hide();
  drawNow(&window);
  QStringList failures = hiddenControls(window);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: label \"THRESH\" (thresholdCaption in")))
      << failures[0].toStdString();
  EXPECT_TRUE(failures[0].contains(QStringLiteral("its control threshold at (20.0, 24.0, 27.0 x 27.0) is hidden")))
      << failures[0].toStdString();

  // A plain cover over the caption and the knob's place hides the caption with its knob.
  auto* cover = new QWidget(&window);
  QPalette blue = cover->palette();
  blue.setColor(QPalette::Window, QColor(83, 94, 116));
  cover->setPalette(blue);
  cover->setAutoFillBackground(true);
  cover->setGeometry(5, 5, 80, 50);
  cover->show();
  drawNow(&window);
  EXPECT_EQ(hiddenControls(window), QStringList());

  // Something shown in the knob's place (a fixed level's picture) leaves no empty space.
  cover->hide();
  auto* fixed = new QLabel(&window);
  QString fixedPicture = QStringLiteral("4410_CHgt_8-1.png");
  fixed->setPixmap(NS_Utilities::loadPixmap(fixedPicture));
  fixed->setGeometry(knob->geometry());
  fixed->show();
  drawNow(&window);
  EXPECT_EQ(hiddenControls(window), QStringList());
}

// A knob that takes the size of a picture larger than its place in the form reaches over the key
// the form puts below it: that fails, naming both and both places; a knob whose picture fits its
// place passes.
TEST(WindowAuditChecks, FailsOnChildrenTheFormKeepsApartDrawnOverEachOther)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  // clang-format off
  const TFormChild rows[] = {
      {kDial, "sendKnob", nullptr, {10, 10, 27, 27}, nullptr, kKnob, {"CH_19_strip.png", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 5},
      {kDial, "panKnob", nullptr, {60, 10, 27, 27}, nullptr, kKnob, {"SC_matrixPanDial.png", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 4},
      {kLabel, "sendKey", nullptr, {8, 40, 35, 13}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "PRE", 0, 0, 0},
      {kLabel, "panKey", nullptr, {58, 40, 35, 13}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "PRE", 0, 0, 0},
  };
  // clang-format on
  QWidget window;
  darken(window, {120, 70});
  NS_FormBuilder::TFormResult result;
  const NS_FormBuilder::TChildren built = NS_FormBuilder::build(&window, rows, int(std::size(rows)), result);
  result += NS_FormBuilder::languageChange(built, rows, int(std::size(rows)), "AuditChecksTest");
  ASSERT_TRUE(result.ok());
  window.show();
  drawNow(&window);
  EXPECT_EQ(NS_FormBuilder::formGeometry(built.value(QStringLiteral("sendKnob"))), QRect(10, 10, 27, 27));
  EXPECT_EQ(NS_FormBuilder::formGeometry(&window), QRect()) << "no table built the window";
  const QStringList failures = NS_WindowAudit::auditChildOverlaps(&window, QStringLiteral("test window"));
  ASSERT_EQ(built.value(QStringLiteral("sendKnob"))->size(), QSize(37, 37)) << "the knob takes its picture's size";
  ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(failures[0].contains(QStringLiteral("sendKnob (10.0, 10.0, 37.0 x 37.0) and sendKey")))
      << failures[0].toStdString();
  EXPECT_TRUE(failures[0].contains(QStringLiteral("where the form gives them apart at (10.0, 10.0, 27.0 x 27.0)")))
      << failures[0].toStdString();
}

// A meter whose picture reaches over the frame line of the well it stands in fails; inside the
// well, or covering it whole, it passes.
TEST(WindowAuditChecks, FailsOnAChildOverTheFrameOfAWell)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  QWidget window;
  darken(window, {340, 200});
  auto* side = new QLabel(&window);
  side->setObjectName(QStringLiteral("side"));
  // Its well: (178, 20, 129 x 155) of the picture.
  QString sidePicture = QStringLiteral("RvdkSwiss78_nr_left.png");
  side->setPixmap(NS_Utilities::loadPixmap(sidePicture));
  side->setGeometry(0, 0, 318, 177);
  auto* band = new QLabel(&window);
  band->setObjectName(QStringLiteral("band"));
  QPixmap bar(127, 8);
  bar.fill(QColor(64, 192, 112));
  band->setPixmap(bar);
  band->setGeometry(179, 100, 127, 8);
  window.show();
  drawNow(&window);
  const QString name = QStringLiteral("test window");
  EXPECT_EQ(NS_WindowAudit::auditWellFrames(&window, name), QStringList());

  band->move(180, 100);
  drawNow(&window);
  const QStringList failures = NS_WindowAudit::auditWellFrames(&window, name);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: band paints (180.0, 100.0, 127.0 x 8.0) over the "
                                                    "frame of the well (178.0, 20.0, 129.0 x 155.0) that side draws")))
      << failures[0].toStdString();

  band->setPixmap(QPixmap());
  bar = QPixmap(140, 170);
  bar.fill(Qt::black);
  band->setPixmap(bar);
  band->setGeometry(170, 10, 140, 170);
  drawNow(&window);
  EXPECT_EQ(NS_WindowAudit::auditWellFrames(&window, name), QStringList()) << "a child over the whole well hides it";
}

// The toolkit's style writes the active window's title white on the accent, below the least
// contrast: that fails; the editor's frames write it in the panel's dark and pass, active and in
// the background.
TEST(WindowAuditChecks, FailsOnAWorkspaceTitleTheActiveTitleBarDoesNotCarry)
{
  ASSERT_TRUE(OnlineEditor::instance().host->connected());
  QMdiArea area;
  area.resize(500, 300);
  for (bool dressed : {false, true}) {
    auto* window = new QLabel(QStringLiteral("inside"));
    window->setObjectName(QStringLiteral("editorWindow"));
    QMdiSubWindow* frame = area.addSubWindow(window);
    window->setWindowTitle(QStringLiteral("Selected Channel"));
    frame->resize(300, 120);
    if (dressed)
      NS_WindowFrames::dressWorkspaceFrame(*frame);
    area.show();
    frame->show();
    drawNow(&area);
    const QStringList failures = NS_WindowAudit::auditTitle(window, QStringLiteral("test window"));
    if (dressed) {
      EXPECT_EQ(failures, QStringList());
    } else {
      ASSERT_FALSE(failures.isEmpty());
      EXPECT_TRUE(
          failures[0].startsWith(QStringLiteral("test window: the title \"Selected Channel\" of the active window")))
          << failures[0].toStdString();
      EXPECT_TRUE(failures[0].endsWith(QStringLiteral("below 4.5:1"))) << failures[0].toStdString();
    }
    delete frame;
  }
}
