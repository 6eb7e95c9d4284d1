// The Library window over a device server of its own: the lists' numbering, messages and drops,
// the questions of the command buttons with their default and escape answers, the colour box, the
// panels' and the decoration panel's painting and the tab widget's one tab.
#include "LibraryWindowFixture.h"

#include "Widgets/CLibraryList/data/LibraryMarks.h"

#include "KernelLayer/support/PanelLook.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "Widgets/CLibraryList/CDecorationPanel.h"
#include "Widgets/CLibraryList/CKarvTabBar.h"
#include "Widgets/CLibraryList/CKarvTabWidget.h"
#include "Widgets/CLibraryList/CLibOperatorBasic.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/CLibraryList/TSemaphoreHelper.h"
#include "Widgets/COnOffButton.h"
#include "forms/CColComboBox.h"
#include "forms/HelperWindows.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST_F(LibraryWindow, TheTabBarsFirstTabSetsUpBothListsForTheEffectLibrary)
{
  EXPECT_EQ(window->currentTab(), 0);
  EXPECT_EQ(window->size(), QSize(534, 624));
  ASSERT_NE(fileList()->libOperator(), nullptr);
  ASSERT_NE(internalList()->libOperator(), nullptr);
  EXPECT_EQ(fileList()->CurrentLibKind(), 6);
  EXPECT_EQ(fileList()->count(), 99);
  EXPECT_EQ(internalList()->count(), 221);
  EXPECT_FALSE(fileList()->internalMode());
  EXPECT_TRUE(internalList()->internalMode());
  EXPECT_EQ(fileList()->partner(), internalList());
  EXPECT_EQ(internalList()->partner(), fileList());
  CKarvTabBar* bar = window->cKarvTabWidget2->tabBar();
  EXPECT_EQ(bar->titles(), QStringList{QStringLiteral("Effect")});
  EXPECT_EQ(bar->karvTabRect(0), QRect(0, 0, 78, 20));
  // A saved index names no other tab: the one tab stays.
  QVariant saved;
  window->ppd_load(QVariant(3));
  window->ppd_save(saved);
  EXPECT_EQ(saved.toInt(), 0);
}

TEST_F(LibraryWindow, InternalRowsAreNumberedByPresetClassicAndUserRanges)
{
  const struct {
    int row;
    const char* text;
  } rows[] = {{0, "P1"}, {96, "P97"}, {97, "C1"}, {121, "C25"}, {122, "U1"}, {220, "U99"}};
  for (const auto& r : rows) {
    EXPECT_EQ(internalList()->numberText(r.row), QString::fromLatin1(r.text)) << r.row;
    EXPECT_EQ(internalList()->lib_GetEffectIndexStr(quint16(r.row), 1), QString::fromLatin1(r.text));
  }
  EXPECT_EQ(fileList()->numberText(4), QStringLiteral("5"));
  EXPECT_EQ(CLibraryList::linkText(0), QStringLiteral("-"));
  EXPECT_EQ(CLibraryList::linkText(1), QStringLiteral("0"));
  EXPECT_EQ(CLibraryList::linkText(33), QStringLiteral("32"));
}

TEST_F(LibraryWindow, SetRowNumberRebuildsOnlyForAnotherCount)
{
  CLibraryList* list = fileList();
  list->item(5)->setSelected(true);
  list->setRowNumber(99);
  EXPECT_TRUE(list->item(5)->isSelected());
  list->setRowNumber(30);
  EXPECT_EQ(list->count(), 30);
  EXPECT_TRUE(list->item(0)->isSelected());
  EXPECT_FALSE(list->item(5)->isSelected());
}

TEST_F(LibraryWindow, EachResultCodeGivesItsMessage)
{
  const struct {
    short code;
    bool storing;
    int type;
  } rows[] = {{0, false, -1},  {-5, false, 0},   {-7, false, 5},  {-11, false, 2}, {-12, false, 7},
              {-13, false, 7}, {-15, false, 10}, {-17, false, 1}, {-17, true, 11}, {-99, false, -1}};
  for (const auto& r : rows)
    EXPECT_EQ(CLibraryList::translateErrCode(r.code, r.storing), r.type) << r.code;
  fileList()->showLibErrMessage(12);
  fileList()->showLibErrMessage(-1);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  fileList()->showLibErrMessage(3);
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Read only  or  Protected.")});
}

