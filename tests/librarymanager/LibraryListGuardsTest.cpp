// The library list's guards of the store and clear commands: whether the selection holds a
// read-only or a protected entry, each named once in a message, and whether every selected entry
// may be overwritten.
#include "LibraryWindowFixture.h"

#include <QList>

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
