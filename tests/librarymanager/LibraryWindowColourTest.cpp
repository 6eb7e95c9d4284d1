// The Library window's LCD back colour box and keys: the colour shown at binding, a colour picked
// for the internal selection (focus moved there, refused for protected or read-only rows and while
// the list is busy), the keys that move between the lists, and a second binding.
#include "LibraryWindowFixture.h"

#include "Widgets/CLibraryList/TSemaphoreHelper.h"
#include "forms/CColComboBox.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kFirstUserRow = 122;  // entry 123, the first user entry
constexpr int kEfLibrary = 272;  // kBackupMemoryEfLibrary: per effect unit
constexpr int kEfLibLast = 1;  // kMemEfLibLast

struct LibraryColour : LibraryWindow {
  LibraryColour()
  {
    for (int i = 0; i < 3; ++i)
      setInternal(kFirstUserRow + 1 + i, effectRecord(i, "USER"));
    setColour(kFirstUserRow + 1, 1);
  }
  int colour(int number) const
  {
    server->lock();
    const int c = effects()->GetTovraLcdBack(quint16(number));
    server->unlock();
    return c;
  }
  void setColour(int number, int c)
  {
    server->lock();
    effects()->SetTovraLcdBack(quint16(number), quint8(c), 4095);
    server->unlock();
  }
};

TEST_F(LibraryColour, TheBoxShowsTheLastEntryOfTheEditedEffectUnit)
{
  setColour(kFirstUserRow + 2, 2);
  setColour(kFirstUserRow + 3, 3);
  server->setIndParam(kEfLibrary, kEfLibLast, 0, kFirstUserRow + 2, TServerValues::dirtyAllFlags(), kPostNone);
  server->setIndParam(kEfLibrary, kEfLibLast, 2, kFirstUserRow + 3, TServerValues::dirtyAllFlags(), kPostNone);
  const struct {
    int unit;
    int colour;
  } rows[] = {{0, 2}, {2, 3}};
  for (const auto& r : rows) {
    server->setAlternetiveEffectUnitSelection(r.unit);
    LibraryHelper other(nullptr, "Library", WFlags());
    server->lock();
    other.postInitialize(*server);
    server->unlock();
    server->setAlternetiveEffectUnitSelection(-1);
    EXPECT_EQ(other.colorCombo()->currentIndex(), r.colour) << "unit " << r.unit;
  }
}

TEST_F(LibraryColour, APickedColourGoesToTheInternalSelectionEvenFromTheFileList)
{
  select(internalList(), {kFirstUserRow, kFirstUserRow + 1});
  select(fileList(), {0});
  QSignalSpy announced(server.get(), &TServerValues::LCDBackColorChanged);
  window->setColorComboColor(4);
  EXPECT_TRUE(internalList()->hasFocus()) << "the focus moved to the internal list";
  EXPECT_EQ(colour(kFirstUserRow + 1), 4);
  EXPECT_EQ(colour(kFirstUserRow + 2), 4);
  EXPECT_EQ(window->colorCombo()->currentIndex(), 4);
  EXPECT_GE(announced.count(), 1);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibraryColour, AColourIsRefusedForProtectedOrReadOnlyRowsAndWhileTheListIsBusy)
{
  // A read-only preset among the selection.
  select(internalList(), {kFirstUserRow - 1, kFirstUserRow});
  window->setColorComboColor(3);
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Read only  or  Protected.")});
  EXPECT_EQ(colour(kFirstUserRow + 1), 1);

  // A busy list sets nothing, and the window neither shows nor announces the colour.
  select(internalList(), {kFirstUserRow});
  window->lcdBackColorChanged(1);
  QSignalSpy announced(server.get(), &TServerValues::LCDBackColorChanged);
  {
    TSemaphoreHelper held(internalList()->busyGuard());
    ASSERT_FALSE(held.isBusy());
    EXPECT_FALSE(internalList()->setLcdBackColor(3));
    window->setColorComboColor(3);
  }
  EXPECT_EQ(colour(kFirstUserRow + 1), 1);
  EXPECT_EQ(window->colorCombo()->currentIndex(), 1);
  EXPECT_EQ(announced.count(), 0);

  // Without the focus the list answers false and says nothing.
  select(fileList(), {0});
  dialogs.messages.clear();
  EXPECT_FALSE(internalList()->setLcdBackColor(2));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibraryColour, TheBoxIsEnabledOnlyWithTheInternalListFocusedAndSelected)
{
  select(internalList(), {kFirstUserRow});
  EXPECT_TRUE(window->colorCombo()->isEnabled());
  select(fileList(), {0});
  EXPECT_FALSE(window->colorCombo()->isEnabled());
}

TEST_F(LibraryColour, TabLeftAndRightMoveToTheOtherListAndSpaceDoesNothing)
{
  select(fileList(), {2});
  const struct {
    Qt::Key key;
    CLibraryList* focused;
  } rows[] = {{Qt::Key_Tab, internalList()},
              {Qt::Key_Left, fileList()},
              {Qt::Key_Right, internalList()},
              {Qt::Key_Tab, fileList()}};
  for (const auto& r : rows) {
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr);
    QTest::keyClick(from, r.key);
    EXPECT_TRUE(r.focused->hasFocus()) << r.key;
  }
  QTest::keyClick(fileList(), Qt::Key_Space);
  EXPECT_TRUE(fileList()->hasFocus());
  EXPECT_EQ(fileList()->selectedItems().size(), 1);
  EXPECT_TRUE(fileList()->item(2)->isSelected());
}

TEST_F(LibraryColour, ASecondBindingKeepsTheFirstServer)
{
  RecordingLibServer other;
  window->postInitialize(other);
  EXPECT_EQ(window->memAPI(), server.get());
  EXPECT_EQ(internalList()->memAPI(), server.get());
  other.requestTermination();
}

}  // namespace