TEST_F(LibraryWindow, RecallAsksWithTheRowsNumberAndItsListsTitleAndReturnAnswersNo)
{
  setPreference(kPref_ConfirmLibraryRecall, 1);
  select(internalList(), {97});
  window->btnRecallClick();
  ASSERT_EQ(dialogs.questions, QStringList{QStringLiteral("Recalling No. C1 (INTERNAL DATA) - Are you sure ?")});
  EXPECT_EQ(dialogs.defaults.last(), NS_Utilities::TUserDialogs::No);
  EXPECT_EQ(dialogs.escapes.last(), NS_Utilities::TUserDialogs::No);

  setFileEntry(4, effectRecord(3, "FILE FOUR"));
  select(fileList(), {4});
  window->btnRecallClick();
  ASSERT_EQ(dialogs.questions.size(), 2);
  EXPECT_EQ(dialogs.questions.last(), QStringLiteral("Recalling No. 5 (FILE) - Are you sure ?"));
  EXPECT_EQ(dialogs.defaults.last(), NS_Utilities::TUserDialogs::No);
}

TEST_F(LibraryWindow, RecallOfSeveralRowsAsksForASingleSelection)
{
  setPreference(kPref_ConfirmLibraryRecall, 1);
  select(internalList(), {3, 4});
  server->clearRecords();
  window->btnRecallClick();
  EXPECT_TRUE(dialogs.questions.isEmpty()) << "no recall question";
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("This operation requires single selection.")});
  EXPECT_TRUE(server->requests.isEmpty()) << "nothing recalled";
}

TEST_F(LibraryWindow, StoreAsksAndReturnAnswersYes)
{
  setPreference(kPref_ConfirmLibraryStore, 1);
  select(fileList(), {2});
  ASSERT_TRUE(fileEntry(2).isNull());
  window->btnStoreClick();
  ASSERT_EQ(dialogs.questions, QStringList{QStringLiteral("Storing. - Are you sure ?")});
  EXPECT_EQ(dialogs.defaults.last(), NS_Utilities::TUserDialogs::Yes);
  EXPECT_EQ(dialogs.escapes.last(), NS_Utilities::TUserDialogs::No);
  EXPECT_FALSE(fileEntry(2).isNull()) << "Yes stores the current effect into the file's entry";
}

// A store into several selected rows asks only the store question: the entry stored into the first
// row is copied into the others ("Too many rows are selected." is a drop's question).
TEST_F(LibraryWindow, StoreIntoSeveralRowsFillsEachAndAsksOnlyTheStoreQuestion)
{
  setPreference(kPref_ConfirmLibraryStore, 1);
  select(fileList(), {2, 3, 4});
  window->btnStoreClick();
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Storing. - Are you sure ?")});
  ASSERT_FALSE(fileEntry(2).isNull());
  EXPECT_EQ(fileEntry(3), fileEntry(2));
  EXPECT_EQ(fileEntry(4), fileEntry(2));
}

TEST_F(LibraryWindow, CommandsWithoutASelectedListWarn)
{
  window->btnStoreClick();
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Library is not Selected.")});
  const bool before = window->protect_button->isChecked();
  window->protect_button->click();
  EXPECT_EQ(window->protect_button->isChecked(), before) << "the protect button goes back";
}

