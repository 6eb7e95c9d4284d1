// Fuzz target of the built-in device's memory file as the host reads it at start: the bytes are
// decoded, as the host does, with bytes after the end of a whole memory taken apart, and a memory
// that decodes is given to a device, which is asked for the bulk dump of each of its images, and
// taken out of the device again and encoded. A memory file refused must say why and leave no
// memory; a memory that decodes must decode alike from its own bytes alone and come back from its
// own encoding as it was, with the check value of the session it was kept with. Anything else aborts
// the run.
#include "SimulatorMemoryFile.h"
#include "TovraSimulator.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  SimulatorMemoryFile::Memory memory;
  QString why;
  qsizetype used = 0;
  QByteArray session;
  if (SimulatorMemoryFile::decode(bytes, memory, &why, &used, &session) != SimulatorMemoryFile::kOk) {
    if (why.isEmpty() || !(memory == SimulatorMemoryFile::Memory())) {
      std::fprintf(stderr, "a refused memory file left a memory or no sentence\n");
      std::abort();
    }
    return 0;
  }
  SimulatorMemoryFile::Memory alone;
  if (used <= 0 || used > bytes.size() ||
      SimulatorMemoryFile::decode(bytes.left(used), alone) != SimulatorMemoryFile::kOk || !(alone == memory)) {
    std::fprintf(stderr, "a memory did not decode alike from its own bytes\n");
    std::abort();
  }
  SimulatorMemoryFile::Memory again;
  QByteArray sessionAgain;
  if (SimulatorMemoryFile::decode(SimulatorMemoryFile::encode(memory, session), again, nullptr, nullptr,
                                  &sessionAgain) != SimulatorMemoryFile::kOk ||
      !(again == memory) || sessionAgain != session) {
    std::fprintf(stderr, "a memory did not come back from its own encoding\n");
    std::abort();
  }
  TovraSimulator device(0);
  device.restore(memory);
  for (const SimulatorMemoryFile::Image& image : memory.images)
    (void)device.bulkImage(image.letter, image.index);
  (void)SimulatorMemoryFile::encode(device.memory());
  return 0;
}
