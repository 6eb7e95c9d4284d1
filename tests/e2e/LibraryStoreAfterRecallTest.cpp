// The Library window in the stand-in host, online with the device simulator, worked with the mouse
// as a user does: a user entry recalled (the reverb's editor then comes to the front), a click on an
// empty row of the FILE list, STORE and Yes. The store goes into that FILE row, and the device's
// entry the user recalled stays as it was, read back from the device; also after an edit made
// between the recall and the store.
#include "online/OnlineFixtures.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/COnOffButton.h"
#include "forms/Library.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The device's second user entry (U2).
constexpr int kUser2 = 124;
constexpr int kEditedWord = Param::kEffect::kEffectParam4;

// Answers every question box with a click on its Yes button (or its No button), as the user does,
// and keeps the texts of all the boxes that came up.
class YesClicker {
public:
  YesClicker()
  {
    m_look.setInterval(5);
    QObject::connect(&m_look, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible())
        return;
      texts << box->text();
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == (yes ? QMessageBox::YesRole : QMessageBox::NoRole)) {
          QTest::mouseClick(button, Qt::LeftButton);
          return;
        }
      box->reject();
    });
    m_look.start();
  }
  QStringList texts;
  bool yes = true;

private:
  QTimer m_look;
};

class LibraryStoreAfterRecall : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_host.connected());
    ASSERT_TRUE(m_page.activated());
    ASSERT_TRUE(runUntil([&] { return server().isOnlineState(); }));
    m_workspace = qobject_cast<QMdiArea*>(server().mainWidget());
    ASSERT_NE(m_workspace, nullptr);
    QApplication::setActiveWindow(m_workspace->window());
    // Ctrl+4 opens the Library window.
    QTest::keyClick(m_workspace->window(), Qt::Key_4, Qt::ControlModifier);
    ASSERT_TRUE(runUntil([&] { return (m_library = shownLibrary()) != nullptr; })) << "Ctrl+4 opened no Library window";
    ASSERT_TRUE(runUntil([&] { return m_library->currentTab() == 0; }));
    // U2 holds a program at the device: the user stores the edit buffer there first.
    click(m_library->cOnOffButtonUser);
    clickRow(internalList(), QStringLiteral("U2"));
    ASSERT_TRUE(internalList()->hasFocus()) << "a click on U2 did not give its list the keys";
    click(m_library->store_button);
    ASSERT_TRUE(runUntil([&] { return device(kUser2).valid; }))
        << "U2 did not get a program at the device; boxes: " << m_yes.texts.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(settled());
  }

  // The FILE list's changes stay unsaved when the window closes with the host.
  void TearDown() override { m_yes.yes = false; }

  TMemAPIBasic& server() const { return *m_host.server(); }
  CLibraryList* fileList() const { return m_library->librarypanel_left->libList(); }
  CLibraryList* internalList() const { return m_library->librarypanel_right->libList(); }
  SimulatorEffectLibrary::Entry device(int number) const { return m_host.device().library().entry(number); }

  Library* shownLibrary() const
  {
    for (QMdiSubWindow* frame : m_workspace->subWindowList())
      if (auto* library = qobject_cast<Library*>(frame->widget()); library && frame->isVisible())
        return library;
    return nullptr;
  }
  QString activeWindowClass() const
  {
    QMdiSubWindow* frame = m_workspace->activeSubWindow();
    return frame && frame->widget() ? QString::fromLatin1(frame->widget()->metaObject()->className()) : QString();
  }

  // A click as the mouse gives it: the toolkit hands the keys on as for a real press.
  static void click(QWidget* widget, QPoint at = QPoint(-1, -1))
  {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at == QPoint(-1, -1) ? widget->rect().center() : at);
    runUntil([] { return false; }, 0.05);
  }
  // A click on the middle of the frame's title bar, above its window.
  static void clickTitleBar(QMdiSubWindow* frame)
  {
    ASSERT_NE(frame, nullptr);
    click(frame, QPoint(frame->width() / 2, frame->widget()->y() / 2));
  }
  QMdiSubWindow* libraryFrame() const { return qobject_cast<QMdiSubWindow*>(m_library->parentWidget()); }
  static void clickRow(CLibraryList* list, int row)
  {
    list->scrollToItem(list->item(row));
    click(list->viewport(), list->visualItemRect(list->item(row)).center());
  }
  static void clickRow(CLibraryList* list, const QString& number)
  {
    for (int r = 0; r < list->count(); ++r)
      if (list->numberText(r) == number)
        return clickRow(list, r);
    ADD_FAILURE() << "no row " << number.toStdString();
  }

  // Everything sent has reached the device and its answers the editor.
  bool settled()
  {
    if (!runUntil([&] { return m_host.simulator().idle(); }))
      return false;
    // The editor's parameter task scans the model twice more: what it sends then reaches the device.
    runUntil([] { return false; }, 0.3);
    return runUntil([&] { return m_host.simulator().idle(); });
  }

  YesClicker m_yes;
  HostWithSimulator m_host{50};
  ActivePage m_page{m_host};
  QMdiArea* m_workspace = nullptr;
  Library* m_library = nullptr;
};