// Store, recall and clear find their list, close its title edit and check compare mode and the
// server before they act: a refused command asks nothing and changes no entry.
TEST_F(LibraryWindow, StoreRecallAndClearRefuseWithoutAListOrInCompareMode)
{
  const QString notSelected = QStringLiteral("Library is not Selected.");
  const QString compare = QStringLiteral("Not Available in Compare Mode!");
  const struct {
    const char* name;
    void (Library::*command)();
    int internalRow;  // a user row stores, a classic row holds an effect to recall
  } commands[] = {{"store", &Library::btnStoreClick, 122},
                  {"recall", &Library::btnRecallClick, 97},
                  {"clear", &Library::btnClearClick, 122}};
  enum Target { None, File, Internal };
  const struct {
    Target target;
    bool comparing;
    const char* store;  // the message, or the question when the command goes on to ask
    const char* recall;
    const char* clear;
    // clang-format off
  } cases[] = {
      {None, false, "Library is not Selected.", "Library is not Selected.", "Library is not Selected."},
      {None, true, "Library is not Selected.", "Library is not Selected.", "Library is not Selected."},
      {File, true, "Not Available in Compare Mode!", "Not Available in Compare Mode!", "Not Available in Compare Mode!"},
      {Internal, true, "Storing. - Are you sure ?", "Recalling No. C1 (INTERNAL DATA) - Are you sure ?", "Not Available in Compare Mode!"},
  };
  // clang-format on
  setPreference(kPref_ConfirmLibraryStore, 1);
  setPreference(kPref_ConfirmLibraryRecall, 1);
  const QByteArray record = effectRecord(3, "FILE FOUR");
  for (const auto& c : cases)
    for (const auto& command : commands) {
      setFileEntry(4, record);
      server->setIndParam(329, 0, 0, 0, TServerValues::dirtyAllFlags(), kPostNone);
      if (c.target == File)
        select(fileList(), {4});
      else if (c.target == Internal)
        select(internalList(), {command.internalRow});
      else
        window->setFocus();
      if (c.target == None) {
        fileList()->clearSelection();
        internalList()->clearSelection();
      }
      if (c.comparing)
        server->setIndParam(329, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
      dialogs.messages.clear();
      dialogs.questions.clear();
      dialogs.answer = NS_Utilities::TUserDialogs::No;
      (window.get()->*command.command)();
      dialogs.answer.reset();
      const QString expected = QString::fromLatin1(command.command == &Library::btnStoreClick    ? c.store
                                                   : command.command == &Library::btnRecallClick ? c.recall
                                                                                                 : c.clear);
      const bool refused = expected == notSelected || expected == compare;
      EXPECT_EQ((refused ? dialogs.messages.value(0) : dialogs.questions.value(0)).toStdString(),
                expected.toStdString())
          << command.name << " target " << c.target << " comparing " << c.comparing;
      if (refused) {
        EXPECT_TRUE(dialogs.questions.isEmpty()) << command.name << " target " << c.target;
      }
      EXPECT_EQ(fileEntry(4), record) << command.name << " target " << c.target;
    }
  server->setIndParam(329, 0, 0, 0, TServerValues::dirtyAllFlags(), kPostNone);
}

TEST_F(LibraryWindow, DropsCopySwapAndInsertByDirectCalls)
{
  for (int i = 0; i < 4; ++i)
    setFileEntry(i, effectRecord(i, QStringLiteral("ROW %1").arg(i).toLatin1().constData()));
  const QByteArray r0 = fileEntry(0), r1 = fileEntry(1), r2 = fileEntry(2), r3 = fileEntry(3);
  setPreference(kPref_ConfirmLibraryStore, 0);

  // Copy with the confirm-store preference off asks nothing.
  select(fileList(), {0});
  fileList()->dropSwapCopy(fileList(), 10, false);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_EQ(fileEntry(10), r0);

  // Swap of one row with another.
  select(fileList(), {1});
  fileList()->dropSwapCopy(fileList(), 3, true);
  EXPECT_EQ(fileEntry(1), r3);
  EXPECT_EQ(fileEntry(3), r1);

  // Two rows swapped: refused.
  select(fileList(), {0, 1});
  fileList()->dropSwapCopy(fileList(), 5, true);
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Unsupported Operation : multiple selection swap."));

  // A gapped selection is not inserted.
  select(fileList(), {0, 2});
  fileList()->dropInsert(fileList(), 6);
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Unsupported Operation : Separated rows cannot be inserted."));

  // A block dropped inside itself or just below it changes nothing; elsewhere it moves.
  select(fileList(), {0, 1});
  fileList()->dropInsert(fileList(), 2);
  EXPECT_EQ(fileEntry(0), r0);
  fileList()->dropInsert(fileList(), 5);
  EXPECT_EQ(fileEntry(3), r0) << "the block of rows 0 and 1 now ends before row 5";
  EXPECT_EQ(fileEntry(0), r2);
  (void)r2;
}

TEST_F(LibraryWindow, CopyPastTheEndAsksEvenWithThePreferenceOff)
{
  setPreference(kPref_ConfirmLibraryStore, 0);
  for (int i = 0; i < 3; ++i)
    setFileEntry(i, effectRecord(i, "MANY"));
  select(fileList(), {0, 1, 2});
  dialogs.answer = NS_Utilities::TUserDialogs::No;
  fileList()->dropSwapCopy(fileList(), 97, false);
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Too many rows are selected. - Storing anyway ?")});
  EXPECT_TRUE(fileEntry(97).isNull()) << "No stops the copy";
}

TEST_F(LibraryWindow, ADropWhileAnotherCommandHoldsTheListDoesNothing)
{
  setFileEntry(0, effectRecord(0, "BUSY"));
  select(fileList(), {0});
  {
    TSemaphoreHelper held(fileList()->busyGuard());
    ASSERT_FALSE(held.isBusy());
    fileList()->lib_Clear();
    EXPECT_FALSE(fileEntry(0).isNull()) << "the command finding the guard taken is dropped";
  }
  fileList()->lib_Clear();
  EXPECT_TRUE(fileEntry(0).isNull());
}

TEST_F(LibraryWindow, TitlesAreStoredAtSixteenCharacters)
{
  setFileEntry(0, effectRecord(0, "OLD"));
  fileList()->lib_SetTitle(0, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
  EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("ABCDEFGHIJKLMNOP"));
  fileList()->lib_SetTitle(0, QStringLiteral("ABC"));
  EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("ABC             "));
}

