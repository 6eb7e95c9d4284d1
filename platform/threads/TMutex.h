#pragma once
// The plain mutex of the system: the toolkit's QMutex. Its inline lock and unlock already carry the
// thread sanitizer's mutex annotations in a sanitizer build, so it needs no wrapper; what the
// sanitizer cannot see is the wait of a wait condition on it (TWaitCondition). Locked through
// QMutexLocker.

#include <QMutex>

using TMutex = QMutex;
