// The marks of a box's keys as a user reads them: the host's own box shows the keyboard focus on
// its OK as the editor's boxes do, and in every box the default button's mark (what Return presses)
// and the focus frame (what Space presses) read apart at a glance: another colour, each clear of the
// other, both legible on the panel. The check itself fails on a box whose style draws no focus.
#include "TContrast.h"
#include "TFocusMarks.h"
#include "TOnlineEditor.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include "session/THostBoxStyle.h"
#include "session/THostNoticeBox.h"
#include "session/THostNotices.h"

#include "KernelLayer/support/PanelLook.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A push button whose style option the test may take, to draw it as it looks default, focused,
// both or neither.
class ProbeButton : public QPushButton {
public:
  using QPushButton::initStyleOption;
  using QPushButton::QPushButton;
};

enum EKeyLook { kPlain = 0, kDefault = 1, kFocused = 2 };

QImage buttonLook(ProbeButton* button, int look)
{
  QStyleOptionButton option;
  button->initStyleOption(&option);
  option.features &= ~QStyleOptionButton::DefaultButton;
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_MouseOver);
  if (look & kDefault)
    option.features |= QStyleOptionButton::DefaultButton;
  if (look & kFocused)
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  QImage picture(button->size(), QImage::Format_RGB32);
  picture.fill(button->palette().color(QPalette::Window));
  QPainter painter(&picture);
  button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
  return picture;
}

// The pixels of the mark a look adds to the plain button, at 3:1 or more against it, by colour.
QHash<QRgb, int> markColours(const QImage& plain, const QImage& marked)
{
  QHash<QRgb, int> colours;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb a = plain.pixel(x, y), b = marked.pixel(x, y);
      if (a != b && NS_WindowAudit::contrastRatio(a, b) >= NS_WindowAudit::kFocusContrast)
        ++colours[b & 0xffffff];
    }
  return colours;
}

int pixelsOf(const QHash<QRgb, int>& colours)
{
  int n = 0;
  for (int count : colours)
    n += count;
  return n;
}

QRgb mostOf(const QHash<QRgb, int>& colours)
{
  QRgb best = 0;
  int most = -1;
  for (auto it = colours.begin(); it != colours.end(); ++it)
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  return best;
}

int pixelsOfColour(const QImage& picture, QRgb colour)
{
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      n += (picture.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
  return n;
}

// How far apart two marks must read to be told apart at a glance, beside being of two hues.
constexpr double kMarksApart = 1.4;
constexpr int kHueApart = 60;

// The failures of the two marks on a button of the dialog.
QStringList marksOfKeys(ProbeButton* button, const QString& name)
{
  QStringList failures;
  const QImage plain = buttonLook(button, kPlain);
  const QHash<QRgb, int> defaultMark = markColours(plain, buttonLook(button, kDefault));
  const QHash<QRgb, int> focusFrame = markColours(plain, buttonLook(button, kFocused));
  const QImage both = buttonLook(button, kDefault | kFocused);
  const int least = NS_WindowAudit::kLeastFocusMark;
  if (pixelsOf(defaultMark) < least || pixelsOf(focusFrame) < least) {
    failures << QStringLiteral("%1: the default button's mark shows in %2 pixels, the focus frame in %3, where a "
                               "user needs %4 of each")
                    .arg(name)
                    .arg(pixelsOf(defaultMark))
                    .arg(pixelsOf(focusFrame))
                    .arg(least);
    return failures;
  }
  const QRgb mark = mostOf(defaultMark), frame = mostOf(focusFrame);
  const int hues = qAbs(QColor::fromRgb(mark).hslHue() - QColor::fromRgb(frame).hslHue());
  const bool grey = QColor::fromRgb(mark).hslSaturation() < 40 || QColor::fromRgb(frame).hslSaturation() < 40;
  const double apart = NS_WindowAudit::contrastRatio(mark, frame);
  if (apart < kMarksApart || !(grey || qMin(hues, 360 - hues) >= kHueApart))
    failures << QStringLiteral("%1: the default button's mark (%2) and the focus frame (%3) read alike, %4:1 apart")
                    .arg(name, NS_WindowAudit::colourText(mark), NS_WindowAudit::colourText(frame))
                    .arg(apart, 0, 'f', 2);
  // On the default button that holds the focus both show, each whole.
  const int markShown = pixelsOfColour(both, mark), frameShown = pixelsOfColour(both, frame);
  if (markShown < defaultMark.value(mark) || frameShown < focusFrame.value(frame))
    failures << QStringLiteral("%1: on the default button with the focus the mark shows %2 of its %3 pixels, the "
                               "frame %4 of its %5")
                    .arg(name)
                    .arg(markShown)
                    .arg(defaultMark.value(mark))
                    .arg(frameShown)
                    .arg(focusFrame.value(frame));
  return failures;
}

// A dialog of two buttons in a look, shown; the look given by the setup.
struct KeysDialog {
  QDialog dialog;
  ProbeButton* yes;
  ProbeButton* no;
  explicit KeysDialog(const std::function<void(QDialog*)>& look)
  {
    NS_PanelLook::useForApplication();
    auto* row = new QHBoxLayout(&dialog);
    yes = new ProbeButton(QStringLiteral("&Yes"), &dialog);
    no = new ProbeButton(QStringLiteral("&No"), &dialog);
    row->addWidget(yes);
    row->addWidget(no);
    look(&dialog);
    dialog.show();
    settleEvents();
  }
};

}  // namespace