TEST_F(LibraryWindow, ProtectedAndReadOnlyRowsShowTheirTypes)
{
  setFileEntry(0, effectRecord(0, "PROTECT ME"));
  select(fileList(), {0});
  fileList()->lib_SetProtect(true);
  EXPECT_EQ(fileList()->getItemType(0), CLibraryList::kRowProtected);
  EXPECT_TRUE(fileList()->getProtectState());
  EXPECT_FALSE(fileList()->isEnableChange(0));
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Protected."));
  EXPECT_EQ(internalList()->getItemType(0), CLibraryList::kRowReadOnly) << "the factory presets are read-only";
  EXPECT_EQ(fileList()->getItemType(50), CLibraryList::kRowEmpty);
}

TEST_F(LibraryWindow, PanelHeadingsAndListFollowTheListTopAndSize)
{
  CLibraryPanel panel(nullptr, "librarypanel_left");
  panel.setProtectShow(true);
  panel.setPatchLinkShow(true);
  panel.setListY(80);
  QMap<QString, QRect> h;
  for (const auto& heading : panel.headings())
    h.insert(QString::fromLatin1(heading.text), heading.rect);
  EXPECT_EQ(h.value("PATCH LINK"), QRect(193, 52, 101, 14));
  EXPECT_EQ(h.value("INPUT"), QRect(193, 66, 50, 14));
  EXPECT_EQ(h.value("OUTPUT"), QRect(244, 66, 50, 14));
  EXPECT_EQ(h.value("No."), QRect(5, 64, 18, 14));
  panel.show();
  panel.resize(210, 300);
  EXPECT_EQ(panel.libList()->geometry(), QRect(3, 80, 204, 196));
  CLibraryPanel plain(nullptr);
  EXPECT_EQ(plain.headings().size(), 2);
}

TEST_F(LibraryWindow, JumpButtonsBringThePresetClassicAndUserRowsToTheTop)
{
  CLibraryList* list = internalList();
  const struct {
    COnOffButton* button;
    int top;
  } rows[] = {{window->cOnOffButtonUser, 122}, {window->cOnOffButtonClassic, 97}, {window->cOnOffButtonPreset, 0}};
  for (const auto& r : rows) {
    r.button->click();
    EXPECT_EQ(list->row(list->itemAt(QPoint(5, 1))), r.top) << r.button->objectName().toStdString();
  }
}

