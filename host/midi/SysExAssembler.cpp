#include "SysExAssembler.h"

SysExAssembler::SysExAssembler(int maxMessageBytes) : m_maxBytes(maxMessageBytes < 2 ? 2 : maxMessageBytes) {}

void SysExAssembler::reset()
{
  m_message.clear();
  m_collecting = false;
}

void SysExAssembler::drop()
{
  ++m_dropped;
  reset();
}

void SysExAssembler::feed(const char* bytes, qsizetype count, QList<QByteArray>& complete)
{
  if (!bytes)
    return;
  for (qsizetype i = 0; i < count; ++i) {
    const auto b = static_cast<quint8>(bytes[i]);
    if (b == 0xF0) {
      if (m_collecting)
        drop();  // the previous message never got its F7
      m_collecting = true;
      m_message.append(static_cast<char>(b));
      continue;
    }
    if (!m_collecting)
      continue;  // junk between messages
    if (b >= 0xF8)
      continue;  // realtime bytes may stand anywhere
    if (b == 0xF7) {
      m_message.append(static_cast<char>(b));
      complete.append(m_message);
      reset();
      continue;
    }
    if (b >= 0x80) {
      drop();  // another status byte: the message has lost its end
      continue;
    }
    if (m_message.size() + 1 >= m_maxBytes) {
      drop();  // no room left for this byte and the F7
      continue;
    }
    m_message.append(static_cast<char>(b));
  }
}
