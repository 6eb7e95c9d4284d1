// The library list's guards of the store and clear commands: whether the selection holds a
// read-only or a protected entry, each named once in a message, and whether every selected entry
// may be overwritten.
#include "LibraryWindowFixture.h"

#include "KernelLayer/document/SystemPreferences.h"

#include <QList>

#include <functional>

namespace {

enum class Guard { ReadOnly, Protected, Overwritable };

struct LibraryListGuards : LibraryWindow {
  LibraryListGuards()
  {
    setFileEntry(1, effectRecord(1, "FIRST"));
    setFileEntry(4, effectRecord(4, "FOURTH"));
    window->diskData()->flushUndos();
    fileList()->lib_SetProtect(4, 1);
  }
  static bool ask(CLibraryList* list, Guard guard)
  {
    switch (guard) {
    case Guard::ReadOnly:
      return list->containsReadOnlyLibrary();
    case Guard::Protected:
      return list->containsProtectedLibrary();
    case Guard::Overwritable:
      return list->allOverwritableLibrary();
    }
    return false;
  }
};

}  // namespace

TEST_F(LibraryListGuards, ReadOnlyAndProtectedSelectionsAreFoundAndNamedOnce)
{
  ASSERT_EQ(fileList()->getItemType(4), CLibraryList::kRowProtected);
  ASSERT_EQ(internalList()->getItemType(0), CLibraryList::kRowReadOnly);
  const struct {
    bool internal;
    QList<int> rows;
    Guard guard;
    bool result;
    QStringList messages;
  } cases[] = {
      {false, {1}, Guard::ReadOnly, false, {}},
      {false, {1}, Guard::Protected, false, {}},
      {false, {1}, Guard::Overwritable, true, {}},
      {false, {4}, Guard::ReadOnly, false, {}},
      {false, {1, 4}, Guard::Protected, true, {"Protected."}},
      {false, {1, 4}, Guard::Overwritable, false, {"Protected."}},
      {true, {0}, Guard::ReadOnly, true, {"Read only."}},
      {true, {0}, Guard::Protected, false, {}},
      {true, {0}, Guard::Overwritable, false, {"Read only."}},
      {true, {0, 1}, Guard::ReadOnly, true, {"Read only."}},
  };
  for (const auto& c : cases) {
    CLibraryList* list = c.internal ? internalList() : fileList();
    SCOPED_TRACE(testing::Message() << c.internal << " " << c.rows.first() << " " << int(c.guard));
    list->clearSelection();
    for (int r : c.rows)
      list->item(r)->setSelected(true);
    dialogs.messages.clear();
    EXPECT_EQ(ask(list, c.guard), c.result);
    EXPECT_EQ(dialogs.messages, c.messages);
  }
}

// What each command of the Library window says when its target in the INTERNAL DATA list is a
// preset or a protected user entry, as the manual's messages table gives it: STORE, CLEAR and a
// drop name which of the two the target is; a colour, and a drop of more rows than fit from a row
// on, say "Read only  or  Protected.".
TEST_F(LibraryListGuards, ACommandOnAPresetOrAProtectedEntrySaysWhichItIs)
{
  constexpr int kPresetRow = 0;
  constexpr int kFirstUserRow = 122;  // U1, entry 123
  setPreference(kPref_ConfirmLibraryStore, 0);
  setInternal(kFirstUserRow + 1, effectRecord(1, "LOCKED"));
  internalList()->lib_SetProtect(kFirstUserRow, 1);
  ASSERT_EQ(internalList()->getItemType(kFirstUserRow), CLibraryList::kRowProtected);
  ASSERT_EQ(internalList()->getItemType(kPresetRow), CLibraryList::kRowReadOnly);
  const int lastRow = internalList()->count() - 1;
  setInternal(lastRow + 1, effectRecord(2, "LAST"));
  internalList()->lib_SetProtect(lastRow, 1);

  using Command = std::function<void(LibraryListGuards&, int row)>;
  const struct {
    const char* what;
    Command command;
    const char* protectedSays;
    const char* presetSays;
  } commands[] = {
      {"STORE",
       [](LibraryListGuards& t, int row) {
         t.select(t.internalList(), {row});
         t.window->btnStoreClick();
       },
       "Protected.", "Read only."},
      {"CLEAR",
       [](LibraryListGuards& t, int row) {
         t.select(t.internalList(), {row});
         t.window->btnClearClick();
       },
       "Protected.", "Read only."},
      {"a drop from the file list",
       [](LibraryListGuards& t, int row) {
         t.select(t.fileList(), {1});
         t.internalList()->dropSwapCopy(t.fileList(), row, false);
       },
       "Protected.", "Read only."},
      {"a colour",
       [](LibraryListGuards& t, int row) {
         t.select(t.internalList(), {row});
         t.window->setColorComboColor(2);
       },
       "Read only  or  Protected.", "Read only  or  Protected."},
  };
  for (const auto& c : commands) {
    for (const bool protectedTarget : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (protectedTarget ? " onto a protected entry" : " onto a preset"));
      dialogs.messages.clear();
      c.command(*this, protectedTarget ? kFirstUserRow : kPresetRow);
      EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(protectedTarget ? c.protectedSays : c.presetSays)});
    }
  }

  // Two rows dropped on the last row, which is protected: more rows than fit, and a target that
  // may not be written.
  dialogs.messages.clear();
  dialogs.questions.clear();
  select(fileList(), {1, 4});
  internalList()->dropSwapCopy(fileList(), lastRow, false);
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Too many rows are selected. - Storing anyway ?")});
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Read only  or  Protected.")});
}
