#include "platform/files/DescriptorWriteDevice.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// Bytes gathered before they are handed to the system.
constexpr qsizetype kChunk = 64 * 1024;

}  // namespace

TDescriptorWriteDevice::~TDescriptorWriteDevice()
{
  attach(-1);
}

void TDescriptorWriteDevice::attach(int descriptor)
{
  if (isOpen())
    close();
  m_descriptor = descriptor;
  m_pending.clear();
  m_failure.clear();
  if (descriptor >= 0)
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TDescriptorWriteDevice::drain()
{
  if (failed())
    return false;
  if (m_descriptor < 0)
    return m_pending.isEmpty();
  qsizetype written = 0;
  // A write the system takes in part is followed by one for the rest, which then says why it
  // takes no more.
  while (written < m_pending.size()) {
    const ssize_t n = ::write(m_descriptor, m_pending.constData() + written, size_t(m_pending.size() - written));
    if (n > 0) {
      written += n;
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    m_failure = n < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("The file takes no more bytes");
    setErrorString(m_failure);
    m_pending.clear();
    return false;
  }
  m_pending.clear();
  return true;
}

qint64 TDescriptorWriteDevice::readData(char*, qint64)
{
  return -1;
}

qint64 TDescriptorWriteDevice::writeData(const char* data, qint64 size)
{
  if (failed() || m_descriptor < 0)
    return -1;
  m_pending.append(data, qsizetype(size));
  if (m_pending.size() >= kChunk && !drain())
    return -1;
  return size;
}
