/*
 * Takes a server value into the widget, counting calls by thread; a value equal to the current one
 * causes no write.
 */
#include "ProxyFixtures.h"

#include <QThread>

std::atomic<int> TestBoundWidget::destroyedBodies{0};

void TestBoundWidget::process(const UINT8* data, int operation, UInt32)
{
  if (!mainThreadRunning()) {
    ++offGui;
    if (holdDelivery.load()) {
      entered.store(true);
      // The destructor sets this before unbinding, so unbinding meets an unfinished delivery.
      waitUntil([&] { return destroying.load(); });
    }
  }
  long v = 0;
  if (!valueForOperation(data, operation, v))
    return;
  if (operation == ERegularCase && !data)
    ++refreshes;
  TMemSilentHelper silent(m_silent, operation);
  if (v != value)
    userSets(v);
}
