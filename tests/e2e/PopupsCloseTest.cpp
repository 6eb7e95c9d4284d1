// The popups of the editor online with the simulator, left as a user leaves them: the Selected
// Channel's LOCATION and INPUT grids of CH1 beside the mixer, the mixer's context menu and ZOLAN's
// zoom list. Escape closes each with nothing chosen, a click outside closes it and does nothing
// else (the mixer key it lands on stays as it was), and the click after an Escape chooses nothing
// where the grid was. Nothing of it reaches the device.
#include "support/EditorWorkspace.h"
#include "support/HostWithSimulator.h"
#include "support/RunUntil.h"

#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CMenuObject.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"
#include "Widgets/CPullDownMenu.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace PopupsClose {

// The editor online, its windows in one workspace.
class Editor {
public:
  Editor()
  {
    if (m_host.connected())
      m_online = runUntil([&] { return server().isOnlineState(); });
  }
  bool online() const { return m_online; }
  TMemAPI& server() const { return *m_host.server(); }
  QWindow* workspaceWindow() const { return m_workspace.main->windowHandle(); }
  QPoint inWorkspace(const QWidget* w, QPoint at) const { return w->mapTo(m_workspace.main, at); }

  // Presses and releases the left button on the widget's middle, as the display delivers it.
  void click(const QWidget* w) const
  {
    const QPoint at = inWorkspace(w, w->rect().center());
    QTest::mouseClick(workspaceWindow(), Qt::LeftButton, {}, at);
    settle();
  }
  void pressOn(const QWidget* w) const
  {
    QTest::mousePress(workspaceWindow(), Qt::LeftButton, {}, inWorkspace(w, w->rect().center()));
    QTest::mouseRelease(workspaceWindow(), Qt::LeftButton, {}, inWorkspace(w, w->rect().center()));
    settle();
  }
  void escape() const
  {
    QTest::keyClick(workspaceWindow(), Qt::Key_Escape);
    settle();
  }
  static void settle()
  {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The parameter changes the device took since `before`, once every message the editor sent before
  // a last change of its own (an AUX 12 send of CH40, set and set back) has arrived.
  int deviceChangesSince(int before)
  {
    const int marker = ++m_markers % 2;
    server().setIndParam(Elem::kInputAUX, Param::kInputAUX::kAUX12Level, 39, marker, TServerValues::dirtyAllFlags(),
                         kPostToDevice);
    const auto address = TovraSimulator::wireAddress(Elem::kInputAUX, Param::kInputAUX::kAUX12Level, 39);
    if (!runUntil([&] { return m_host.device().value(address) == marker; }))
      return -1;
    return m_host.device().changesTaken() - before - 1;
  }
  int deviceChanges() const { return m_host.device().changesTaken(); }

private:
  HostWithSimulator m_host{200};
  EditorWorkspace m_workspace{m_host.server()};
  bool m_online = false;
  int m_markers = 0;
};

// A key of the mixer that lies in sight, beside the Selected Channel: a click there reaches it.
COnOffButton* keyInSight(QWidget* mixer)
{
  for (COnOffButton* key : mixer->findChildren<COnOffButton*>()) {
    if (!key->isVisibleTo(mixer))
      continue;
    QWidget* top = key->window();
    if (top->childAt(key->mapTo(top, key->rect().center())) == key)
      return key;
  }
  return nullptr;
}

}  // namespace PopupsClose

using namespace PopupsClose;

