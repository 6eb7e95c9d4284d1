// The entry the effect unit was recalled from, swapped or moved in the Library list of the device's
// effect library, online with the device simulator: the device keeps its recalled number on the
// entry, so the editor's does too, and the edit buffer keeps its program. The effect editor's title
// and colour are both those of that program, before and after a redraw, as are the device's edit
// buffer's; a store afterwards gives the stored entry that program's colour at both ends.
#include "LibraryListOnline.h"

#include "Widgets/CLibraryList/CLibTitleEdit.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/StateDisplayWidget.h"
#include "WindowManager/WindowRegistry.h"
#include "forms/HelperWindows.h"
#include "forms/genericEditor.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// User entries U1 to U4, and factory programs of two colours (cyan and yellow).
constexpr int kMovedFirstUser = 123;
constexpr int kMovedCyanProgram = 1;
constexpr int kMovedYellowProgram = 80;
constexpr int kMovedCyan = 3;
constexpr int kMovedYellow = 1;

class MovedRig : public LibraryListOnline {
public:
  MovedRig() : LibraryListOnline(kMovedFirstUser + 4) {}

  // A factory program stored into an entry through the list, at both ends.
  bool put(int factory, int entry)
  {
    return list.recallLibrary(quint16(factory), TServerValues::dirtyAllFlags()) == 0 &&
           list.storeLibrary(quint16(entry)) == 0 &&
           runUntil([&] { return host.device().library().entry(entry).valid; }) && settled();
  }

  long recalledNumber() const
  {
    return server->getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0);
  }
};

QString shownTitle(const QByteArray& title)
{
  return QString::fromLatin1(title).trimmed();
}

}  // namespace

TEST(RecalledEntryMoved, TheEffectEditorsTitleAndColourStayThoseOfTheEditBuffersProgram)
{
  const struct {
    const char* name;
    std::function<bool(MovedRig&)> move;
    int programNowInTheEntry;  // the entry whose program stands in U1 afterwards
  } cases[] = {
      {"U1 swapped with U2",
       [](MovedRig& r) { return r.list.swapLibrary(&r.list, kMovedFirstUser, kMovedFirstUser + 1) == 0; },
       kMovedFirstUser + 1},
      {"U1 moved below U3",
       [](MovedRig& r) { return r.list.insertLibrary(kMovedFirstUser, kMovedFirstUser + 3, 1) == 0; },
       kMovedFirstUser + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MovedRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.put(kMovedCyanProgram, kMovedFirstUser));
    ASSERT_TRUE(rig.put(kMovedYellowProgram, kMovedFirstUser + 1));
    ASSERT_TRUE(rig.put(kMovedYellowProgram, kMovedFirstUser + 2));
    ASSERT_EQ(rig.list.recallLibrary(kMovedFirstUser, TServerValues::dirtyAllFlags()), 0);
    ASSERT_TRUE(rig.settled());
    const QString title = shownTitle(rig.host.device().editBuffer(0).title);
    const QString movedInTitle = shownTitle(rig.host.device().library().entry(c.programNowInTheEntry).title);
    ASSERT_NE(title, movedInTitle) << "the two programs tell apart by their titles";

    rig.server->editor_generic();
    auto* editor = findEditor<genericEditor>(rig.server->editors());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(runUntil([&] { return editor->effectNameEdit_2->text().trimmed() == title; }))
        << editor->effectNameEdit_2->text().toStdString();
    ASSERT_EQ(editor->lcdColorPanel->value(), kMovedCyan);

    ASSERT_TRUE(c.move(rig));
    ASSERT_TRUE(rig.settled());
    // The device: U1 holds the other program and is still the recalled entry; the edit buffer keeps
    // its program, its title and its colour.
    EXPECT_EQ(shownTitle(rig.host.device().library().entry(kMovedFirstUser).title), movedInTitle);
    EXPECT_EQ(rig.host.device().library().entry(kMovedFirstUser).colour, kMovedYellow);
    EXPECT_EQ(rig.host.device().library().recalled(0), kMovedFirstUser);
    EXPECT_EQ(shownTitle(rig.host.device().editBuffer(0).title), title);
    EXPECT_EQ(rig.host.device().editBuffer(0).colour, kMovedCyan);
    // The editor matches it.
    EXPECT_EQ(rig.recalledNumber(), kMovedFirstUser);
    EXPECT_EQ(rig.list.getLCDBackColor(kMovedFirstUser), kMovedYellow);
    EXPECT_EQ(editor->effectNameEdit_2->text().trimmed(), title);
    EXPECT_EQ(editor->lcdColorPanel->value(), kMovedCyan);
    emit rig.server->LCDBackColorChanged();
    EXPECT_EQ(editor->effectNameEdit_2->text().trimmed(), title);
    EXPECT_EQ(editor->lcdColorPanel->value(), kMovedCyan) << "redrawn";

    // A store of the edit buffer: the stored entry takes its program's colour, at both ends.
    ASSERT_EQ(rig.list.storeLibrary(kMovedFirstUser + 3), 0);
    ASSERT_TRUE(runUntil([&] { return rig.host.device().library().entry(kMovedFirstUser + 3).valid; }));
    ASSERT_TRUE(rig.settled());
    EXPECT_EQ(rig.host.device().library().entry(kMovedFirstUser + 3).colour, kMovedCyan);
    EXPECT_EQ(rig.list.getLCDBackColor(kMovedFirstUser + 3), kMovedCyan);
    EXPECT_EQ(editor->lcdColorPanel->value(), kMovedCyan);
  }
}

