// The in-memory sector file store: its result codes in their check order, sector use and the
// stated edge cases.
#include "memAPI2/memfile/CMemFile.h"
#include "memAPI2/memfile/CMemFileAllocator.h"
#include "memAPI2/memfile/CMemFileMixerAllocator.h"

#include "memAPI2/CMixerMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace memfile;

namespace {

using Bytes = std::vector<uint8_t>;

// Drives a store that keeps numbered files in chains of fixed-size sectors, mostly through a
// fixture that sets up a fresh store for each test. Files are opened in a mode, positioned, read
// or written, and closed, and the tests compare contents, sector counts and free room with values
// worked out by hand or with a plain byte vector. Where several errors apply at once, the expected
// code shows which check runs first. Separate tests cover a store before initialisation, failing
// allocations, another sector size and memory taken from the mixer. The random data depends only
// on size and seed, so a test can build the same bytes again for comparison.
Bytes pattern(size_t n, uint32_t seed)
{
  std::mt19937 rng(seed);
  Bytes b(n);
  for (auto& x : b)
    x = static_cast<uint8_t>(rng());
  return b;
}

// The store as the scene memory sets it up: 512-byte sectors, 1026 sectors, 201 files.
class MemFileTest : public ::testing::Test {
protected:
  // Valid file numbers are 0 to 200, and the whole room is 1026 x 512 = 525312 bytes, the figure
  // that FreeMem is compared with below.
  void SetUp() override { ASSERT_EQ(store.Initialize(512, 1026, 201, 0), kOk); }
  void TearDown() override { store.Terminate(); }

  // Writes the data in one call and closes the file even when the write fails, so that a later
  // Open is not refused. It does not shorten the file first; the tests use it on files that are
  // still empty.
  qint16 writeFile(quint16 file, const Bytes& data)
  {
    // Relies on kOk being zero: a nonzero result is an error and leaves before anything is
    // written.
    if (const qint16 r = store.Open(file, CMemFile::kModeWrite))
      return r;
    quint32 count = static_cast<quint32>(data.size());
    const qint16 r = store.Write(file, &count, data.data());
    store.Close(file);
    return r;
  }

  // Takes the length before opening, which GetEOF allows, and uses it as the size of the buffer.
  // The file must be closed on entry, as a second Open would be refused, and it is closed again
  // afterwards.
  Bytes readFile(quint16 file)
  {
    quint32 length = 0;
    store.GetEOF(file, &length, 0);
    Bytes out(length);
    store.Open(file, CMemFile::kModeRead);
    quint32 count = length;
    EXPECT_EQ(store.Read(file, &count, out.data()), kOk);
    EXPECT_EQ(count, length);
    store.Close(file);
    return out;
  }

  // Works on open and closed files alike, so tests can call it between writes.
  quint16 sectors(quint16 file)
  {
    quint16 n = 0;
    EXPECT_EQ(store.GetNumSectorsForFile(file, &n), kOk);
    return n;
  }

  // Gives kEndOfChain for a file without sectors. The file is closed on return, so a test that
  // still needs it open must not call this.
  quint16 firstSector(quint16 file)
  {
    // The sector of position 0 is the first sector of the chain.
    quint16 s = 0, off = 0;
    store.Open(file, CMemFile::kModeRead);
    store.GetSectorFromFilePosition(file, &s, &off);
    store.Close(file);
    return s;
  }

  // Declared before the store, which holds its address: members are destroyed in reverse order, so
  // the allocator outlives the store.
  CMemFileHeapAllocator heap;
  CMemFile store{&heap};
};

}  // namespace

