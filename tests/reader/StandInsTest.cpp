// What the replies ask of the rest of the editor: the view refresh, the undo stacks, the colour
// signal and the effect editor, each done on the GUI thread whichever thread asks.
#include "ReaderFixtures.h"

#include "WindowManager/WindowRegistry.h"
#include "forms/HelperWindows.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "support/EditorWorkspace.h"

#include <QMdiArea>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A bound widget that counts its refreshes and the threads they ran on.
class BoundWidget : public QWidget, public TMemProxyBasic {
public:
  using QWidget::QWidget;
  void process(const UINT8*, int, UInt32) override
  {
    ++refreshes;
    if (!mainThreadRunning())
      ++offGui;
  }
  std::atomic<int> refreshes{0};
  std::atomic<int> offGui{0};
};

TEST(StandIns, ViewRefreshRunsOnTheGuiThreadOverTheWorkspace)
{
  ReaderFixture f;
  QMdiArea workspace;
  auto* view = new BoundWidget(&workspace);
  view->assignServer(f.server.get());
  BoundWidget unbound(nullptr);  // not under the workspace
  unbound.assignServer(f.server.get());
  f.server->assignContext(&workspace);
  // A title reply refreshes every view of the workspace.
  f.readOnInputThread(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x44, 0x00, 0x7B, 'A', 0xF7}));
  EXPECT_EQ(view->refreshes.load(), 0);
  ASSERT_TRUE(pumpUntil([&] { return view->refreshes.load() > 0; }));
  EXPECT_EQ(view->offGui.load(), 0);
  EXPECT_EQ(unbound.refreshes.load(), 0);
  // One widget and its children alone.
  view->refreshes = 0;
  TMemAPI::ForceRecursiveUpdate(*f.server, &unbound);
  EXPECT_EQ(unbound.refreshes.load(), 1);
  EXPECT_EQ(view->refreshes.load(), 0);
  f.server->assignContext(nullptr);
}

TEST(StandIns, UndoColourAndEditorRequestsReachTheGuiThread)
{
  ReaderFixture f;
  EditorWorkspace workspace(f.server.get());
  for (int unit = 0; unit < EffectUnit::kCount; ++unit)
    f.server->setIndParam(87, 49, unit, 52, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  std::atomic<int> rebuilt{0}, colour{0};
  QObject::connect(f.server.get(), &TServerValues::undoStackRebuild, f.server.get(), [&] {
    EXPECT_TRUE(mainThreadRunning());
    ++rebuilt;
  });
  QObject::connect(f.server.get(), &TServerValues::LCDBackColorChanged, f.server.get(), [&] {
    EXPECT_TRUE(mainThreadRunning());
    ++colour;
  });
  // On the GUI thread at once.
  f.server->emitLCDBackColorChanged();
  EXPECT_EQ(colour.load(), 1);
  // From another thread once the GUI thread delivers.
  std::thread other([&] {
    f.server->killUndo(0);
    f.server->emitLCDBackColorChanged();
    for (int unit = 0; unit < 40; ++unit)
      f.server->activateEffectUnitEditor(true, unit);
  });
  other.join();
  EXPECT_EQ(rebuilt.load(), 0);
  ASSERT_TRUE(pumpUntil([&] { return rebuilt.load() == 1 && colour.load() == 2 && f.server->editors2().size() == 4; }));
  // One hall reverb editor per unit; the units above 3 reach unit 3.
  QList<int> units;
  for (const QPointer<QWidget>& w : f.server->editors2())
    units.append(w->property("effectUnitId").toInt());
  EXPECT_EQ(units, QList<int>({0, 1, 2, 3}));
}

}  // namespace