TEST(PopupsClose, TheSelectedChannelsGridsCloseOnEscapeAndOnAClickOnTheMixerWithNothingChosen)
{
  Editor editor;
  ASSERT_TRUE(editor.online());
  QPointer<QWidget> mixer = editor.server().editor_mixer_helper(-1, nullptr);
  QPointer<QWidget> selected = editor.server().editor_selectedChannel_helper2(0);
  ASSERT_TRUE(mixer && selected);
  Editor::settle();
  auto* location = selected->findChild<CPopup*>(QStringLiteral("popupMenu_2_2"));
  auto* input = selected->findChild<CPopup*>(QStringLiteral("popupMenu"));
  ASSERT_TRUE(location && input);
  COnOffButton* key = keyInSight(mixer);
  ASSERT_NE(key, nullptr) << "a mixer key beside the Selected Channel";
  const int start = editor.deviceChanges();
  const QString located = location->text();
  const QString patched = input->text();
  const bool keyOn = key->isChecked();

  for (CPopup* popup : {location, input}) {
    SCOPED_TRACE(popup->objectName().toStdString());
    // Escape: closed, nothing chosen.
    editor.pressOn(popup);
    QPointer<CPopupItem> grid = popup->PopupItem();
    ASSERT_TRUE(grid && grid->isVisible());
    // The pointer rests on a cell other than the chosen one, as on the way to Escape.
    CPopupLabel* cell = grid->cells().value(grid->selectedItem() == 0 ? 1 : 0);
    ASSERT_NE(cell, nullptr);
    const QPoint cellAt = cell->mapToGlobal(cell->rect().center());
    grid->setHighlightedItem(cell);
    editor.escape();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(grid.isNull() || !grid->isVisible());
    // The next click, where that cell was, chooses nothing.
    QTest::mouseClick(editor.workspaceWindow(), Qt::LeftButton, {},
                      editor.inWorkspace(selected, selected->mapFromGlobal(cellAt)));
    Editor::settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A click on the mixer: closed, nothing chosen, the key it lands on untouched.
    editor.pressOn(popup);
    grid = popup->PopupItem();
    ASSERT_TRUE(grid && grid->isVisible());
    editor.click(key);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(grid.isNull() || !grid->isVisible());
    EXPECT_EQ(key->isChecked(), keyOn);
  }
  EXPECT_EQ(location->text(), located);
  EXPECT_EQ(input->text(), patched);
  EXPECT_EQ(editor.deviceChangesSince(start), 0);
}

TEST(PopupsClose, TheMixersContextMenuAndZolansZoomListCloseWithNothingChosen)
{
  Editor editor;
  ASSERT_TRUE(editor.online());
  QPointer<QWidget> mixer = editor.server().editor_mixer_helper(-1, nullptr);
  ASSERT_TRUE(mixer);
  Editor::settle();
  QWidget* strip = mixer->findChild<QWidget*>(QStringLiteral("ChannelStrip0"));
  ASSERT_NE(strip, nullptr);
  const int start = editor.deviceChanges();

  // The context menu (a right click on a strip) left by Escape, then by a click outside it.
  for (const bool byEscape : {true, false}) {
    SCOPED_TRACE(byEscape ? "Escape" : "a click outside");
    bool opened = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      opened = menu != nullptr;
      if (!menu)
        return;
      if (byEscape)
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
      else
        QTest::mouseClick(editor.workspaceWindow(), Qt::LeftButton, {}, QPoint(4, 4));
    });
    QContextMenuEvent right(QContextMenuEvent::Mouse, strip->rect().center(),
                            strip->mapToGlobal(strip->rect().center()));
    QCoreApplication::sendEvent(strip, &right);
    Editor::settle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  EXPECT_FALSE(editor.server().hasChannelCopyBuffer()) << "Copy was not chosen";
  EXPECT_EQ(editor.deviceChangesSince(start), 0);

  // ZOLAN's zoom list.
  editor.server().setIndParam(Elem::kEffectAddOnEnable, 0, FxType::kZolanHall, 1L, TServerValues::dirtyAllFlags(),
                              kPostToDevice);
  editor.server().setIndParam(Elem::kEffect, 49, 0, long(FxType::kZolanHall), TServerValues::dirtyAllFlags(),
                              kPostToDevice);
  QPointer<QWidget> hall = editor.server().open_any_editor(TMemAPIBasic::kEditorReverbHall, nullptr, 0);
  ASSERT_TRUE(hall);
  Editor::settle();
  CPullDownMenu* zoom = hall->findChild<CPullDownMenu*>(QStringLiteral("largeHallZoomPDMenu"));
  ASSERT_NE(zoom, nullptr);
  const int zoomed = zoom->currentIndex();
  const int loaded = editor.deviceChanges();
  for (const bool byEscape : {true, false}) {
    SCOPED_TRACE(byEscape ? "Escape" : "a click outside");
    editor.pressOn(zoom);
    ASSERT_TRUE(zoom->menu()->isVisible());
    if (byEscape)
      editor.escape();
    else
      editor.click(hall->findChild<QWidget*>(QStringLiteral("largeHallReverbGraph")));
    EXPECT_FALSE(zoom->menu()->isVisible());
    EXPECT_EQ(zoom->currentIndex(), zoomed);
  }
  EXPECT_EQ(editor.deviceChangesSince(loaded), 0);
}
