// The Library window's keys as a user sees them: the command column (STORE, RCL, CLEAR, UNDO,
// PROTECT) and its frames stand clear of the strip's divider and of the window's right edge, and
// nothing stands between the file keys (OPEN, CLOSE, SAVE, SAVEAS) or the jump keys but the panel.
#include "LibraryWindowFixture.h"

#include "Widgets/CLibraryList/CDecorationPanel.h"
#include "Widgets/COnOffButton.h"

#include <QImage>

namespace {

// How many pixels of the columns, over the rows, differ from the colour.
int otherPixels(const QImage& image, int left, int right, int top, int bottom, QRgb colour)
{
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      count += image.pixel(x, y) != colour;
  return count;
}

QImage shotOf(QWidget* w)
{
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST_F(LibraryWindow, TheCommandColumnStandsClearOfTheWindowsEdges)
{
  CDecorationPanel* panel = window->cDecorationPanel1;
  const QImage shot = shotOf(panel);
  const int W = shot.width();
  const QRgb strip = panel->area2BGColor().rgb();
  // The strip's rows between its upper and lower edges: 3 columns clear inside the divider
  // (x = W - 56) and inside the window's border (x = W - 1).
  const int top = 8, bottom = shot.height() - 10;
  EXPECT_EQ(otherPixels(shot, W - 4, W - 2, top, bottom, strip), 0) << "a key or frame runs into the right edge";
  EXPECT_EQ(otherPixels(shot, W - 55, W - 53, top, bottom, strip), 0) << "a key or frame runs into the divider";
  // Each command key lies inside that margin, its frame round it.
  for (QWidget* key : {static_cast<QWidget*>(window->store_button), static_cast<QWidget*>(window->recall_button),
                       static_cast<QWidget*>(window->clear_button), static_cast<QWidget*>(window->undo_button),
                       static_cast<QWidget*>(window->protect_button)}) {
    ASSERT_NE(key, nullptr);
    const QRect r(key->mapTo(panel, QPoint(0, 0)), key->size());
    EXPECT_GT(otherPixels(shot, r.left(), r.right(), r.top(), r.bottom(), strip), 0)
        << key->objectName().toStdString() << " shows";
  }
}

TEST_F(LibraryWindow, NoBarStandsBesideTheFileAndJumpKeys)
{
  // The gaps between neighbouring keys, and the 3 columns outside the first and last, over the
  // keys' rows: the panel's face alone.
  struct TGaps {
    CLibraryPanel* panel;
    QList<int> edges;  // x of the first column beside a key, in steps of the three-column recess
    QList<int> rows;  // y of the keys' tops
  };
  const TGaps gaps[] = {
      {window->librarypanel_left, {8, 51, 57, 100, 106, 149, 155, 198}, {28}},
      {window->librarypanel_right, {144, 187}, {10, 28, 46}},
  };
  for (const TGaps& g : gaps) {
    const QImage shot = shotOf(g.panel);
    for (int y : g.rows) {
      const QRgb face = shot.pixel(g.edges[0], y);
      for (int x : g.edges)
        EXPECT_EQ(otherPixels(shot, x, x + 2, y, y + 11, face), 0)
            << g.panel->objectName().toStdString() << ": a bar beside a key at x " << x << ", y " << y;
    }
  }
}
