// Waiting in a test on the GUI thread for something to happen: the thread's whole delivery (posted
// events and due timers) runs until the condition holds, within a generous bound.
#pragma once

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>

// Delivers posted events and due timers on this (the GUI) thread until the condition holds; false
// when the bound passed first.
inline bool runUntil(const std::function<bool()>& done, double boundSeconds = 30.0)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents();
    QThread::yieldCurrentThread();
  }
  return true;
}
