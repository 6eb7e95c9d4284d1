// The editor page embedded in the host's native window on an X display, online with the device
// simulator: its dialogs and popup menus are windows of their own with the host's window as
// transient parent, placed as before (a dialog centred over the page, a menu where it is popped up)
// and as modal as before, and nothing is printed meanwhile, nor when the page and the host close.
#include "online/OnlineFixtures.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/values/ServerValues.h"
#include "PlixPluginWrapper/CForeignWindowWrapper.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"
#include "support/PrintedLines.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Points in the failure messages.
void PrintTo(const QPoint& point, std::ostream* out)
{
  *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

// What one dialog showed while it was up.
struct TShownDialog {
  bool seen = false;
  QString className;
  bool transientIsHost = false;
  bool applicationModal = false;
  QPoint centre;
};

class EmbeddedPage : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test runs on an X display";
    ASSERT_TRUE(m_host.connected());
    m_page = std::make_unique<ActivePage>(m_host);
    ASSERT_TRUE(m_page->activated());
    ASSERT_TRUE(runUntil([&] { return server().isOnlineState(); }));
    m_wrapper = qobject_cast<CForeignWindowWrapper*>(server().mainWidget()->parentWidget());
    ASSERT_NE(m_wrapper, nullptr);
    ASSERT_TRUE(m_wrapper->embedded()) << "the page's frame is a child window of the host's window";
    QWindow* frame = m_wrapper->frameWindow()->windowHandle();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->parent(), nullptr);
    m_hostWindow = frame->parent();
    ASSERT_TRUE(m_hostWindow->isTopLevel());
    ASSERT_TRUE(runUntil([&] { return m_wrapper->isVisible() && frame->isExposed(); }));
  }
  void TearDown() override
  {
    m_page.reset();
    runUntil([] { return false; }, 0.05);
  }

  TMemAPIBasic& server() const { return *m_host.server(); }
  QWidget* pageWindow() const { return server().mainWidget()->window(); }
  QPoint pageCentre() const { return pageWindow()->mapToGlobal(pageWindow()->rect().center()); }

  // Runs the command that opens a modal dialog; once the dialog is up, notes what it shows and
  // rejects it. The command returns when the dialog has closed.
  TShownDialog whileModal(const std::function<void()>& open)
  {
    TShownDialog shown;
    QTimer watch;
    watch.setInterval(1);
    QElapsedTimer bound;
    bound.start();
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QWindow* handle = dialog ? dialog->windowHandle() : nullptr;
      if (!handle || !handle->isExposed()) {
        if (bound.elapsed() > 30000)
          if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        return;
      }
      shown.seen = true;
      shown.className = QString::fromLatin1(dialog->metaObject()->className());
      shown.transientIsHost = handle->transientParent() == m_hostWindow;
      shown.applicationModal = dialog->windowModality() == Qt::ApplicationModal && dialog->isModal();
      shown.centre = dialog->geometry().center();
      watch.stop();
      dialog->reject();
    });
    watch.start();
    open();
    watch.stop();
    return shown;
  }

  ::testing::AssertionResult expectOverThePage(const TShownDialog& shown, const char* what) const
  {
    if (!shown.seen)
      return ::testing::AssertionFailure() << what << " did not come up";
    if (!shown.transientIsHost)
      return ::testing::AssertionFailure() << what << " (" << shown.className.toStdString()
                                           << ") does not have the host's window as transient parent";
    if (!shown.applicationModal)
      return ::testing::AssertionFailure() << what << " is not application modal";
    const QPoint off = shown.centre - pageCentre();
    if (off.manhattanLength() > 2)
      return ::testing::AssertionFailure()
             << what << " is not centred over the page: " << off.x() << "," << off.y() << " off";
    return ::testing::AssertionSuccess();
  }

  // The menu of the page's menu bar with that title.
  QMenu* barMenu(const QString& title) const
  {
    for (QAction* action : m_wrapper->menuBar()->actions())
      if (action->menu() && action->text() == title)
        return action->menu();
    return nullptr;
  }

  PrintedLines m_printed;
  HostWithSimulator m_host{50};
  std::unique_ptr<ActivePage> m_page;
  QPointer<CForeignWindowWrapper> m_wrapper;
  QPointer<QWindow> m_hostWindow;
};