TEST_F(LibraryWindow, OnlyTheInternalPanelReportsAColourAndTabsIgnoreEmptyTitles)
{
  QSignalSpy fileColour(window->librarypanel_left, &CLibraryPanel::updateLcdBackColorControl);
  select(fileList(), {0});
  window->librarypanel_left->reloadLcdBackColorStatus();
  EXPECT_EQ(fileColour.count(), 0);
  QSignalSpy internalColour(window->librarypanel_right, &CLibraryPanel::updateLcdBackColorControl);
  select(internalList(), {0});
  window->librarypanel_right->reloadLcdBackColorStatus();
  EXPECT_GE(internalColour.count(), 1);

  CKarvTabWidget tabs(nullptr, "tabs");
  tabs.setTitleString(QStringLiteral("ONE;;TWO;"));
  EXPECT_EQ(tabs.tabBar()->titles(), (QStringList{QStringLiteral("ONE"), QStringLiteral("TWO")}));
  QSignalSpy changed(&tabs, &CKarvTabWidget::tabChanged);
  tabs.changeTab(1);
  tabs.changeTab(1);
  EXPECT_EQ(changed.count(), 1) << "the current tab again emits nothing";
}

TEST_F(LibraryWindow, DecorationPanelDrawsItsStripAndSwitchFrames)
{
  QWidget parent;
  parent.resize(534, 624);
  CDecorationPanel panel(&parent, "cDecorationPanel1");
  panel.setAlignClient(true);
  EXPECT_EQ(panel.size(), QSize(534, 624));
  const auto image = [&] { return panel.grab().toImage(); };
  QImage i = image();
  // Flat, in the panel look: one edge line each side of the strip, the strip on the panel face.
  const QColor edge = QColor::fromRgb(NS_PanelLook::colours().edge);
  EXPECT_EQ(i.pixelColor(478, 60), edge);
  EXPECT_EQ(i.pixelColor(479, 60), panel.area2BGColor());
  EXPECT_EQ(i.pixelColor(480, 60), panel.area2BGColor());
  EXPECT_EQ(i.pixelColor(477, 60), edge);
  // Frame tops (an edge line over the strip's face): the store frame at y 83 goes with
  // setStoreSwHidden, the clear frame stays.
  const QColor top = edge;
  EXPECT_EQ(i.pixelColor(500, 83), top);
  EXPECT_EQ(i.pixelColor(500, 171), top);
  panel.setStoreSwHidden(true);
  i = image();
  EXPECT_NE(i.pixelColor(500, 83), top);
  EXPECT_NE(i.pixelColor(500, 115), top);
  EXPECT_EQ(i.pixelColor(500, 171), top);
  EXPECT_EQ(i.pixelColor(500, 204), top);
  EXPECT_EQ(i.pixelColor(500, 248), top);
  // Without the strip no frames are drawn, whatever the switch flags, and the border is at W - 1.
  panel.setStoreSwVisible(true);
  panel.setArea2visible(false);
  i = image();
  for (int y : {83, 115, 171, 204, 248})
    EXPECT_NE(i.pixelColor(500, y), top) << y;
  EXPECT_EQ(i.pixelColor(533, 60), edge);
  EXPECT_EQ(i.pixelColor(477, 60), panel.area1BGColor());
  // Only a left press on the panel is reported.
  QSignalSpy pressed(&panel, &CDecorationPanel::mousePressed);
  QTest::mousePress(&panel, Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_EQ(pressed.count(), 0);
  QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(pressed.count(), 1);
  // The test library holds a pressed button for the whole program until it is released: a right
  // button still held would make every later click of another test a Control click.
  QTest::mouseRelease(&panel, Qt::RightButton, {}, QPoint(100, 100));
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(100, 100));
  // Without its alignment the panel keeps its size when the parent changes.
  panel.setAlignClient(false);
  parent.resize(600, 700);
  EXPECT_EQ(panel.size(), QSize(534, 624));
}