TEST_F(LibraryStoreAfterRecall, StoreGoesIntoTheClickedFileRowAndLeavesTheRecalledEntry)
{
  const struct {
    const char* name;
    bool edit;  // an edit of the recalled program before the store
    bool away;  // the reverb's window clicked between, then the Library's title bar
  } cases[] = {
      {"store right after the recall", false, false},
      {"store after the recall and an edit", true, false},
      {"store after another window and the Library's title bar were clicked", true, true},
  };
  int fileRow = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // U2 selected and recalled: the reverb's editor comes to the front. (U1 first: a second click
    // on the one row selected would open its title.)
    clickRow(internalList(), QStringLiteral("U1"));
    clickRow(internalList(), QStringLiteral("U2"));
    ASSERT_TRUE(internalList()->hasFocus());
    click(m_library->recall_button);
    ASSERT_TRUE(runUntil([&] { return activeWindowClass() != QStringLiteral("LibraryHelper"); }))
        << "the reverb's editor did not come to the front";
    QMdiSubWindow* reverb = m_workspace->activeSubWindow();
    ASSERT_TRUE(settled());
    const SimulatorEffectLibrary::Entry recalled = device(kUser2);
    ASSERT_TRUE(recalled.valid);
    if (c.edit) {
      const long word = server().getIndParam(Elem::kEffect, kEditedWord, 0);
      server().setIndParam(Elem::kEffect, kEditedWord, 0, word > 3 ? word - 3 : word + 3,
                           TServerValues::dirtyAllFlags(), kPostToDevice);
      ASSERT_TRUE(settled());
    }

    // An empty row of the FILE list clicked: it takes the keys, whatever window was active.
    ASSERT_FALSE(fileList()->lib_HasValidData(fileRow));
    clickRow(fileList(), fileRow);
    EXPECT_TRUE(fileList()->hasFocus()) << "the click left the keys elsewhere";
    if (c.away) {
      clickTitleBar(reverb);
      ASSERT_EQ(m_workspace->activeSubWindow(), reverb);
      clickTitleBar(libraryFrame());
      ASSERT_EQ(m_workspace->activeSubWindow(), libraryFrame());
      EXPECT_TRUE(fileList()->hasFocus()) << "the Library's frame gave the keys to another list";
    }
    click(m_library->store_button);
    ASSERT_TRUE(settled());

    EXPECT_TRUE(fileList()->lib_HasValidData(fileRow)) << "the FILE row stays \"[ No Data! ]\"";
    EXPECT_TRUE(device(kUser2) == recalled) << "the store went over the device's entry U2";
    EXPECT_TRUE(fileList()->hasFocus()) << "STORE took the keys from the FILE list";
    ++fileRow;
  }
  EXPECT_FALSE(m_yes.texts.isEmpty());
}

}  // namespace
