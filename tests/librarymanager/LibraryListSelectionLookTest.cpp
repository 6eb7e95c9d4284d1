// The library list's selected rows in sight: a list with the focus swaps the text and row colours
// of a selected row's title; a list without it frames the selected titles, so that the row a
// command (a recall, a store) acted on stays visible once the focus went elsewhere.
#include "LibraryWindowFixture.h"

#include "KernelLayer/support/PanelLook.h"
#include "support/RunUntil.h"

#include <QImage>

namespace {

// How many pixels of the colour the row's title cell holds.
int pixelsOf(CLibraryList* list, int row, const QColor& colour)
{
  const QImage image = list->viewport()->grab().toImage();
  const QRect rect = list->visualItemRect(list->item(row));
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = list->indexWidth(); x < rect.right() && x < image.width(); ++x)
      count += image.pixelColor(x, y) == colour;
  return count;
}

}  // namespace

TEST_F(LibraryWindow, ASelectedRowStaysInSightWhenItsListLosesTheFocus)
{
  setFileEntry(3, effectRecord(3, "THIRD"));
  CLibraryList* list = fileList();
  const QColor frame = QColor::fromRgb(NS_PanelLook::colours().accent);
  const QColor base = list->palette().color(QPalette::Active, QPalette::Base);
  list->clearSelection();
  list->item(3)->setSelected(true);

  list->setFocus();
  ASSERT_TRUE(runUntil([&] { return list->hasFocus(); }));
  const int baseFocused = pixelsOf(list, 3, base);
  EXPECT_LT(baseFocused, pixelsOf(list, 2, base)) << "with the focus the selected title is shown inverted";
  EXPECT_EQ(pixelsOf(list, 3, frame), 0);

  internalList()->setFocus();
  ASSERT_TRUE(runUntil([&] { return !list->hasFocus(); }));
  EXPECT_GT(pixelsOf(list, 3, frame), list->visualItemRect(list->item(3)).height()) << "framed without the focus";
  EXPECT_EQ(pixelsOf(list, 2, frame), 0) << "a row not selected has no frame";
}