TEST(MemFileUninitialised, EveryFileOperationFailsWithNotInitialisedFirst)
{
  CMemFileHeapAllocator heap;
  CMemFile store(&heap);
  quint32 u32 = 0;
  quint16 u16a = 0, u16b = 0;
  quint8 u8 = 0;
  quint8 buf[4] = {};
  // 5000 would be a bad file number in the fixture's store as well; getting the same code for it
  // shows that initialisation is checked before the number.
  for (const quint16 file : {quint16(0), quint16(5000)}) {
    EXPECT_EQ(store.Open(file, 3), kNotInitialized);
    EXPECT_EQ(store.Close(file), kNotInitialized);
    EXPECT_EQ(store.SetFPos(file, 0), kNotInitialized);
    EXPECT_EQ(store.GetFPos(file, &u32), kNotInitialized);
    EXPECT_EQ(store.GetEOF(file, &u32, 1), kNotInitialized);
    EXPECT_EQ(store.SetEOF(file, 0), kNotInitialized);
    // Matches the size of buf, so the count itself is a valid one for the read and the write.
    u32 = 4;
    EXPECT_EQ(store.Read(file, &u32, buf), kNotInitialized);
    EXPECT_EQ(store.Write(file, &u32, buf), kNotInitialized);
    EXPECT_EQ(store.SetAttribute(file, 1), kNotInitialized);
    EXPECT_EQ(store.GetAttribute(file, &u8), kNotInitialized);
    EXPECT_EQ(store.GetNumSectorsForFile(file, &u16a), kNotInitialized);
    EXPECT_EQ(store.GetSectorFromFilePosition(file, &u16a, &u16b), kNotInitialized);
    EXPECT_EQ(store.AppendSectorForFile(file), kNotInitialized);
  }
  EXPECT_EQ(store.FreeMem(), 0u);
}

TEST(MemFileUninitialised, InitializeChecksItsSizes)
{
  CMemFileHeapAllocator heap;
  CMemFile store(&heap);
  EXPECT_EQ(store.Initialize(512, 65535, 10, 1), kOutOfRange);
  // A refused Initialize must leave the store as unusable as it was before.
  EXPECT_EQ(store.Open(0, 1), kNotInitialized);
  EXPECT_EQ(store.Initialize(500, 10, 10, 1), kOutOfRange);  // not a power of two
  EXPECT_EQ(store.Initialize(0, 10, 10, 1), kOutOfRange);
  EXPECT_EQ(store.Initialize(256, 4, 2, 0), kOk);
  // 4 sectors of 256 bytes.
  EXPECT_EQ(store.FreeMem(), 1024u);
  store.Terminate();
  EXPECT_EQ(store.Open(0, 1), kNotInitialized);
}

TEST(MemFileUninitialised, AFailedAllocationLeavesTheStoreUninitialised)
{
  // Hands out a set number of blocks and then refuses, which lets Initialize fail at a chosen
  // allocation. Both kinds of allocation draw on the same budget, and blocks already given are
  // released through the real heap.
  class Failing : public CMemFileAllocator {
  public:
    explicit Failing(int allowed) : allowed_(allowed) {}
    void* AllocateMemory(quint32 count, quint16 unit, quint32 kind) override
    {
      EXPECT_EQ(kind, CMemFile::kMemoryKind);
      // The test comes before the decrement: with 1 allowed, the first call sees 1 and succeeds,
      // the second sees 0 and gets null. The counter then goes on below zero, so later calls fail
      // too.
      return allowed_-- > 0 ? heap_.AllocateMemory(count, unit, kind) : nullptr;
    }
    void** AllocatePointers(quint32 count, quint32 kind) override
    {
      EXPECT_EQ(kind, CMemFile::kMemoryKind);
      return allowed_-- > 0 ? heap_.AllocatePointers(count, kind) : nullptr;
    }
    qint32 DeallocateMemory(void* block) override { return heap_.DeallocateMemory(block); }

  private:
    int allowed_;
    CMemFileHeapAllocator heap_;
  };
  // Each value is below the 21 blocks needed. Taken in the order listed below, 0 fails at the
  // directory, 1 and 5 among the entries, 12 at the sector table, 13 and 14 among the sectors and
  // 20 at the very last one.
  for (const int allowed : {0, 1, 5, 12, 13, 14, 20}) {
    Failing failing(allowed);
    CMemFile store(&failing);
    // 1 directory + 10 entries + table + sector table + 8 sectors = 21 blocks.
    EXPECT_EQ(store.Initialize(64, 8, 10, 1), kNoRoom) << allowed;
    EXPECT_EQ(store.Open(0, 1), kNotInitialized);
    // Terminate has to cope with a store that was only partly built.
    store.Terminate();
  }
}

