// Helpers of the undo tests: a server with its task and the element-name table held, a bound
// control that steps its value by wheel and key, and dialogs that record their warnings.
#pragma once

#include "server/ServerFixtures.h"
#include "support/RunUntil.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QList>
#include <QMouseEvent>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// Element numbers of library base 1 (the same as the element index there).
enum UndoTestElement { kElInputFader = 27, kElInputChannelOn = 25 };

struct UndoFixture : ServerFixture {
  UndoFixture() { NS_LookupUtility::AddRef(); }
  ~UndoFixture() { NS_LookupUtility::Release(); }
  TMemAPI& s() { return *server; }
  long fader(int channel) const { return server->getIndParam(kElInputFader, 0, channel); }
  void setFader(int channel, long v)
  {
    server->setIndParam(kElInputFader, 0, channel, v, TServerValues::dirtyAllFlags(), kPostNone);
  }
  long faderMin() const { return server->getIndParamMin(kElInputFader, 0, 0); }
  long faderMax() const { return server->getIndParamMax(kElInputFader, 0, 0); }
  void setComparing(bool on) { server->setIndParam(329, 0, 0, on ? 1 : 0, TServerValues::dirtyAllFlags(), kPostNone); }
};

// The records of an undo or clipboard buffer.
inline QList<TParamInfo> recordsOf(const QBuffer* buffer)
{
  QList<TParamInfo> out;
  QDataStream in(buffer->data());
  TParamInfo r;
  while (!in.atEnd() && r.read(in))
    out << r;
  return out;
}

// A bound control: shows the model's value; a wheel or arrow key steps it by the delta's sign (a
// zero delta changes nothing) through its own write path.
class TestStepControl : public QWidget, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  TMEMPROXY_DISABLED_UI_FACE

public:
  explicit TestStepControl(QWidget* parent = nullptr) : QWidget(parent) {}
  ~TestStepControl() override { unbindFromServer(); }

  long value = 0;
  int presses = 0;  // left presses that reached the widget

protected:
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  // A drag with the left button turns it one step for each move away from x = 2, none for a move
  // straight up or down (as a knob turned only around its centre).
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  void step(int direction);
};

// Dialogs that record the warnings they were asked to show.
class RecordingDialogs : public NS_Utilities::TUserDialogs {
public:
  RecordingDialogs() { NS_Utilities::setUserDialogs(this); }
  ~RecordingDialogs() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button) override { return No; }
  void critical(QWidget*, const QString&, const QString& text) override { warnings << text; }
  void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }
  QStringList warnings;
};

// Gestures of the user on a widget, sent as the toolkit delivers them.
inline void click(QWidget& w, Qt::KeyboardModifiers modifiers, Qt::MouseButton button = Qt::LeftButton)
{
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), button, button, modifiers);
  QCoreApplication::sendEvent(&w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), button, Qt::NoButton, modifiers);
  QCoreApplication::sendEvent(&w, &release);
}

// A left press at (2, 2), moves with the button held, and the release at the last point.
inline void drag(QWidget& w, const QList<QPoint>& moves)
{
  QPoint at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &press);
  for (const QPoint& to : moves) {
    at = to;
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
  }
  QMouseEvent release(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &release);
}

inline void wheel(QWidget& w, int delta)
{
  QWheelEvent e(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&w, &e);
}
