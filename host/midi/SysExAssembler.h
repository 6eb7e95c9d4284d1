#pragma once
// Reassembles System Exclusive messages from the fragments a MIDI driver hands over. Bytes outside
// a message are dropped; realtime bytes inside one are ignored; a message cut short by another
// status byte (its F7 missing) or grown past the size limit is dropped whole.

#include <QByteArray>
#include <QList>

class SysExAssembler {
public:
  static constexpr int kDefaultMaxBytes = 1 << 20;

  explicit SysExAssembler(int maxMessageBytes = kDefaultMaxBytes);

  // Feeds one fragment; every message it completes is appended to `complete`, F0 to F7.
  void feed(const char* bytes, qsizetype count, QList<QByteArray>& complete);
  void feed(const QByteArray& fragment, QList<QByteArray>& complete)
  {
    feed(fragment.constData(), fragment.size(), complete);
  }

  void reset();
  bool collecting() const { return m_collecting; }
  int droppedMessages() const { return m_dropped; }

private:
  void drop();

  QByteArray m_message;
  int m_maxBytes;
  int m_dropped = 0;
  bool m_collecting = false;
};