TEST_F(MemFileTest, FileNumberIsCheckedBeforeAnythingElse)
{
  quint32 u32 = 1;
  quint8 buf[1] = {};
  // 201 is the first number past the end. The file calls below would answer kClosed for a closed
  // file, so kOutOfRange shows that the number is looked at before the state.
  EXPECT_EQ(store.Open(201, 3), kOutOfRange);
  EXPECT_EQ(store.Close(201), kOutOfRange);
  EXPECT_EQ(store.SetFPos(201, 0), kOutOfRange);
  EXPECT_EQ(store.Write(201, &u32, buf), kOutOfRange);
  EXPECT_EQ(store.Read(201, &u32, buf), kOutOfRange);
  EXPECT_EQ(store.SetEOF(0xFFFF, 5), kOutOfRange);
  EXPECT_EQ(store.AppendSectorForFile(201), kOutOfRange);
  // The last valid number; closing a file that was never opened counts as success.
  EXPECT_EQ(store.Close(200), kOk);
}

TEST_F(MemFileTest, OpenChecksModeThenReadOnlyThenOpen)
{
  ASSERT_EQ(store.Open(3, CMemFile::kModeRead), kOk);
  ASSERT_EQ(store.SetAttribute(3, CMemFile::kAttrReadOnly), kOk);
  // The file is open and read-only here, so each of the next results shows which of the three
  // checks comes first.
  EXPECT_EQ(store.Open(3, 3), kOutOfRange);
  EXPECT_EQ(store.Open(3, 0), kOutOfRange);
  // The file is also open already, yet the read-only attribute decides.
  EXPECT_EQ(store.Open(3, CMemFile::kModeWrite), kReadOnly);
  EXPECT_EQ(store.Open(3, CMemFile::kModeRead), kAlreadyOpened);
  EXPECT_EQ(store.Close(3), kOk);
  // Closing twice is allowed.
  EXPECT_EQ(store.Close(3), kOk);
  EXPECT_EQ(store.Open(3, CMemFile::kModeRead), kOk);
  quint8 attribute = 0;
  EXPECT_EQ(store.GetAttribute(3, &attribute), kOk);
  // The attribute belongs to the file and survives closing and opening it again.
  EXPECT_EQ(attribute, 1);
}

TEST_F(MemFileTest, WriteChecksRoomThenModeThenReadOnly)
{
  const Bytes data(600, 1);
  // More than the whole room of 525312 bytes, while data holds only 600. The call must be refused
  // before it reads from the buffer.
  quint32 huge = 600000;
  quint32 count = 600;
  EXPECT_EQ(store.Write(1, &huge, data.data()), kNoRoom);  // room comes before the mode
  EXPECT_EQ(store.Write(1, &count, data.data()), kClosed);
  ASSERT_EQ(store.Open(1, CMemFile::kModeRead), kOk);
  EXPECT_EQ(store.Write(1, &count, data.data()), kWrongPermission);
  store.Close(1);
  ASSERT_EQ(store.Open(1, CMemFile::kModeWrite), kOk);
  // The attribute is set while the file is open for writing, so Write has to check it on each call
  // and cannot rely on what Open found.
  store.SetAttribute(1, CMemFile::kAttrReadOnly);
  EXPECT_EQ(store.Write(1, &count, data.data()), kReadOnly);
  store.SetAttribute(1, 0);
  EXPECT_EQ(store.Write(1, &count, data.data()), kOk);
  EXPECT_EQ(count, 600u);
}

