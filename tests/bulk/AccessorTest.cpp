// The data accessors of the synchronisation and the server's direct library operations.
#include "BulkFixtures.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Covers two ways to the stored data: accessors looked up by category letter, and the server's own
// operations addressed by kind number. Images are read, written back or copied to another entry,
// and the outcome is checked in the server's values. Where data must not travel back to the
// device, the test waits with settle() and then counts the messages the transport recorded. Each
// test builds its own ServerFixture, so edits to entries don't carry over.
constexpr int kEffectKind = kLibEffect;
constexpr unsigned long kEffectTitleFirst = 0;  // the first title character of the unit

// Gives null for a letter without an entry, so callers assert on the result before using it.
TGetSetDataInterface* accessorOf(TMemAPI& server, unsigned char letter)
{
  const TLibraryInfo* info = server.libMapper(false).value(letter);
  return info ? info->accessor() : nullptr;
}

// The accessor's current image, read whole as the synchronisation reads it; empty when the
// accessor has none or refuses it.
std::vector<unsigned char> currentImage(TGetSetDataInterface& accessor)
{
  const unsigned long size = accessor.getDataInfo(true, 0, 0);
  std::vector<unsigned char> image(size);
  unsigned long inOut = size;
  // inOut goes in as the buffer's capacity and comes back as the image's length; a length other
  // than the announced size counts as a failure. The size test stands first so that an empty image
  // never reaches getData.
  if (size == 0 || accessor.getData(true, 0, 0, image.data(), inOut, 256, true) != 0 || inOut != size)
    return {};
  return image;
}

}  // namespace

TEST(BulkAccessors, EffectCurrentDataIsWrittenWithoutGoingBackToTheDevice)
{
  ServerFixture f;
  TGetSetDataInterface* effect = accessorOf(*f.server, 'E');
  ASSERT_NE(effect, nullptr);
  // Read before the edit below, so this image still holds the old title character.
  std::vector<unsigned char> image = currentImage(*effect);
  ASSERT_FALSE(image.empty());

  const long before = f.server->getIndParam(Elem::kEffect, kEffectTitleFirst, 0);
  const long lo = f.server->getIndParamMin(Elem::kEffect, kEffectTitleFirst, 0);
  const long hi = f.server->getIndParamMax(Elem::kEffect, kEffectTitleFirst, 0);
  // Picks a different value that stays in range: with limits 0 and 9, a 4 becomes 5 and a 9 wraps
  // to 0. A range of one value would give no change, which the next assertion catches.
  const long other = before == hi ? lo : before + 1;
  ASSERT_NE(other, before);
  f.server->setIndParam(int(Elem::kEffect), int(kEffectTitleFirst), 0, other, TServerValues::dirtyAllWOkarvFlags(),
                        kPostNone);
  ASSERT_EQ(f.server->getIndParam(Elem::kEffect, kEffectTitleFirst, 0), other);
  ASSERT_TRUE(f.settle());
  // The edit may itself have caused traffic. Settling first and then emptying the record leaves
  // only what setData causes to be counted.
  f.transport->clear();

  ASSERT_EQ(effect->setData(true, 0, 0, image.data(), image.size(), true), 0);
  // The old value coming back shows that the image was really applied; without this, a setData
  // that did nothing would also pass the message count.
  EXPECT_EQ(f.server->getIndParam(Elem::kEffect, kEffectTitleFirst, 0), before);
  ASSERT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0) << "data from the device was sent back to it";
}

TEST(BulkAccessors, EffectEntriesThroughTheAccessor)
{
  ServerFixture f;
  TGetSetDataInterface* effect = accessorOf(*f.server, 'E');
  ASSERT_NE(effect, nullptr);
  // A factory program has data; an empty user entry has none.
  const unsigned long size = effect->getDataInfo(false, 1, 0);
  ASSERT_GT(size, 0u);
  EXPECT_EQ(effect->getDataInfo(false, 150, 0), 0u);
  std::vector<unsigned char> image(size);
  unsigned long inOut = size;
  ASSERT_EQ(effect->getData(false, 1, 0, image.data(), inOut, 123, false), 0);
  // Copies the image of factory entry 1 into the empty entry 150, which must then report the same
  // size.
  ASSERT_EQ(effect->setData(false, 150, 0, image.data(), size, true), 0);
  EXPECT_TRUE(f.server->hasValidData(kEffectKind, 150));
  EXPECT_EQ(effect->getDataInfo(false, 150, 0), size);
  // A buffer too small is refused by the store.
  unsigned long small = 4;
  // The vector is large enough, so the refusal rests on the capacity of 4 passed in, not on the
  // real buffer.
  EXPECT_NE(effect->getData(false, 1, 0, image.data(), small, 123, false), 0);
}

