// The document's dirty and saved bits while the device's values come in on another thread: the host
// asks for and clears them on its own thread, and no change of one bit loses the other.
#include "ServerFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(DocumentFlags, WritesOnAnotherThreadNeverLoseTheSavedBitTheHostSets)
{
  ServerFixture f;
  std::atomic<bool> stop{false};
  std::thread input([&] {
    for (long v = 0; !stop.load(); ++v)
      f.server->setIndParam(int(Elem::kInputFader), 0, int(v % 8), (v / 8) % 64, TServerValues::dirtyAllFlags(),
                            kPostNone);
  });
  // The host's side: saving clears the dirty bit and marks the document saved, again and again.
  bool lost = false;
  for (int i = 0; i < 2000 && !lost; ++i) {
    f.server->setDocumentSaved(i % 2 == 0);
    f.server->setDocumentDirty(false);
    lost = f.server->documentSaved() != (i % 2 == 0);
  }
  f.server->setDocumentSaved(true);
  stop.store(true);
  input.join();
  EXPECT_FALSE(lost);
  EXPECT_TRUE(f.server->documentSaved());
  // A write after the last save marks the document dirty and keeps it saved.
  const long now = f.server->getIndParam(Elem::kInputFader, 0, 0);
  const long other = now < f.server->getIndParamMax(Elem::kInputFader, 0, 0) ? now + 1 : now - 1;
  EXPECT_EQ(f.server->setIndParam(int(Elem::kInputFader), 0, 0, other, TServerValues::dirtyAllFlags(), kPostNone), 0);
  EXPECT_TRUE(f.server->documentDirty());
  EXPECT_TRUE(f.server->documentSaved());
}

}  // namespace