TEST_F(MemFileTest, SetEOFChecksInItsOrder)
{
  EXPECT_EQ(store.SetEOF(2, 0), kClosed);
  ASSERT_EQ(store.Open(2, CMemFile::kModeRead), kOk);
  EXPECT_EQ(store.SetEOF(2, 0), kWrongPermission);
  store.Close(2);
  ASSERT_EQ(store.Open(2, CMemFile::kModeWrite), kOk);
  store.SetAttribute(2, CMemFile::kAttrReadOnly);
  EXPECT_EQ(store.SetEOF(2, 0), kReadOnly);
  store.SetAttribute(2, 0);
  // A file of length 0 gives kNoData even when the new end is also 0; the length is compared only
  // after that.
  EXPECT_EQ(store.SetEOF(2, 0), kNoData);
  quint32 count = 10;
  const Bytes data(10, 7);
  ASSERT_EQ(store.Write(2, &count, data.data()), kOk);
  // SetEOF only shortens or keeps the length: 11 is past the 10 bytes written, 10 itself is
  // accepted.
  EXPECT_EQ(store.SetEOF(2, 11), kOutOfRange);
  EXPECT_EQ(store.SetEOF(2, 10), kOk);
}

TEST_F(MemFileTest, ReadAndPositionNeedAnOpenFile)
{
  quint32 u32 = 0;
  quint8 buf[4];
  u32 = 4;
  EXPECT_EQ(store.Read(4, &u32, buf), kClosed);
  EXPECT_EQ(store.SetFPos(4, 0), kClosed);
  EXPECT_EQ(store.GetFPos(4, &u32), kClosed);
  EXPECT_EQ(store.GetEOF(4, &u32, 0), kOk);  // the length is known without opening
  ASSERT_EQ(store.Open(4, CMemFile::kModeWrite), kOk);
  // Set again because GetEOF has just stored the file's length, 0, in it.
  u32 = 4;
  EXPECT_EQ(store.Read(4, &u32, buf), kWrongPermission);
  EXPECT_EQ(store.SetFPos(4, 1), kOutOfRange);  // beyond the length 0
  // The position may equal the length, which is where a write appends.
  EXPECT_EQ(store.SetFPos(4, 0), kOk);
}

namespace {

// An accessor that answers through a pointer, called with or without the answer; what it wrote is
// given back in got (the sentinel when it wrote nothing).
constexpr quint32 kUnwritten = 0xA5A5A5A5u;
struct Accessor {
  const char* name;
  qint16 (*call)(CMemFile& store, quint16 file, bool withAnswer, quint32* got);
  // Differs from kOk only for GetFPos, which needs an open file.
  qint16 closed;  // its result for a known, closed file with an answer
};

// Calls with the answer (set to the sentinel first) or without; got is what the call left there.
template <typename T, typename Call>
qint16 answered(bool withAnswer, quint32* got, Call call)
{
  // The sentinel is cut to the width of the answer: 0xA5 for quint8, 0xA5A5 for quint16. An answer
  // of exactly that value would count as unwritten, so the test uses a file whose values differ
  // from it.
  T answer = static_cast<T>(kUnwritten);
  const qint16 r = call(withAnswer ? &answer : nullptr);
  *got = answer == static_cast<T>(kUnwritten) ? kUnwritten : quint32(answer);
  return r;
}

// The outer lambdas capture nothing, which lets them convert to the plain function pointer in
// Accessor; only the inner ones capture the store and the file.
const Accessor kAccessors[] = {
    {"GetEOF",
     [](CMemFile& store, quint16 file, bool withAnswer, quint32* got) {
       return answered<quint32>(withAnswer, got, [&](quint32* a) { return store.GetEOF(file, a, 1); });
     },
     kOk},
    {"GetFPos",
     [](CMemFile& store, quint16 file, bool withAnswer, quint32* got) {
       return answered<quint32>(withAnswer, got, [&](quint32* a) { return store.GetFPos(file, a); });
     },
     kClosed},
    {"GetAttribute",
     [](CMemFile& store, quint16 file, bool withAnswer, quint32* got) {
       return answered<quint8>(withAnswer, got, [&](quint8* a) { return store.GetAttribute(file, a); });
     },
     kOk},
    {"GetNumSectorsForFile",
     [](CMemFile& store, quint16 file, bool withAnswer, quint32* got) {
       return answered<quint16>(withAnswer, got, [&](quint16* a) { return store.GetNumSectorsForFile(file, a); });
     },
     kOk},
};

}  // namespace

