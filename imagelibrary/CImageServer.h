// The image server: a reference-counted singleton that every plug-in instance holds while it runs.
// The built-in images are served by the default image factory while the library is loaded and
// until the server's last release; the next Instance() registers them again.
#pragma once

#include "platform/threads/TRecursiveMutex.h"

#include <QtCore/QtGlobal>

class CImageServer {
public:
  static CImageServer* Instance();
  // Gives a reference back; the last one destroys the server and removes the built-in images.
  // A release without a matching Instance() is refused with an assertion message.
  void release();
  void use();
  qint32 usageCount() const;

private:
  CImageServer();
  ~CImageServer();
  CImageServer(const CImageServer&) = delete;
  CImageServer& operator=(const CImageServer&) = delete;

  qint32 m_refCount = 1;

  static CImageServer* s_singleton;
  static TRecursiveMutex* s_lock;
};