TEST_F(EmbeddedPage, DialogsAreOwnWindowsOverThePageWithTheHostWindowAsTransientParent)
{
  EXPECT_TRUE(expectOverThePage(whileModal([&] { server().doAbout(); }), "the About dialog"));
  EXPECT_TRUE(expectOverThePage(whileModal([&] { server().askUser2systemSetup(); }), "the System Setup dialog"));
  EXPECT_TRUE(expectOverThePage(whileModal([&] {
                                  NS_Utilities::userDialogs().warning(server().mainWidget(), server().componentName(),
                                                                      QStringLiteral("A warning over the page."));
                                }),
                                "a message box"));
  // Shown a second time, a dialog is made anew over the page as the first time.
  EXPECT_TRUE(expectOverThePage(whileModal([&] { server().doAbout(); }), "the About dialog shown again"));
  runUntil([] { return false; }, 0.05);
  EXPECT_EQ(m_printed.count(), 0) << "printed:\n" << m_printed.summary();
}

TEST_F(EmbeddedPage, MenusPopUpWhereAskedWithTheHostWindowAsTransientParent)
{
  for (const QString& title : {QStringLiteral("&File"), QStringLiteral("&Windows"), QStringLiteral("Help")}) {
    QMenu* menu = barMenu(title);
    ASSERT_NE(menu, nullptr) << title.toStdString();
    const QPoint at = pageWindow()->mapToGlobal(QPoint(40, 30));
    menu->popup(at);
    QWindow* handle = menu->windowHandle();
    ASSERT_TRUE(runUntil([&] { return menu->isVisible() && handle && handle->isExposed(); })) << title.toStdString();
    EXPECT_EQ(handle->transientParent(), m_hostWindow.data()) << title.toStdString();
    EXPECT_EQ(menu->geometry().topLeft(), at) << title.toStdString();
    menu->hide();
    ASSERT_TRUE(runUntil([&] { return !menu->isVisible(); }));
  }
  // The menu bar pops its menus up below their titles, as a click on a title does.
  QMenuBar* bar = m_wrapper->menuBar();
  QMenu* file = barMenu(QStringLiteral("&File"));
  bar->setActiveAction(file->menuAction());
  ASSERT_TRUE(runUntil([&] { return file->isVisible() && file->windowHandle()->isExposed(); }));
  EXPECT_EQ(file->windowHandle()->transientParent(), m_hostWindow.data());
  const QRect title = bar->actionGeometry(file->menuAction());
  EXPECT_EQ(file->geometry().topLeft(), bar->mapToGlobal(QPoint(title.left(), title.bottom() + 1)));
  file->hide();
  ASSERT_TRUE(runUntil([&] { return !file->isVisible(); }));
  runUntil([] { return false; }, 0.05);
  EXPECT_EQ(m_printed.count(), 0) << "printed:\n" << m_printed.summary();
}

// The page closed and the host gone: nothing is printed on the way out either.
TEST(EmbeddedPageClosing, PrintsNothingWhenThePageAndTheHostClose)
{
  PrintedLines printed;
  {
    HostWithSimulator host(50);
    ASSERT_TRUE(host.connected());
    ActivePage page(host);
    ASSERT_TRUE(page.activated());
    ASSERT_TRUE(runUntil([&] { return host.server()->isOnlineState(); }));
    TMemAPIBasic& server = *host.server();
    // A menu popped up and a dialog shown before the close.
    QMenu* file = nullptr;
    for (QAction* action : server.mainWidget()->window()->findChildren<QMenuBar*>().value(0)->actions())
      if (action->menu() && action->text() == QStringLiteral("&File"))
        file = action->menu();
    ASSERT_NE(file, nullptr);
    file->popup(server.mainWidget()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(runUntil([&] { return file->isVisible(); }));
    file->hide();
    QTimer close;
    close.setInterval(1);
    QObject::connect(&close, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        if (dialog->windowHandle() && dialog->windowHandle()->isExposed())
          dialog->reject();
    });
    close.start();
    server.doAbout();
    close.stop();
  }
  runUntil([] { return false; }, 0.05);
  EXPECT_EQ(printed.count(), 0) << "printed:\n" << printed.summary();
}

}  // namespace
