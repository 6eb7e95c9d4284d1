// The host window's menus: what an activation adds, the rules that enable and check entries, the
// View menu without a channel group and the effect menu's texts.
#include "DialogFixtures.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// The title is compared with its ampersand, so "&File" finds a menu and "File" does not. No match
// gives null, which entryOf accepts but entriesOf and MenuFixture::open dereference at once.
QMenu* menuOf(QMenuBar* bar, const QString& title)
{
  QMenu* found = nullptr;
  // The loop runs to the end instead of stopping at the first match: after a second activation the
  // bar holds two "&Windows" menus, and the later one has to win.
  for (QAction* a : bar->actions())
    if (a->menu() && a->text() == title)
      found = a->menu();  // the newest of that title
  return found;
}

// Takes the first entry with that text, unlike menuOf. A null menu counts as an empty one, so a
// lookup through a missing menu ends in null here.
QAction* entryOf(QMenu* menu, const QString& text)
{
  for (QAction* a : menu ? menu->actions() : QList<QAction*>())
    if (a->text() == text)
      return a;
  return nullptr;
}

// Flattens a menu to one string an action, so a test compares texts, keys, separators and order in
// one go: Undo with its key becomes "Undo", a tab and "Ctrl+Z". Only an action's primary shortcut
// appears, so Redo's second key needs a test of its own.
QStringList entriesOf(QMenu* menu)
{
  QStringList out;
  for (QAction* a : menu->actions())
    out << (a->isSeparator() ? QStringLiteral("-")
                             : a->text() + (a->shortcut().isEmpty() ? QString() : "\t" + a->shortcut().toString()));
  return out;
}

struct MenuFixture : DialogFixture {
  QMenuBar* bar() { return workspace.main->menuBar(); }
  MenuFixture()
  {
    // The host's menu has to be in the bar before the editor's are inserted; otherwise the order
    // check could not show that the editor's menus go after it.
    bar()->addMenu(QStringLiteral("Host"));
    f().insertMenuBarElements(area(), bar());
  }
  TMemAPIBasic& f() { return *server; }
  // Opens the menu as the user would, so that its aboutToShow rule runs.
  void open(const QString& title)
  {
    QMenu* menu = menuOf(bar(), title);
    // popup emits aboutToShow before it returns, so the rule has already run when hide takes the
    // menu away, and no event loop is needed.
    menu->popup(QPoint(0, 0));
    menu->hide();
  }
};

TEST(HostMenus, AnActivationAddsTheFiveMenusAfterTheHostsOwn)
{
  MenuFixture f;
  QStringList titles;
  for (QAction* a : f.bar()->actions())
    titles << a->text();
  EXPECT_EQ(titles, (QStringList{"Host", "&File", "&Edit", "&Windows", "&Synchronization", "Help"}));
  EXPECT_EQ(entriesOf(menuOf(f.bar(), "&File")),
            (QStringList{"&New Session\tCtrl+N", "&Open Session...\tCtrl+O", "&Save Session\tCtrl+S",
                         "Save Session As...", "-", "System Setup...", "Tovra Setup..."}));
  EXPECT_EQ(entriesOf(menuOf(f.bar(), "&Edit")), (QStringList{"Undo\tCtrl+Z", "Redo\tCtrl+Y"}));
  EXPECT_EQ(entriesOf(menuOf(f.bar(), "&Windows")), (QStringList{"Close\tCtrl+W", "Close All\tCtrl+Alt+W", "-",
                                                                 "Library\tCtrl+4", "Effect Editor\tCtrl+8", "ZOLAN"}));
  EXPECT_EQ(entriesOf(menuOf(f.bar(), "Help")), (QStringList{"Manual\tF1", "-", "Info for Tovra4000 Editor"}));
  // The menus belong to the area, not to the bar they are shown in, so their lifetime follows the
  // area's.
  for (const char* title : {"&File", "&Edit", "&Windows", "&Synchronization", "Help"})
    EXPECT_EQ(menuOf(f.bar(), title)->parent(), f.area()) << title;

  // A second activation makes a new set; the rules act on the newest.
  f.s().insertMenuBarElements(f.area(), f.bar());
  // One host menu and two sets of five: the second activation adds to the bar and does not replace
  // the first set.
  EXPECT_EQ(f.bar()->actions().size(), 11);
  f.s().setIndParam(87, 49, 0, 53L, TServerValues::dirtyAllFlags(), kPostNone);
  QAction* newest = entryOf(menuOf(f.bar(), "&Windows"), "ZOLAN");
  // Disabled by hand, so that only the rule can enable it again. With type 53 in the first unit
  // the rule wants it enabled; had it acted on the older set, this entry would stay disabled.
  newest->setEnabled(false);
  f.open("&Windows");
  EXPECT_TRUE(newest->isEnabled());
}

TEST(HostMenus, ZolanOnlyForAnAddOnReverbInTheFirstUnit)
{
  MenuFixture f;
  QAction* zolan = entryOf(menuOf(f.bar(), "&Windows"), "ZOLAN");
  // 12 a plain effect, 55 the type after the add-on reverbs (51 is refused by the model here).
  for (long type : {53L, 12L, 52L, 55L, 54L}) {
    // Zero means that the model took the type. Without this check a refused type would leave the
    // previous one in place, and the expectation below would be judged against the wrong value.
    ASSERT_EQ(f.s().setIndParam(87, 49, 0, type, TServerValues::dirtyAllFlags(), kPostNone), 0) << type;
    f.open("&Windows");
    EXPECT_EQ(zolan->isEnabled(), type >= FxType::kFirstZolan && type <= FxType::kLastZolan) << type;
  }
}

