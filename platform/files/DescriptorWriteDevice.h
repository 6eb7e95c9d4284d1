// A device that writes to a file descriptor through a buffer of its own and keeps the system's
// reason of the first write it refused or took only in part (no space, a file-size limit, an
// input/output error); nothing is written after a failure, and the failure stays until the device
// is attached again. drain() hands the buffered bytes to the system and says whether every byte
// written so far reached it.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class TDescriptorWriteDevice : public QIODevice {
public:
  TDescriptorWriteDevice() = default;
  ~TDescriptorWriteDevice() override;

  // Opens for writing to the descriptor (not owned); -1 closes, dropping what is buffered.
  void attach(int descriptor);
  bool isSequential() const override { return true; }

  // Writes what is buffered; true when every byte written to the device reached the system.
  bool drain();
  bool failed() const { return !m_failure.isEmpty(); }
  // The system's reason for the failed write, empty while none failed.
  const QString& failure() const { return m_failure; }

protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

private:
  int m_descriptor = -1;
  QByteArray m_pending;
  QString m_failure;
};