TEST(BulkAccessors, SceneMemoryCurrentSceneCompressed)
{
  ServerFixture f;
  TGetSetDataInterface* scene = accessorOf(*f.server, 'm');
  ASSERT_NE(scene, nullptr);
  // Every scene is empty after the power-on reset.
  EXPECT_EQ(scene->getDataInfo(false, 0, 0), 0u);
  EXPECT_EQ(scene->getDataInfo(true, 0, 0), 5354u);
  std::vector<unsigned char> image(13638);
  unsigned long size = image.size();
  ASSERT_EQ(scene->getData(true, 0, 0, image.data(), size, 256, true), 0);
  ASSERT_GT(size, 26u);
  // The compressed image comes out shorter than the 5354 bytes getDataInfo announced, so its
  // length must be taken from size after the call.
  ASSERT_LT(size, 5354u);
  // The version is stored high byte first: 0x00 and 0x03 give 3.
  EXPECT_EQ((image[16] << 8) | image[17], 3);  // the record's version behind the raw header
  // The image goes back into the current scene.
  EXPECT_EQ(scene->setData(true, 0, 0, image.data(), size, true), 0);
  // A buffer smaller than the image is refused and not written past.
  unsigned char small[64] = {};
  unsigned long smallSize = sizeof small;
  EXPECT_EQ(scene->getData(true, 0, 0, small, smallSize, 256, true), kMemBufferTooSmall);
  // On refusal the in-out size keeps the capacity passed in, so it can't be read as the length
  // needed.
  EXPECT_EQ(smallSize, sizeof small);
  // An image shorter than its header is refused.
  EXPECT_NE(scene->setData(true, 0, 0, small, 10, true), 0);
  EXPECT_TRUE(scene->regularCase());
}

TEST(BulkAccessors, SetupCollectionRoundTrip)
{
  ServerFixture f;
  TGetSetDataInterface* setup = accessorOf(*f.server, 'S');
  ASSERT_NE(setup, nullptr);
  std::vector<unsigned char> image = currentImage(*setup);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(setup->setData(true, 0, 0, image.data(), image.size(), true), 0);
  ASSERT_TRUE(f.settle());
  // As with the effect, writing the current data back must not send anything to the device.
  EXPECT_EQ(f.transport->count(), 0);
  unsigned long none = 0;
  // A capacity of 0 is refused even though the vector behind the pointer has room.
  EXPECT_NE(setup->getData(true, 0, 0, image.data(), none, 256, true), 0);
}

TEST(BulkDirectOps, ClearRemovesTheProtectionFirst)
{
  ServerFixture f;
  CLibraryBase* lib = f.server->libraryAt(kEffectKind);
  ASSERT_NE(lib, nullptr);
  // The direct library calls that change or protect the entry are made between lock() and
  // unlock().
  f.server->lock();
  ASSERT_EQ(lib->Store(0, 0, 130, 4095), kMemNoError);
  ASSERT_EQ(lib->SetProtect(130, 1, 4095), kMemNoError);
  ASSERT_EQ(lib->GetProtect(130), 1);
  f.server->unlock();
  ASSERT_TRUE(f.server->hasValidData(kEffectKind, 130));
  // The library alone refuses to clear a protected entry.
  f.server->lock();
  EXPECT_EQ(lib->Clear(130, 4095), kMemProtected);
  f.server->unlock();

  EXPECT_EQ(f.server->clear(kEffectKind, 130, TServerValues::dirtyAllFlags()), 0);
  EXPECT_FALSE(f.server->hasValidData(kEffectKind, 130));
  // The server's clear lifts the protection for good and does not restore it on the emptied entry.
  EXPECT_EQ(lib->GetProtect(130), 0);
}

TEST(BulkDirectOps, DataByKind)
{
  ServerFixture f;
  CLibraryBase* lib = f.server->libraryAt(kEffectKind);
  ASSERT_NE(lib, nullptr);
  std::vector<unsigned char> image(lib->GetDataSize());
  ASSERT_EQ(f.server->getData(kEffectKind, 1, image.data(), image.size()), 0);
  // Cleared first so that the check below can only see a flag raised by setData.
  f.server->setDocumentDirty(false);
  ASSERT_EQ(f.server->setData(kEffectKind, 140, image.data(), image.size(), 4095, 1), 0);
  EXPECT_TRUE(f.server->documentDirty());
  EXPECT_TRUE(f.server->hasValidData(kEffectKind, 140));
  // Presets are read only.
  EXPECT_NE(f.server->clear(kEffectKind, 1, 4095), 0);
  // A refused clear must leave the preset's data in place.
  EXPECT_TRUE(f.server->hasValidData(kEffectKind, 1));
}

TEST(BulkDirectOps, KindsWithoutALibraryFail)
{
  ServerFixture f;
  unsigned char buffer[16];
  // The values lie below the range, at its upper end and far beyond it. Kind 11 does have a bulk
  // category letter, 'a', but no library, so having a letter doesn't mean that these calls work.
  for (int kind : {-1, 11, 12, 1000}) {
    EXPECT_EQ(f.server->getData(kind, 0, buffer, sizeof buffer), kMemOutOfRange) << kind;
    EXPECT_EQ(f.server->setData(kind, 0, buffer, sizeof buffer, 4095, 1), kMemOutOfRange) << kind;
    EXPECT_EQ(f.server->clear(kind, 0, 4095), kMemOutOfRange) << kind;
    EXPECT_FALSE(f.server->hasValidData(kind, 0)) << kind;
  }
  EXPECT_EQ(f.server->libraryAt(-1), nullptr);
  EXPECT_EQ(f.server->collectionAt(99), nullptr);
}
