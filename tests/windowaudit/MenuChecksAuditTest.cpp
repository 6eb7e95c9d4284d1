// The host window's menus as the editor puts them there, online with the simulator: a checkable
// entry shows its check box whether it is checked or not, at 3:1 or more against the menu, and
// checked and unchecked read apart ("Offline Edit", off and on). The check itself fails on a menu
// whose unchecked box is of the menu's own colour.
#include "TContrast.h"
#include "TOnlineEditor.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using NS_WindowAudit::OnlineEditor;

// The least pixels of a check box: a one-pixel edge round a box of eight pixels a side.
constexpr int kLeastBoxPixels = 28;
constexpr double kBoxContrast = 3.0;

// The entry's picture in its open menu, and the colour of the menu's face in it.
struct TEntryLook {
  QImage picture;  // the entry's indicator's place: the entry's left padding
  QRgb face = 0;
};

TEntryLook lookOf(QMenu* menu, QAction* entry)
{
  menu->popup(QPoint(0, 0));
  settleEvents();
  menu->setActiveAction(nullptr);
  settleEvents();
  const QImage whole = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect place = menu->actionGeometry(entry);
  menu->hide();
  settleEvents();
  TEntryLook look;
  // The indicator stands in the entry's front, before its legend.
  look.picture = whole.copy(QRect(place.left(), place.top(), qMin(22, place.width()), place.height()));
  look.face = whole.pixel(place.right() - 1, place.top() + 1);
  return look;
}

// The pixels of the entry's front that stand at 3:1 or more against the menu's face.
int boxPixels(const TEntryLook& look)
{
  int n = 0;
  for (int y = 0; y < look.picture.height(); ++y)
    for (int x = 0; x < look.picture.width(); ++x)
      n += NS_WindowAudit::contrastRatio(look.picture.pixel(x, y), look.face) >= kBoxContrast ? 1 : 0;
  return n;
}

int pixelsApart(const TEntryLook& a, const TEntryLook& b)
{
  int n = 0;
  for (int y = 0; y < a.picture.height(); ++y)
    for (int x = 0; x < a.picture.width(); ++x)
      n += NS_WindowAudit::contrastRatio(a.picture.pixel(x, y), b.picture.pixel(x, y)) >= kBoxContrast ? 1 : 0;
  return n;
}

QMenu* menuOf(QMenuBar& bar, const QString& title)
{
  for (QAction* a : bar.actions())
    if (a->menu() && a->text() == title)
      return a->menu();
  return nullptr;
}

QAction* entryOf(QMenu* menu, const QString& text)
{
  for (QAction* a : menu ? menu->actions() : QList<QAction*>())
    if (a->text() == text)
      return a;
  return nullptr;
}

// The host window's menus, the editor's five in a menu bar of their own; removed when it goes.
struct HostMenus {
  QMenuBar bar;
  explicit HostMenus(TMemAPIBasic& server, QWidget* workspace) { server.insertMenuBarElements(workspace, &bar); }
  ~HostMenus()
  {
    for (QAction* a : bar.actions())
      delete a->menu();
  }
  HostMenus(const HostMenus&) = delete;
  HostMenus& operator=(const HostMenus&) = delete;
};

}  // namespace

// A menu whose unchecked box is drawn in the menu's face fails the check; the checked one passes.
TEST(MenuChecksAudit, TheCheckFailsOnAnUncheckedBoxOfTheMenusColour)
{
  QMenu menu;
  menu.setStyleSheet(QStringLiteral("QMenu { background: #2a2e35; color: #d8dce2; }"
                                    "QMenu::item { padding: 3px 18px 3px 22px; }"
                                    "QMenu::indicator { width: 10px; height: 10px; left: 6px;"
                                    " border: 1px solid #2c3037; }"
                                    "QMenu::indicator:checked { background: #f0a030; }"));
  QAction* entry = menu.addAction(QStringLiteral("Offline Edit"));
  entry->setCheckable(true);
  entry->setChecked(false);
  EXPECT_LT(boxPixels(lookOf(&menu, entry)), kLeastBoxPixels);
  entry->setChecked(true);
  EXPECT_GE(boxPixels(lookOf(&menu, entry)), kLeastBoxPixels);
}

// "Offline Edit" of the Synchronization menu, with the editor online (unchecked) and offline by the
// user's switch (checked): its box shows both times, and the two read apart.
TEST(MenuChecksAudit, OfflineEditShowsItsCheckBoxOffAndOn)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
  HostMenus menus(server, editor.workspace->area);
  QMenu* sync = menuOf(menus.bar, QStringLiteral("&Synchronization"));
  QAction* offline = entryOf(sync, QStringLiteral("Offline Edit"));
  ASSERT_NE(offline, nullptr);
  ASSERT_TRUE(offline->isCheckable());

  const TEntryLook off = lookOf(sync, offline);
  EXPECT_FALSE(offline->isChecked());
  EXPECT_GE(boxPixels(off), kLeastBoxPixels)
      << "unchecked, its box stands at " << kBoxContrast << ":1 or more against the menu in too few pixels";
  server.toggleOnlineState();
  ASSERT_TRUE(runUntil([&] { return !server.online(); }));
  const TEntryLook on = lookOf(sync, offline);
  EXPECT_TRUE(offline->isChecked());
  EXPECT_GE(boxPixels(on), kLeastBoxPixels) << "checked";
  EXPECT_GE(pixelsApart(off, on), kLeastBoxPixels) << "checked and unchecked read alike";
  server.toggleOnlineState();
  EXPECT_TRUE(runUntil([&] { return server.online() && server.isOnlineState(); }));
}
