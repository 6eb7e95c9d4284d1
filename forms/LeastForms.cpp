/*
 * Holds one process-wide atomic switch, off until setOpenable turns it on.
 */
#include "LeastForms.h"

#include <atomic>

namespace {
std::atomic<bool> s_openable{false};
}

bool NS_LeastForms::openable()
{
  return s_openable.load();
}

void NS_LeastForms::setOpenable(bool on)
{
  s_openable.store(on);
}
