// The Library window's Undo key after a change of one row, made as the user makes it with the keys,
// a drag and the colour box: a store, a clear, a drop onto a row of either list, the protect key and
// a colour each come back, and a second Undo makes them again.
#include "LibraryWindowFixture.h"

#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/COnOffButton.h"
#include "forms/CColComboBox.h"
#include "support/RunUntil.h"

#include <QTest>

namespace {

constexpr int kFileRow = 4;
constexpr int kOtherFileRow = 9;
constexpr int kUserRow = 122;  // the internal list's first user row
constexpr int kUserNumber = 123;

struct LibraryWindowUndo : LibraryWindow {
  LibraryWindowUndo()
  {
    setPreference(kPref_ConfirmLibraryStore, 0);
    setPreference(kPref_ConfirmLibraryRecall, 0);
  }
  // A key takes the next press only once its click delay after the last release has passed.
  void click(COnOffButton* button)
  {
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return !button->tracking(); })) << "the key's click delay never ended";
  }
  // A drag of the selected rows of from dropped onto the middle of the row of to.
  void dropOnto(CLibraryList* from, CLibraryList* to, int row)
  {
    CLibraryList::dragging = true;
    to->setDragState(from == to, false);
    const QRect r = to->visualItemRect(to->item(row));
    to->trackingTick(to->viewport()->mapToGlobal(r.center()));
    to->performDrop(from, row);
    CLibraryList::dragging = false;
  }
  void scrollTo(CLibraryList* list, int row) { list->scrollToItem(list->item(row)); }
  // The colour box as the keyboard changes it: one step down from the colour it shows.
  void nextColour()
  {
    window->colorCombo()->setFocus();
    QTest::keyClick(window->colorCombo(), Qt::Key_Down);
  }
  // What a row holds and shows: its bytes, its kind of row (empty, normal, protected) and, for the
  // device's rows, the colour of its display.
  QByteArray fileRowState(int row) { return fileEntry(row) + char('0' + fileList()->getItemType(row)); }
  QByteArray userRowState()
  {
    server->lock();
    const int colour = effects()->GetTovraLcdBack(quint16(kUserNumber));
    server->unlock();
    return internal(kUserNumber) + char('0' + internalList()->getItemType(kUserRow)) + char('0' + colour);
  }
};

// Undo brings back what the row held, and a second Undo makes the change again.
TEST_F(LibraryWindowUndo, UndoBringsBackTheOneRowAStoreAClearADropTheProtectKeyOrTheColourBoxChanged)
{
  const QByteArray fileBefore = effectRecord(5, "FILE BEFORE");
  const QByteArray otherFile = effectRecord(7, "FILE OTHER");
  const QByteArray userBefore = effectRecord(9, "USER BEFORE");
  enum Target { FileRow, UserRow };
  enum Picked { FromFile, FromInternal };
  enum Made { Store, Clear, Protect, Colour, DropOnFileRow, DropOnUserRow };
  const struct {
    const char* change;
    Target target;
    bool targetHeldData;
    Picked picked;  // the list whose row is selected
    int row;
    Made made;
    // clang-format off
  } cases[] = {
      {"a store into an empty file row", FileRow, false, FromFile, kFileRow, Store},
      {"a store over a file row", FileRow, true, FromFile, kFileRow, Store},
      {"a clear of a file row", FileRow, true, FromFile, kFileRow, Clear},
      {"a file row dropped onto another", FileRow, true, FromFile, kOtherFileRow, DropOnFileRow},
      {"an internal row dropped onto a file row", FileRow, false, FromInternal, 3, DropOnFileRow},
      {"a store into a user row of the device", UserRow, true, FromInternal, kUserRow, Store},
      {"a clear of a user row of the device", UserRow, true, FromInternal, kUserRow, Clear},
      {"a file row dropped onto a user row of the device", UserRow, true, FromFile, kOtherFileRow, DropOnUserRow},
      {"the protect key on a file row", FileRow, true, FromFile, kFileRow, Protect},
      {"the protect key on a user row of the device", UserRow, true, FromInternal, kUserRow, Protect},
      {"a colour from the colour box for a user row of the device", UserRow, true, FromInternal, kUserRow, Colour},
  };
  // clang-format on
  const auto make = [&](const auto& c) {
    CLibraryList* list = c.picked == FromFile ? fileList() : internalList();
    scrollTo(internalList(), kUserRow);
    scrollTo(list, c.row);
    select(list, {c.row});
    switch (c.made) {
    case Store:
      return click(window->store_button);
    case Clear:
      return click(window->clear_button);
    case Protect:
      return click(window->protect_button);
    case Colour:
      return nextColour();
    case DropOnFileRow:
      return dropOnto(list, fileList(), kFileRow);
    case DropOnUserRow:
      return dropOnto(list, internalList(), kUserRow);
    }
  };
  for (const auto& c : cases) {
    setFileEntry(kFileRow, c.target == FileRow && c.targetHeldData ? fileBefore : QByteArray());
    setFileEntry(kOtherFileRow, otherFile);
    setInternal(kUserNumber, userBefore);
    window->diskData()->flushUndos();
    auto target = [&] { return c.target == FileRow ? fileRowState(kFileRow) : userRowState(); };
    const QByteArray before = target();
    dialogs.messages.clear();

    make(c);
    ASSERT_TRUE(dialogs.messages.isEmpty()) << c.change << ": " << dialogs.messages.join(" / ").toStdString();
    ASSERT_NE(target(), before) << c.change
                                << " changes the row; asked: " << dialogs.questions.join(" / ").toStdString();

    const QByteArray after = target();

    click(window->undo_button);
    EXPECT_EQ(target(), before) << "Undo after " << c.change << " brings back what the row held";
    click(window->undo_button);
    EXPECT_EQ(target(), after) << "a second Undo after " << c.change << " makes it again";
    EXPECT_EQ(fileEntry(kOtherFileRow), otherFile) << c.change;
  }
}

}  // namespace
