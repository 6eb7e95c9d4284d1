// Lets the GUI thread's queued work settle in a test: a few rounds of the toolkit's events and the
// posted events they give rise to.
#pragma once

#include <QCoreApplication>

inline void settleEvents()
{
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
}