// The file is checked first, then the answer (for the position: after the open check); a refused
// call writes nothing.
TEST_F(MemFileTest, AccessorsCheckTheFileThenTheirAnswer)
{
  // One byte more than a sector, so the exact length and the whole-sector length differ.
  ASSERT_EQ(writeFile(6, Bytes(513, 4)), kOk);
  CMemFileHeapAllocator otherHeap;
  CMemFile uninitialised(&otherHeap);
  const struct {
    CMemFile* store;
    quint16 file;
    bool withAnswer;
    qint16 result;  // kOk: the accessor's own result for a known, closed file
    // clang-format off
    } cases[] = {
        {&uninitialised, 6, false, kNotInitialized}, {&uninitialised, 6, true, kNotInitialized},
        {&store, 201, false, kOutOfRange},           {&store, 201, true, kOutOfRange},
        {&store, 6, false, kOutOfRange},             {&store, 6, true, kOk},
    };
  // clang-format on
  for (const Accessor& a : kAccessors)
    for (const auto& c : cases) {
      quint32 got = 0;
      // GetFPos on the closed file 6 reports kClosed with or without an answer, so its own result
      // replaces the one in the table for both of those rows.
      const bool closedFirst = a.closed != kOk && c.store == &store && c.file == 6;
      const qint16 expected = closedFirst ? a.closed : c.result;
      EXPECT_EQ(a.call(*c.store, c.file, c.withAnswer, &got), expected)
          << a.name << " file " << c.file << " answer " << c.withAnswer;
      // Without an answer the sentinel stays in place by itself; the check has its weight in
      // refused calls that did get a pointer.
      if (expected != kOk) {
        EXPECT_EQ(got, kUnwritten) << a.name << " file " << c.file;
      }
    }
  // What the answered calls give.
  quint32 length = 0;
  quint16 n = 0;
  // Starts at 9 so that the 0 read below must come from the call.
  quint8 attribute = 9;
  EXPECT_EQ(store.GetEOF(6, &length, 1), kOk);
  EXPECT_EQ(length, 1024u);
  EXPECT_EQ(store.GetEOF(6, &length, 0), kOk);
  EXPECT_EQ(length, 513u);
  EXPECT_EQ(store.GetNumSectorsForFile(6, &n), kOk);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(store.GetAttribute(6, &attribute), kOk);
  EXPECT_EQ(attribute, 0);
}

TEST_F(MemFileTest, RoomOfTheEmptyStore)
{
  EXPECT_EQ(store.FreeMem(), 525312u);
  ASSERT_EQ(writeFile(0, Bytes(1, 9)), kOk);
  // A single byte takes a whole sector.
  EXPECT_EQ(store.FreeMem(), 525312u - 512u);
  ASSERT_EQ(store.Open(0, CMemFile::kModeWrite), kOk);
  ASSERT_EQ(store.SetEOF(0, 0), kOk);
  store.Close(0);
  EXPECT_EQ(store.FreeMem(), 525312u);

  // 524801 is 1025 x 512 + 1 and would need all 1026 sectors. Write refuses that although they are
  // free, while 524800 bytes in 1025 sectors are accepted and leave one sector over.
  const Bytes big = pattern(524801, 1);
  ASSERT_EQ(store.Open(5, CMemFile::kModeWrite), kOk);
  quint32 count = 524801;
  EXPECT_EQ(store.Write(5, &count, big.data()), kNoRoom);
  // A refused write takes no sectors at all, not even those that would have fitted.
  EXPECT_EQ(store.FreeMem(), 525312u);
  count = 524800;
  EXPECT_EQ(store.Write(5, &count, big.data()), kOk);
  store.Close(5);
  EXPECT_EQ(sectors(5), 1025);
  EXPECT_EQ(store.FreeMem(), 512u);
  EXPECT_EQ(readFile(5), Bytes(big.begin(), big.begin() + 524800));
}

