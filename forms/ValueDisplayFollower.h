// A value display that shows only while the control whose value it shows does: a control that the
// device's channel lacks hides itself when it is bound, and takes its display with it.
#pragma once

#include <QObject>

class QWidget;

class TValueDisplayFollower : public QObject {
public:
  // The display follows the control's own shown or hidden state from now on (at once included).
  // The follower belongs to the control; either widget may go first.
  static void follow(QWidget* control, QWidget* display);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TValueDisplayFollower(QWidget* control, QWidget* display);
  void apply();

  QWidget* m_control;
  QObject* m_display;
};