// After a swap or move of the recalled entry, a colour chosen in the Library window for a row whose
// title is open for editing (a second click on the selected row opens it, and choosing the colour
// takes the focus from it) is only a colour: the effect editor keeps its title, that of the program
// in the edit buffer, at both ends. The edit buffer's colour follows a colour given to the number it
// was recalled from, as the device's does, and no other.
TEST(RecalledEntryMoved, AColourChosenInTheLibraryWindowChangesNoTitle)
{
  constexpr int kMagenta = 2;
  constexpr int kWhite = 4;
  constexpr int kRecalled = kMovedFirstUser + 2;  // U3
  const struct {
    const char* name;
    int moveTo;  // the row U3 is swapped with (a drop with Shift) or moved above
    bool swap;
    int programNowIn;  // the entry that holds the edit buffer's program afterwards
  } cases[] = {
      {"U3 swapped with U2", kMovedFirstUser + 1, true, kMovedFirstUser + 1},
      {"U3 moved above U1", kMovedFirstUser, false, kMovedFirstUser},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MovedRig rig;
    ASSERT_TRUE(rig.ready());
    rig.workspace->main->show();
    ASSERT_TRUE(rig.put(kMovedYellowProgram, kMovedFirstUser));
    ASSERT_TRUE(rig.put(kMovedYellowProgram, kMovedFirstUser + 1));
    ASSERT_TRUE(rig.put(kMovedCyanProgram, kRecalled));
    ASSERT_EQ(rig.list.recallLibrary(quint16(kRecalled), TServerValues::dirtyAllFlags()), 0);
    ASSERT_TRUE(rig.settled());
    const QString title = shownTitle(rig.host.device().editBuffer(0).title);
    rig.server->editor_generic();
    auto* editor = findEditor<genericEditor>(rig.server->editors());
    ASSERT_NE(editor, nullptr);
    rig.server->editor_EffectLibrary();
    auto* library = findEditor<LibraryHelper>(rig.server->editors());
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(runUntil([&] { return editor->effectNameEdit_2->text().trimmed() == title; }));

    // Rows count the entries from the first, as the list shows them.
    CLibraryList* list = library->librarypanel_right->libList();
    const auto click = [&](int number) {
      QApplication::setActiveWindow(rig.workspace->main);
      list->scrollToItem(list->item(number - 1));
      const QRect row = list->visualItemRect(list->item(number - 1));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->indexWidth() + 20, row.center().y()));
    };
    click(kRecalled);
    QList<int> selected;
    list->selectedIndices(list, selected);
    ASSERT_EQ(selected, QList<int>{kRecalled - 1});
    if (c.swap)
      list->dropSwapCopy(list, c.moveTo - 1, true);
    else
      list->dropInsert(list, c.moveTo - 1);
    ASSERT_TRUE(rig.settled());
    ASSERT_EQ(rig.recalledNumber(), kRecalled);
    ASSERT_NE(shownTitle(rig.host.device().library().entry(kRecalled).title), title)
        << "the recalled number holds another program now";
    ASSERT_EQ(shownTitle(rig.host.device().library().entry(c.programNowIn).title), title);

    // A second click on the selected row opens its title for editing; the colour box then takes the
    // focus from it.
    const auto chooseColour = [&](int number, int colour) {
      click(number);
      if (list->titleEditor()->isHidden())
        click(number);
      if (list->titleEditor()->isHidden())
        return false;
      library->setColorComboColor(colour);
      return list->titleEditor()->isHidden() && rig.settled();
    };
    ASSERT_TRUE(chooseColour(kRecalled, kMagenta));
    EXPECT_EQ(rig.host.device().library().entry(kRecalled).colour, kMagenta);
    EXPECT_EQ(shownTitle(rig.host.device().editBuffer(0).title).toStdString(), title.toStdString());
    EXPECT_EQ(rig.host.device().editBuffer(0).colour, kMagenta);
    EXPECT_EQ(editor->effectNameEdit_2->text().trimmed().toStdString(), title.toStdString());
    EXPECT_EQ(editor->lcdColorPanel->value(), kMagenta) << "the colour of the number it was recalled from";

    ASSERT_TRUE(chooseColour(c.programNowIn, kWhite));
    EXPECT_EQ(rig.host.device().library().entry(c.programNowIn).colour, kWhite);
    EXPECT_EQ(shownTitle(rig.host.device().editBuffer(0).title).toStdString(), title.toStdString());
    EXPECT_EQ(rig.host.device().editBuffer(0).colour, kMagenta);
    EXPECT_EQ(editor->effectNameEdit_2->text().trimmed().toStdString(), title.toStdString());
    EXPECT_EQ(editor->lcdColorPanel->value(), kMagenta) << "another number's colour";
    EXPECT_EQ(rig.recalledNumber(), kRecalled);
  }
}