// The menu is not opened here: both entries have to change without aboutToShow, because their
// shortcuts also work while the menu is closed.
TEST(HostMenus, UndoAndRedoFollowCompareModeAtOnce)
{
  MenuFixture f;
  QAction* undo = entryOf(menuOf(f.bar(), "&Edit"), "Undo");
  QAction* redo = entryOf(menuOf(f.bar(), "&Edit"), "Redo");
  f.s().setIndParam(329, 0, 0, 1L, TServerValues::dirtyAllFlags(), kPostNone);
  ASSERT_TRUE(pumpUntil([&] { return !undo->isEnabled(); }));
  // Checked without a wait of its own, so Redo must have changed by the time Undo has.
  EXPECT_FALSE(redo->isEnabled());
  f.s().setIndParam(329, 0, 0, 0L, TServerValues::dirtyAllFlags(), kPostNone);
  ASSERT_TRUE(pumpUntil([&] { return undo->isEnabled() && redo->isEnabled(); }));
}

TEST(HostMenus, RedoHasTheEditorsKeyAndTheDesktops)
{
  MenuFixture f;
  QAction* redo = entryOf(menuOf(f.bar(), "&Edit"), "Redo");
  ASSERT_NE(redo, nullptr);
  // The order counts: the first key is the primary one, which the menu shows and entriesOf
  // reports.
  EXPECT_EQ(redo->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

TEST(HostMenus, SynchronizationEntriesFollowTheOnlineStateAndThePendingJob)
{
  MenuFixture f;
  QAction* resync = entryOf(menuOf(f.bar(), "&Synchronization"), "Re-Synchronize...");
  QAction* offline = entryOf(menuOf(f.bar(), "&Synchronization"), "Offline Edit");
  struct State {
    bool resync, offline;
  };
  // The entries are brought up to date when the menu is about to show, so it is opened again
  // before each reading; otherwise the values of the step before would be read.
  auto state = [&] {
    f.open("&Synchronization");
    return State{resync->isEnabled(), offline->isChecked()};
  };
  // The switch on, no answer from the device yet.
  State s = state();
  EXPECT_FALSE(s.resync);
  // An unchecked "Offline Edit" tells only that the user's switch is on, not that the device has
  // answered. Resynchronising waits for the answer, so both are false here.
  EXPECT_FALSE(s.offline);
  // Online without a job.
  f.s().setHardOnline();
  s = state();
  EXPECT_TRUE(s.resync);
  EXPECT_FALSE(s.offline);
  // Online with a job pending.
  f.s().acquireSynchronizationJob();
  s = state();
  EXPECT_FALSE(s.resync);
  EXPECT_FALSE(s.offline);
  // Given back before the switch is turned off, so that the disabled entry in the last step is due
  // to the switch and not to a job still pending.
  f.s().releaseSynchronizationJob();
  // The user's switch off.
  f.s().toggleOnlineState();
  s = state();
  EXPECT_FALSE(s.resync);
  EXPECT_TRUE(s.offline);
}

TEST(HostMenus, ViewMenuWithoutAGroupHasNineDisabledEntries)
{
  MenuFixture f;
  QMenu view;
  view.addAction(QStringLiteral("stale"));
  // The stale entry added before must be gone afterwards: filling replaces the menu's contents
  // instead of appending to them.
  f.s().populateViewMenu(nullptr, &view);
  EXPECT_EQ(entriesOf(&view), (QStringList{"Show Source in Layer", "Show Phase in Layer", "Show Insert in Layer",
                                           "Show Gate in Layer", "Show Comp in Layer", "Show Eq in Layer",
                                           "Show Delay in Layer", "Show AUX1-4 in Layer", "Show AUX5-8 in Layer"}));
  for (QAction* a : view.actions())
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  // The fillers without their menus do nothing.
  f.s().viewMenuActivated();
  f.s().effectMenuActivated();
}

TEST(HostMenus, EffectMenuTextIsTheUnitNumberAndItsTypeName)
{
  DialogFixture f;
  const QString text = effectMenuHelper(&f.s(), 2);
  // The unit index counts from 0 and the text from 1, so index 2 reads "3 - ".
  EXPECT_TRUE(text.startsWith(QStringLiteral("3 - "))) << text.toStdString();
  // simplified() trims the ends and joins runs of blanks, so equality shows that the type name
  // brings no padding into the menu.
  EXPECT_EQ(text, text.simplified());
}

TEST(HostMenus, MissingHelpDocumentIsAWarning)
{
  DialogFixture f;
  // Unlike HelpFixture, this test creates no bundle to find the manual in, so the command has to
  // end in a single warning that names the document.
  f.s().doHelp();
  ASSERT_EQ(f.boxes.warnings.size(), 1);
  EXPECT_TRUE(f.boxes.warnings[0].contains(QStringLiteral("Karv_Tovra4000.pdf"))) << f.boxes.warnings[0].toStdString();
}

}  // namespace