TEST_F(MemFileTest, SectorsAreTakenLowestFirst)
{
  ASSERT_EQ(writeFile(0, Bytes(10, 1)), kOk);
  ASSERT_EQ(writeFile(1, Bytes(10, 2)), kOk);
  EXPECT_EQ(firstSector(0), 0);
  EXPECT_EQ(firstSector(1), 1);
  ASSERT_EQ(store.Open(0, CMemFile::kModeWrite), kOk);
  ASSERT_EQ(store.SetEOF(0, 0), kOk);
  store.Close(0);
  EXPECT_EQ(firstSector(0), CMemFile::kEndOfChain);
  ASSERT_EQ(writeFile(7, Bytes(700, 3)), kOk);
  // Sector 0 was given back and is the lowest free one. Sector 1 still belongs to file 1, whose
  // contents are read at the end to show that the new chain left them alone.
  EXPECT_EQ(firstSector(7), 0);
  EXPECT_EQ(sectors(7), 2);
  EXPECT_EQ(readFile(1), Bytes(10, 2));
}

TEST_F(MemFileTest, ShorteningFreesTheSectorsPastTheNewEnd)
{
  ASSERT_EQ(writeFile(9, pattern(1024, 2)), kOk);
  EXPECT_EQ(sectors(9), 2);
  ASSERT_EQ(store.Open(9, CMemFile::kModeWrite), kOk);
  // 513 bytes still reach into the second sector; at 512 it is no longer needed and is freed.
  EXPECT_EQ(store.SetEOF(9, 513), kOk);
  EXPECT_EQ(sectors(9), 2);
  EXPECT_EQ(store.SetEOF(9, 512), kOk);
  EXPECT_EQ(sectors(9), 1);
  EXPECT_EQ(store.SetEOF(9, 0), kOk);
  EXPECT_EQ(sectors(9), 0);
  quint16 s = 0, off = 0;
  // A file without sectors is not an error: the call succeeds and reports the end of the chain.
  EXPECT_EQ(store.GetSectorFromFilePosition(9, &s, &off), kOk);
  EXPECT_EQ(s, CMemFile::kEndOfChain);
  store.Close(9);
  EXPECT_EQ(store.FreeMem(), 525312u);
}

TEST_F(MemFileTest, WholeSectorLengthOfAFile)
{
  ASSERT_EQ(writeFile(11, pattern(513, 3)), kOk);
  quint32 length = 0;
  EXPECT_EQ(store.GetEOF(11, &length, 1), kOk);
  EXPECT_EQ(length, 1024u);
  EXPECT_EQ(store.GetEOF(11, &length, 0), kOk);
  EXPECT_EQ(length, 513u);
  // Sizes that are already whole sectors stay as they are, and 0 does not round up to one sector.
  EXPECT_EQ(store.GetSizeOnFile(0), 0u);
  EXPECT_EQ(store.GetSizeOnFile(512), 512u);
}

TEST_F(MemFileTest, SecondInitializeFailsAndClearsOnlyWhenAsked)
{
  ASSERT_EQ(writeFile(3, Bytes(100, 1)), kOk);
  // The last argument asks for clearing. Both calls return the same error, but with 0 the files
  // stay and with 1 they are emptied.
  EXPECT_EQ(store.Initialize(512, 1026, 201, 0), kInitializedTwice);
  EXPECT_EQ(readFile(3), Bytes(100, 1));
  EXPECT_EQ(store.Initialize(512, 1026, 201, 1), kInitializedTwice);
  // Starts at 1 so that a length of 0 must have been written by the call.
  quint32 length = 1;
  store.GetEOF(3, &length, 0);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(store.FreeMem(), 525312u);
}

