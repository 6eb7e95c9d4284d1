// No one answers a box in a test: a modal box the editor opens and the test does not close within
// the bound (a failed job's warning, a question no fake answers) fails the test that runs, naming
// the box, and is closed as Escape closes it, so that the test goes on to its end instead of
// waiting for a click that never comes. It watches from the GUI thread's timers, which the box's
// own loop runs. A progress dialog asks nothing: it stands open as long as its job runs, however
// slow the machine, and is never taken for a box.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

class UnansweredBoxes {
public:
  static constexpr int kBoundMs = 30000;

  UnansweredBoxes()
  {
    m_look.setInterval(250);
    QObject::connect(&m_look, &QTimer::timeout, [this] { look(); });
    m_look.start();
  }

private:
  void look()
  {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != m_box) {
      m_box = modal;
      m_open.start();
      return;
    }
    auto* box = qobject_cast<QDialog*>(modal);
    if (!box || qobject_cast<QProgressDialog*>(box) || m_open.elapsed() < kBoundMs)
      return;
    const auto* message = qobject_cast<QMessageBox*>(box);
    ADD_FAILURE() << "a box waited " << kBoundMs / 1000 << " s for an answer no one gives: \""
                  << box->windowTitle().toStdString() << "\" " << (message ? message->text() : QString()).toStdString();
    m_box = nullptr;
    box->reject();
  }

  QTimer m_look;
  QPointer<QWidget> m_box;
  QElapsedTimer m_open;
};