TEST_F(LibraryWindow, CommandButtonsAndTheColourBoxSitCentredInTheirSwitchFrames)
{
  // The decoration panel's frames: x = width - 54, 53 x 21, at these tops.
  const int frameX = window->cDecorationPanel1->width() - 54;
  ASSERT_EQ(frameX, 480);
  const struct {
    QWidget* widget;
    int frameTop;
  } rows[] = {{window->store_button, 83},
              {window->recall_button, 115},
              {window->clear_button, 171},
              {window->undo_button, 204},
              {window->colorCombo(), 248}};
  for (const auto& r : rows) {
    const QRect frame(frameX, r.frameTop, 53, 21);
    const QRect g = r.widget->geometry().translated(r.widget->parentWidget()->mapTo(window.get(), QPoint()));
    EXPECT_TRUE(frame.contains(g)) << r.widget->objectName().toStdString();
    EXPECT_LE(qAbs(2 * g.center().x() - 2 * frame.center().x()), 2) << r.widget->objectName().toStdString();
    EXPECT_LE(qAbs(2 * g.center().y() - 2 * frame.center().y()), 2) << r.widget->objectName().toStdString();
  }
}

TEST_F(LibraryWindow, ColourBoxHoldsFiveSwatchesAndGreysOutWhenDisabled)
{
  CColComboBox* box = window->colorCombo();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 5);
  EXPECT_EQ(box->size(), QSize(46, 18));
  EXPECT_EQ(box->pos(), QPoint(483, 250));
  box->setEnabled(true);
  box->setCurrentIndex(4);
  const QImage white = box->grab().toImage();
  EXPECT_EQ(white.pixelColor(10, 8), QColor(0xFF, 0xFF, 0xFF));
  box->setEnabled(false);
  const QImage grey = box->grab().toImage();
  EXPECT_NE(grey.pixelColor(10, 8), QColor(0xFF, 0xFF, 0xFF));
}

// The colour box colours the selected user entries of the device's list; the file list's entries
// keep theirs, and a preset or a protected entry refuses a colour as it refuses a store.
TEST_F(LibraryWindow, TheColourBoxColoursOnlyTheDevicesUnprotectedUserEntries)
{
  CColComboBox* box = window->colorCombo();
  ASSERT_NE(box, nullptr);
  const int user = 122;  // U1
  setInternal(internalList()->libOperator()->convertID(quint16(user)), effectRecord(0, "USER ONE"));
  setFileEntry(0, effectRecord(0, "FILE ONE"));
  auto colourOf = [&] {
    int colour = -1;
    internalList()->getLcdBackColor(&colour);
    return colour;
  };

  select(fileList(), {0});
  EXPECT_FALSE(box->isEnabled()) << "dimmed while the file list has the focus";

  select(internalList(), {user});
  EXPECT_TRUE(box->isEnabled());
  const int before = colourOf();
  const int other = (before + 1) % box->count();
  window->setColorComboColor(other);
  EXPECT_EQ(colourOf(), other);
  EXPECT_TRUE(dialogs.messages.isEmpty());

  internalList()->lib_SetProtect(true);
  ASSERT_EQ(internalList()->getItemType(user), CLibraryList::kRowProtected);
  window->setColorComboColor(before);
  EXPECT_EQ(colourOf(), other) << "a protected entry keeps its colour";
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Read only  or  Protected."));

  dialogs.messages.clear();
  select(internalList(), {0});
  const int preset = colourOf();
  window->setColorComboColor((preset + 1) % box->count());
  EXPECT_EQ(colourOf(), preset) << "a preset keeps its colour";
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Read only  or  Protected.")});
}

