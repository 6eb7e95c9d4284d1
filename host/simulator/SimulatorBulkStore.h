#pragma once
// The device's bulk side in the simulator: the data images of its libraries and current data by
// category letter and wire index, bulk requests (F0 43 2n 7E name letter index F7) answered with
// dumps of at most 3072 bytes a block, dumps from the editor taken (blocks put together in order),
// and the library index tables (request F0 43 3n 1E 09 13 code F7, reply and set F0 43 1n 1E 09 13
// code table F7). A request for an image it does not hold is answered with an empty dump. Faults
// for tests: silence, a lost block, a bad checksum. Not thread-safe: the simulator guards it.

#include <QByteArray>
#include <QHash>
#include <QList>

class SimulatorBulkStore {
public:
  static constexpr int kBlockSize = 3072;

  struct Faults {
    bool silent = false;  // requests get no answer
    int lostBlock = -1;  // this block of every answer is not sent
    int badChecksumBlock = -1;
  };

  explicit SimulatorBulkStore(int deviceNumber);

  // Whether the message is a bulk message of this device; its answers are appended.
  bool handle(const QByteArray& message, QList<QByteArray>& replies);

  void setImage(char letter, int wireIndex, const QByteArray& image);
  QByteArray image(char letter, int wireIndex) const;
  // Hands out the image and forgets it (one that the simulator keeps elsewhere).
  QByteArray takeImage(char letter, int wireIndex) { return m_images.take(key(letter, wireIndex)); }
  void removeImage(char letter, int wireIndex) { m_images.remove(key(letter, wireIndex)); }
  // The image of the dump taken last.
  struct Taken {
    char letter = 0;
    int wireIndex = -1;
  };
  Taken lastTaken() const { return m_lastTaken; }
  bool hasImage(char letter, int wireIndex) const;
  // Every image held, by key (the letter above the wire index's 16 bits), and every index table by
  // code; the images all dropped.
  const QHash<quint32, QByteArray>& images() const { return m_images; }
  const QHash<int, QByteArray>& indexTables() const { return m_indexTables; }
  void clearImages() { m_images.clear(); }
  void setIndexTable(int code, const QByteArray& table);
  QByteArray indexTable(int code) const;
  void setFaults(const Faults& faults) { m_faults = faults; }
  int requestsAnswered() const { return m_requests; }
  int dumpsTaken() const { return m_dumpsTaken; }

  // One dump message of a block.
  QByteArray dumpMessage(char letter, int wireIndex, int block, int lastBlock, const QByteArray& data8) const;
  static QByteArray pack(const QByteArray& data8);
  static QByteArray unpack(const QByteArray& data7);

private:
  static quint32 key(char letter, int wireIndex);
  bool takeDump(const QByteArray& m);

  const int m_device;
  QHash<quint32, QByteArray> m_images;
  QHash<quint32, QByteArray> m_incoming;
  QHash<quint32, int> m_nextBlock;
  QHash<int, QByteArray> m_indexTables;
  Faults m_faults;
  int m_requests = 0;
  int m_dumpsTaken = 0;
  Taken m_lastTaken;
};