// The host's box of a notice, in the application the plug-in brings: its OK, the one control, shows
// the focus in the accent along its edge as the editor's boxes do.
TEST(KeyMarksAudit, TheHostsBoxShowsTheFocusOnItsOk)
{
  NS_WindowAudit::OnlineEditor& editor = NS_WindowAudit::OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  QPointer<THostNoticeBox> box =
      new THostNoticeBox(QString::fromLatin1(THostNotices::kCaption),
                         QStringLiteral("The built-in device's memory cannot be used: it is cut short."), 0);
  box->showOver();
  ASSERT_TRUE(runUntil([&] { return box && box->isActiveWindow(); }));
  settleEvents();
  QStringList reached;
  const QStringList failures = NS_WindowAudit::auditFocusMarks(box, QStringLiteral("host's box"), &reached);
  EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), "");
  ASSERT_EQ(reached.size(), 1) << reached.join(QLatin1Char(' ')).toStdString();
  auto* ok = qobject_cast<QPushButton*>(QApplication::focusWidget());
  ASSERT_NE(ok, nullptr);
  // Two pixels round the whole button, in the accent.
  const QImage picture = ok->grab().toImage();
  const int frame = 2 * 2 * (ok->width() + ok->height()) - 16;
  EXPECT_GE(pixelsOfColour(picture, NS_PanelLook::colours().accent), frame)
      << "the focus frame round the " << ok->width() << "x" << ok->height() << " OK";
  box->close();
  EditorWorkspace::flushDeletes();
  EXPECT_TRUE(box.isNull());
}

// The editor's boxes and dialogs, and the host's box: the default button's light line within its
// edge and the orange focus frame along it read apart, and both show on the default button that
// holds the focus. Without the look's focus frame the check fails.
TEST(KeyMarksAudit, TheDefaultButtonsMarkAndTheFocusFrameReadApart)
{
  const struct {
    const char* name;
    std::function<void(QDialog*)> look;
  } looks[] = {
      {"the editor's box", [](QDialog* d) { NS_PanelLook::applyToDialog(d); }},
      {"the host's box", [](QDialog* d) { THostBoxStyle::applyTo(d); }},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    KeysDialog keys(look.look);
    const QStringList failures = marksOfKeys(keys.yes, QString::fromLatin1(look.name));
    EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), "");
  }

  // The toolkit's own look: its default button's line and its focus are of one orange.
  KeysDialog plain([](QDialog*) {});
  EXPECT_FALSE(marksOfKeys(plain.yes, QStringLiteral("the toolkit's look")).isEmpty());
}
