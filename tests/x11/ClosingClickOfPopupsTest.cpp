// A click outside an open popup on an X display, where the popup holds the pointer: it closes the
// popup with nothing chosen and reaches nothing else, the key under the pointer stays unclicked. A
// menu, a combo box's list and a choice popup's grid alike.
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace PopupClosingClick {

// A window with a key and a popup opener; the popup opens, then the key is clicked.
struct TWindow {
  TWindow()
  {
    window.resize(400, 300);
    key = new QPushButton(QStringLiteral("KEY"), &window);
    key->setGeometry(250, 200, 100, 30);
    window.show();
  }
  // Shown and active, as the window the user works in.
  bool shown()
  {
    if (!QTest::qWaitForWindowExposed(&window))
      return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
  // Opens the popup, waits until it holds the pointer, clicks the key as the display delivers the
  // click (to the popup that holds it), and tells whether the key was clicked.
  bool keyClickedAfter(const std::function<QWidget*()>& open)
  {
    QSignalSpy clicked(key, &QPushButton::clicked);
    QWidget* popup = open();
    if (!popup || !QTest::qWaitForWindowExposed(popup))
      return false;
    QTest::qWait(100);
    QWindow* under = window.windowHandle();
    const QPoint at = key->mapTo(&window, key->rect().center());
    QTest::mousePress(under, Qt::LeftButton, {}, at);
    QTest::mouseRelease(under, Qt::LeftButton, {}, at);
    QTest::qWait(100);
    closed = QApplication::activePopupWidget() == nullptr;
    return clicked.count() > 0;
  }

  QWidget window;
  QPushButton* key = nullptr;
  bool closed = false;
};

// A context menu of the window, deleted with it.
QWidget* menuOf(QWidget& window)
{
  auto* menu = new QMenu(&window);
  menu->addAction(QStringLiteral("Copy"));
  menu->addAction(QStringLiteral("Paste"));
  menu->popup(window.mapToGlobal(QPoint(10, 10)));
  return menu;
}

}  // namespace PopupClosingClick

using namespace PopupClosingClick;

TEST(PopupClosingClick, AClickOutsideAnOpenPopupClosesItAndReachesNothingElse)
{
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test runs on an X display";
  const struct {
    const char* popup;
    std::function<QWidget*(QWidget&)> open;
  } popups[] = {
      {"a menu", [](QWidget& window) { return menuOf(window); }},
      {"a combo box's list",
       [](QWidget& window) -> QWidget* {
         auto* combo = new QComboBox(&window);
         combo->addItems({QStringLiteral("Not Assigned"), QStringLiteral("Tovra4000 Simulator")});
         combo->setGeometry(10, 10, 200, 24);
         combo->show();
         combo->showPopup();
         return combo->view()->window();
       }},
      {"a choice popup's grid",
       [](QWidget& window) -> QWidget* {
         auto* popup = new CPopup(&window, "location");
         popup->setLabels(QStringLiteral("Pre EQ;PreFad;PostFad"));
         popup->setGeometry(10, 10, 50, 14);
         popup->show();
         popup->dynamicPopup();
         return popup->PopupItem();
       }},
  };
  for (const auto& p : popups) {
    SCOPED_TRACE(p.popup);
    TWindow w;
    ASSERT_TRUE(w.shown());
    EXPECT_FALSE(w.keyClickedAfter([&] { return p.open(w.window); }));
    EXPECT_TRUE(w.closed);
  }
}