TEST_F(MemFileTest, ReadStopsAtTheFilesLength)
{
  ASSERT_EQ(writeFile(12, pattern(700, 4)), kOk);
  ASSERT_EQ(store.Open(12, CMemFile::kModeRead), kOk);
  ASSERT_EQ(store.SetFPos(12, 600), kOk);
  Bytes out(5000, 0xEE);
  quint32 count = 5000;
  EXPECT_EQ(store.Read(12, &count, out.data()), kOk);
  // From position 600 only 100 of the 700 bytes remain; the count is lowered to what was read, and
  // the rest of the buffer keeps its filling.
  EXPECT_EQ(count, 100u);
  const Bytes expected = pattern(700, 4);
  EXPECT_TRUE(std::equal(out.begin(), out.begin() + 100, expected.begin() + 600));
  EXPECT_EQ(out[100], 0xEE);
  quint32 pos = 0;
  store.GetFPos(12, &pos);
  EXPECT_EQ(pos, 700u);
  count = 10;
  // Reading at the end succeeds with a count of 0, so callers must look at the count to notice the
  // end.
  EXPECT_EQ(store.Read(12, &count, out.data()), kOk);
  EXPECT_EQ(count, 0u);
}

TEST_F(MemFileTest, WritesAtPositionsOverwriteAndExtend)
{
  // The model gets the same changes as the file, so after each round it holds the expected
  // contents.
  Bytes model = pattern(1500, 5);
  ASSERT_EQ(writeFile(20, model), kOk);
  std::mt19937 rng(6);
  for (int round = 0; round < 40; ++round) {
    ASSERT_EQ(store.Open(20, CMemFile::kModeWrite), kOk);
    // The added 1 includes the position at the end itself, so a round may append; anything beyond
    // would be refused by SetFPos.
    const quint32 at = rng() % (static_cast<quint32>(model.size()) + 1);
    const Bytes chunk = pattern(1 + rng() % 1300, static_cast<uint32_t>(round));
    ASSERT_EQ(store.SetFPos(20, at), kOk);
    quint32 count = static_cast<quint32>(chunk.size());
    ASSERT_EQ(store.Write(20, &count, chunk.data()), kOk);
    if (at + chunk.size() > model.size())
      model.resize(at + chunk.size());
    std::copy(chunk.begin(), chunk.end(), model.begin() + at);
    // Every fifth round also shortens the file, to 751 bytes if it had 1500. The next rounds then
    // grow it again from a shortened chain.
    if (round % 5 == 4) {
      const quint32 cut = static_cast<quint32>(model.size() / 2 + 1);
      ASSERT_EQ(store.SetEOF(20, cut), kOk);
      model.resize(cut);
    }
    store.Close(20);
    ASSERT_EQ(readFile(20), model) << "round " << round;
    // Rounds up to whole sectors: 1500 bytes give 2011 / 512 = 3.
    EXPECT_EQ(sectors(20), (model.size() + 511) / 512);
  }
}

TEST_F(MemFileTest, ShorteningBelowThePositionMovesThePosition)
{
  ASSERT_EQ(store.Open(21, CMemFile::kModeWrite), kOk);
  Bytes data = pattern(1000, 7);
  quint32 count = 1000;
  ASSERT_EQ(store.Write(21, &count, data.data()), kOk);
  // The position stood at 1000 after the write and would lie past the new end, so it is drawn back
  // to 300.
  ASSERT_EQ(store.SetEOF(21, 300), kOk);
  quint32 pos = 0;
  store.GetFPos(21, &pos);
  EXPECT_EQ(pos, 300u);
  // Writing there continues the file without a hole.
  count = 600;
  ASSERT_EQ(store.Write(21, &count, data.data()), kOk);
  store.Close(21);
  Bytes expected(data.begin(), data.begin() + 300);
  // 300 kept bytes followed by 600 new ones make 900.
  expected.insert(expected.end(), data.begin(), data.begin() + 600);
  EXPECT_EQ(readFile(21), expected);
}

