// No list of the Library window draws its selection as a list with the keys does (the selected
// titles inverted) when it has not the keyboard focus: with the other list's, a title editor's,
// another window's or the window's own command buttons' clicks, both lists draw what the commands
// will act on, and a click on a row gives its list the keys even after another window had them.
#include "LibraryWindowFixture.h"

#include "KernelLayer/support/PanelLook.h"
#include "Widgets/CLibraryList/CLibTitleEdit.h"
#include "Widgets/COnOffButton.h"
#include "support/RunUntil.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace SelectionLook {

constexpr int kFileRow = 3;
constexpr int kInternalRow = 2;

// How many pixels of the colour the row's title cell holds.
int titlePixelsOf(CLibraryList* list, int row, const QColor& colour)
{
  const QImage image = list->viewport()->grab().toImage();
  const QRect rect = list->visualItemRect(list->item(row));
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = list->indexWidth(); x < rect.right() && x < image.width(); ++x)
      count += image.pixelColor(x, y) == colour;
  return count;
}

// Whether the selected row is drawn as in a list with the keys: its title inverted, the row colour
// turned into the text colour over most of the title cell (a row drawn plainly or framed shows the
// text colour in its letters only).
bool drawnWithTheKeys(CLibraryList* list, int row)
{
  const QColor text = list->palette().color(QPalette::Active, QPalette::Text);
  const QRect rect = list->visualItemRect(list->item(row));
  const int cell = (rect.right() - list->indexWidth()) * rect.height();
  return titlePixelsOf(list, row, text) > cell / 2;
}

struct SelectionWithoutKeys : LibraryWindow {
  SelectionWithoutKeys()
  {
    setFileEntry(kFileRow, effectRecord(kFileRow, "THIRD"));
    other.resize(200, 100);
    otherEdit = new QLineEdit(&other);
  }
  void clickRow(CLibraryList* list, int row)
  {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    pumpUntil([] { return false; }, 0.02);
  }
  // Both lists with a row selected, the file list with the keys.
  void selectBoth()
  {
    select(internalList(), {kInternalRow});
    select(fileList(), {kFileRow});
  }
  void activateOther()
  {
    other.show();
    QApplication::setActiveWindow(&other);
    otherEdit->setFocus();
    pumpUntil([&] { return otherEdit->hasFocus(); }, 10);
  }

  QWidget other;
  QLineEdit* otherEdit = nullptr;
};

}  // namespace SelectionLook

using SelectionLook::drawnWithTheKeys;
using SelectionLook::kFileRow;
using SelectionLook::kInternalRow;
using SelectionLook::SelectionWithoutKeys;

TEST_F(SelectionWithoutKeys, OnlyTheListWithTheKeysDrawsItsSelectionInverted)
{
  const struct {
    const char* where;
    std::function<void(SelectionWithoutKeys&)> moveKeys;
    CLibraryList* (SelectionWithoutKeys::*withKeys)() const;  // the list that has them after, or none
  } cases[] = {
      {"the other list clicked", [](SelectionWithoutKeys& t) { t.clickRow(t.internalList(), kInternalRow); },
       &LibraryWindow::internalList},
      {"a title being edited",
       [](SelectionWithoutKeys& t) {
         // The second single click on the one selected row opens its title.
         t.clickRow(t.fileList(), kFileRow);
         if (t.fileList()->titleEditor()->isHidden())
           t.clickRow(t.fileList(), kFileRow);
         pumpUntil([&] { return !t.fileList()->titleEditor()->isHidden(); }, 10);
       },
       nullptr},
      {"another window with the keys", [](SelectionWithoutKeys& t) { t.activateOther(); }, nullptr},
      {"a command button clicked",
       [](SelectionWithoutKeys& t) {
         QTest::mouseClick(t.window->protect_button, Qt::LeftButton);
         QTest::mouseClick(t.window->protect_button, Qt::LeftButton);
       },
       &LibraryWindow::fileList},
      {"a click on the other list's row after another window had the keys",
       [](SelectionWithoutKeys& t) {
         t.activateOther();
         QApplication::setActiveWindow(t.window.get());
         t.clickRow(t.internalList(), kInternalRow + 1);
       },
       &LibraryWindow::internalList},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    selectBoth();
    ASSERT_TRUE(drawnWithTheKeys(fileList(), kFileRow));
    ASSERT_FALSE(drawnWithTheKeys(internalList(), kInternalRow));
    c.moveKeys(*this);
    CLibraryList* keys = c.withKeys ? (this->*c.withKeys)() : nullptr;
    for (CLibraryList* list : {fileList(), internalList()}) {
      const int row = list == fileList() ? kFileRow : list->currentRow();
      EXPECT_EQ(list->hasFocus(), list == keys) << (list == fileList() ? "the FILE list" : "the INTERNAL DATA list");
      EXPECT_EQ(drawnWithTheKeys(list, row), list->hasFocus())
          << (list == fileList() ? "the FILE list" : "the INTERNAL DATA list") << " draws row " << row
          << (list->hasFocus() ? " framed though it has the keys" : " inverted without the keys");
    }
    fileList()->editFocusOut();
    other.hide();
    QApplication::setActiveWindow(window.get());
  }
}