TEST_F(LibraryWindow, TheOneEffectTabIsDrawnSelectedAcrossItsSeventyEightPixels)
{
  CKarvTabBar* bar = window->cKarvTabWidget2->tabBar();
  ASSERT_EQ(bar->count(), 1);
  EXPECT_EQ(bar->currentIndex(), 0);
  const QImage look = bar->grab().toImage();
  // The selected tab is filled from its top (y 2) in the colour of the pages below it, its outline
  // along its top in the edge colour; beyond it the bar colour, over the edge line under the tabs.
  const QColor edge = QColor::fromRgb(NS_PanelLook::colours().edge);
  EXPECT_EQ(look.pixelColor(10, 3), CKarvTabWidget::bgColor());
  EXPECT_EQ(look.pixelColor(70, 3), CKarvTabWidget::bgColor());
  EXPECT_EQ(look.pixelColor(10, 1), edge);
  EXPECT_EQ(look.pixelColor(70, 1), edge);
  EXPECT_EQ(look.pixelColor(90, 1), CKarvTabWidget::bgColor());
  EXPECT_EQ(look.pixelColor(90, 18), edge);
}

TEST_F(LibraryWindow, ProtectedAndReadOnlyRowsCarryTheirMarkPictures)
{
  setFileEntry(5, effectRecord(5, "LOCKED"));
  select(fileList(), {5});
  fileList()->lib_SetProtect(true);
  select(fileList(), {7});
  using namespace NS_LibraryMarks;
  const QColor plus = QColor::fromRgb(kPlusColour);
  // The pixels of the row's mark at (154, 1) that do not show the mark's table: its dots in the
  // mark colour and, unless only the dots count (a long title in the test's font may reach the
  // mark), the rest in the row's own colour.
  const auto wrongPixels = [&](CLibraryList* list, int row, const char* const mark[], bool dotsOnly) {
    const QImage rows = list->viewport()->grab().toImage();
    const QRect cell = list->visualItemRect(list->item(row));
    const QColor base = list->palette().color(QPalette::Active, QPalette::Base);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (mark[y][x] == '+' || !dotsOnly)
          wrong += rows.pixelColor(154 + x, cell.top() + 1 + y) != (mark[y][x] == '+' ? plus : base);
    return wrong;
  };
  EXPECT_EQ(wrongPixels(fileList(), 5, kProtected, false), 0) << "the padlock";
  EXPECT_EQ(wrongPixels(internalList(), 0, kReadOnly, true), 0) << "the read-only mark";
  EXPECT_GT(wrongPixels(fileList(), 6, kProtected, true), 0) << "an empty row has no mark";
  // Each mark stands in its row's text rectangle, where the next row does not paint over it.
  const QRect cell = fileList()->visualItemRect(fileList()->item(5));
  EXPECT_LE(1 + kHeight, cell.height() - 1);
}

TEST_F(LibraryWindow, CancellingTheSaveQuestionKeepsTheWindowOpen)
{
  select(fileList(), {3});
  setPreference(kPref_ConfirmLibraryStore, 0);
  window->btnStoreClick();
  ASSERT_TRUE(fileList()->documentDirty());
  dialogs.answer = NS_Utilities::TUserDialogs::Cancel;
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  ASSERT_FALSE(dialogs.questions.isEmpty());
  EXPECT_TRUE(dialogs.questions.last().startsWith(QStringLiteral("Save changes")))
      << dialogs.questions.last().toStdString();
  dialogs.answer = NS_Utilities::TUserDialogs::No;
  EXPECT_TRUE(window->close());
}

TEST(LibraryWindowFrame, MaximiseKeepsTheWidthAndFillsTheWorkspaceHeight)
{
  QMdiArea area;
  area.resize(900, 700);
  auto* window = new LibraryHelper(nullptr, "Library", WFlags());
  QMdiSubWindow* frame = area.addSubWindow(window);
  area.show();
  frame->show();
  frame->move(40, 30);
  EXPECT_EQ(window->size(), QSize(534, 624)) << "the frame opens at the form's size";
  const int width = frame->width();
  frame->showMaximized();
  pumpUntil([&] { return frame->y() == 0 && !(frame->windowState() & Qt::WindowMaximized); }, 10);
  EXPECT_EQ(frame->geometry(), QRect(40, 0, width, area.viewport()->height()));
}

}  // namespace