TEST_F(MemFileTest, EmptyWriteTakesNoSector)
{
  ASSERT_EQ(store.Open(22, CMemFile::kModeWrite), kOk);
  quint32 count = 0;
  // With a count of 0 the null buffer is accepted.
  EXPECT_EQ(store.Write(22, &count, nullptr), kOk);
  EXPECT_EQ(sectors(22), 0);
  store.Close(22);
  EXPECT_EQ(store.FreeMem(), 525312u);
}

TEST_F(MemFileTest, AppendingToAFullTableChangesNothing)
{
  ASSERT_EQ(writeFile(0, pattern(524800, 8)), kOk);
  // Appending works on a closed file and may take the last sector, which the large write before it
  // leaves free.
  EXPECT_EQ(store.AppendSectorForFile(1), kOk);
  EXPECT_EQ(store.FreeMem(), 0u);
  EXPECT_EQ(store.AppendSectorForFile(2), kNoRoom);
  EXPECT_EQ(sectors(2), 0);
  EXPECT_EQ(sectors(1), 1);
}

TEST(MemFileSectorSizes, OtherSectorSizesKeepTheirRoomExact)
{
  CMemFileHeapAllocator heap;
  CMemFile store(&heap);
  ASSERT_EQ(store.Initialize(2048, 3, 2, 1), kOk);
  ASSERT_EQ(store.Open(0, CMemFile::kModeWrite), kOk);
  const Bytes data = pattern(2048 * 3, 9);
  quint32 count = 2000;
  ASSERT_EQ(store.Write(0, &count, data.data()), kOk);
  // The position is 2000, so the data would end at 6200, past the 3 x 2048 = 6144 bytes of the
  // store.
  count = 4200;  // would need a fourth sector
  EXPECT_EQ(store.Write(0, &count, data.data()), kNoRoom);
  count = 2000;
  EXPECT_EQ(store.Write(0, &count, data.data()), kOk);
  quint16 n = 0;
  store.GetNumSectorsForFile(0, &n);
  // The refused write did not move the position: the next one goes from 2000 to 4000, which fits
  // in two sectors.
  EXPECT_EQ(n, 2);
  store.Close(0);
  store.Terminate();
}

TEST(MemFileMixerMemory, TheStoreLivesInItsRegionOfTheMixerMemory)
{
  CMixerMemory mixer;
  CMemFileMixerAllocator allocator(&mixer);
  CMemFile store(&allocator);
  // Measured first so that only what Initialize takes is counted. The sectors alone are 525312
  // bytes, and the comparison is a lower bound because the store's tables need room too.
  const quint32 before = mixer.GetMemorySize(CMemFile::kMemoryKind);
  ASSERT_EQ(store.Initialize(512, 1026, 201, 0), kOk);
  EXPECT_GE(mixer.GetMemorySize(CMemFile::kMemoryKind) - before, 1026u * 512u);
  EXPECT_EQ(store.FreeMem(), 525312u);
  const Bytes data = pattern(5354, 10);
  ASSERT_EQ(store.Open(1, CMemFile::kModeWrite), kOk);
  quint32 count = static_cast<quint32>(data.size());
  ASSERT_EQ(store.Write(1, &count, data.data()), kOk);
  store.Close(1);
  Bytes back(data.size());
  ASSERT_EQ(store.Open(1, CMemFile::kModeRead), kOk);
  count = static_cast<quint32>(back.size());
  ASSERT_EQ(store.Read(1, &count, back.data()), kOk);
  EXPECT_EQ(back, data);
  store.Terminate();
}
