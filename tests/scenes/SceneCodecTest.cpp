// The stored form of scenes: the room test, the checks on images read and received, versions,
// the exchange of scene 0 and the shadow operations as a whole.

#include "SceneFixture.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/conversion/ConversionTables.h"

using SceneCodec = SceneModel;

TEST_F(SceneCodec, ChecksOnStoredImages)
{
  store(3);
  const std::vector<quint8> good = fileBytes(3);
  std::vector<quint8> record(13638);
  struct Case {
    const char* what;
    std::vector<quint8> image;
    qint16 result;
  };
  std::vector<Case> cases;
  {
    std::vector<quint8> b = good;
    b[b.size() - 1] ^= 1;
    cases.push_back({"altered checksum", b, -2});
  }
  {
    std::vector<quint8> b = good;
    RecordWriteU16(b.data() + 20, 0);
    RecordWriteU16(b.data() + 22, 13617);  // 13617 + 22 is above the work size
    RecordWriteU16(b.data() + b.size() - 2, mem_CalcCheckSum(b.data(), quint32(b.size())));
    cases.push_back({"length word above 13616", b, -1});
  }
  {
    std::vector<quint8> b = good;
    RecordWriteU16(b.data() + 16, 4);
    RecordWriteU16(b.data() + b.size() - 2, mem_CalcCheckSum(b.data(), quint32(b.size())));
    cases.push_back({"version 4", b, -9});
  }
  cases.push_back({"too short", std::vector<quint8>(good.begin(), good.begin() + 24), -1});
  for (const Case& c : cases) {
    mem_Fill(record.data(), quint32(record.size()), 0x5A);
    mem_Copy(c.image.data(), scenes->GetCompressedBuffer(), quint32(c.image.size()));
    quint8 converted = 9;
    EXPECT_EQ(scenes->ExpandConvertSceneToBuffer(scenes->GetCompressedBuffer(), quint32(c.image.size()), record.data(),
                                                 &converted),
              c.result)
        << c.what;
    EXPECT_EQ(converted, 0) << c.what;
    EXPECT_EQ(record[30], 0x5A) << c.what;  // the record is left as it was
  }
  // An empty file reads nothing and answers 0.
  mem_Fill(record.data(), 64, 0x5A);
  EXPECT_EQ(scenes->ReadFileWithExpand(40, record.data()), kMemNoError);
  EXPECT_EQ(record[0], 0x5A);
}

TEST_F(SceneCodec, ReceivedImagesAreCheckedBeforeAnythingChanges)
{
  setFader(0, 111);
  store(3);
  const std::vector<quint8> good = fileBytes(3);
  auto withChecksum = [](std::vector<quint8> b) {
    RecordWriteU16(b.data() + b.size() - 2, mem_CalcCheckSum(b.data(), quint32(b.size())));
    return b;
  };
  struct Case {
    const char* what;
    quint16 n;
    std::vector<quint8> image;
    qint16 result;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", 4, {}, -6});
  cases.push_back(
      {"shorter than header, length and checksum", 4, std::vector<quint8>(good.begin(), good.begin() + 25), -6});
  {
    std::vector<quint8> b = good;
    b[40] ^= 0xFF;
    cases.push_back({"altered checksum", 4, b, -2});
  }
  {
    std::vector<quint8> b = good;
    RecordWriteU16(b.data() + 16, 4);
    cases.push_back({"version 4", 4, withChecksum(b), -9});
  }
  {
    std::vector<quint8> b = good;
    RecordWriteU16(b.data() + 22, 13617);
    cases.push_back({"length word above the work size", 4, withChecksum(b), -1});
  }
  {
    std::vector<quint8> b = good;
    RecordWriteU16(b.data() + 22, 5333);
    cases.push_back({"length word above the record for scene 0", 0, withChecksum(b), -1});
  }
  {
    std::vector<quint8> b(13700, 0);
    RecordWriteU16(b.data() + 16, 3);
    cases.push_back({"longer than the image buffer", 4, withChecksum(b), -6});
  }
  cases.push_back({"number 201", 201, good, -1});
  for (const Case& c : cases) {
    EXPECT_EQ(scenes->SetData(c.n, c.image.empty() ? nullptr : c.image.data(), quint32(c.image.size()), 4095, 0),
              c.result)
        << c.what;
    EXPECT_FALSE(scenes->HasValidData(4)) << c.what;
    EXPECT_FALSE(scenes->HasValidData(0)) << c.what;
  }
  // A good image arrives and reads back.
  ASSERT_EQ(scenes->SetData(4, good.data(), quint32(good.size()), 4095, 0), kMemNoError);
  qint32 v = 0;
  ASSERT_EQ(scenes->ExtractIndParam(4, SceneElem::kInputFader, 0, 0, &v), kMemNoError);
  EXPECT_EQ(v, 111);
}

TEST_F(SceneCodec, RoomTestIsStrict)
{
  CMemFile* file = scenes->GetMemFile();
  const quint32 free = scenes->FreeMem();
  ASSERT_EQ(free % 512, 0u);
  // A write of exactly the free room into an empty file is refused.
  std::vector<quint8> data(free, 1);
  quint32 length = free;
  EXPECT_EQ(scenes->WriteIfSpaceAvailable(0, &length, data.data()), -1005);
  EXPECT_EQ(fileLength(0), 0u);
  length = free - 512;
  EXPECT_EQ(scenes->WriteIfSpaceAvailable(0, &length, data.data()), 0);
  EXPECT_EQ(fileLength(0), free - 512);
  EXPECT_EQ(file->FreeMem(), 512u);
  // A rewrite counts the file's own sectors.
  length = free;
  EXPECT_EQ(scenes->WriteIfSpaceAvailable(0, &length, data.data()), -1005);
  length = free - 600;  // one sector fewer than that
  EXPECT_EQ(scenes->WriteIfSpaceAvailable(0, &length, data.data()), 0);
}

TEST_F(SceneCodec, Version1ImageReadsBackAsVersion3WithItsLinks)
{
  // A version-1 record of its own size, the links in the attribute halfword.
  const quint32 size = 6654;
  std::vector<quint8> v1(size, 0);
  mem_Copy("Old scene       ", v1.data(), 16);
  RecordWriteU16(v1.data() + 16, 1);
  RecordWriteU16(v1.data() + 18, quint16(5 | (1 << 7) | (3 << 10)));  // output 5, input 7
  RecordWriteU16(v1.data() + size - 2, mem_CalcCheckSum(v1.data(), size));
  const std::vector<quint8> image = imageOf(v1);
  ASSERT_EQ(scenes->SetData(7, image.data(), quint32(image.size()), 4095, 0), kMemNoError);
  std::vector<quint8> record(kSceneRecordSize, 0xEE);
  quint8 converted = 0;
  ASSERT_EQ(scenes->GetDataWithExpand(7, record.data(), &converted), kMemNoError);
  EXPECT_EQ(converted, 1);
  EXPECT_EQ(RecordReadU16(record.data() + 16), 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record.data()), 16), "Old scene       ");
  quint8 in = 0, out = 0;
  scenes->GetInPatchFromBuffer(record.data(), &in);
  scenes->GetOutPatchFromBuffer(record.data(), &out);
  EXPECT_EQ(in, 7);
  EXPECT_EQ(out, 5);
  EXPECT_EQ(RecordReadU16(record.data() + kSceneRecordSize - 2), mem_CalcCheckSum(record.data(), kSceneRecordSize));
  // The stored image keeps its links too.
  ASSERT_EQ(scenes->GetInPatch(7, &in), kMemNoError);
  EXPECT_EQ(in, 7);
  // Recalling it delivers the converted record.
  EXPECT_EQ(scenes->Recall(0, 0, 7, 4095), kMemNoError);
}

TEST_F(SceneCodec, UndoSceneTravelsCompressedAndIsStoredRaw)
{
  setFader(5, 600);
  store(2);
  setFader(5, 700);
  store(2);  // scene 0 now holds the first store
  ASSERT_EQ(fileLength(0), kSceneRecordSize);
  quint8* address = nullptr;
  quint32 size = 0;
  ASSERT_EQ(scenes->GetDataInfo(0, &address, &size), kMemNoError);
  ASSERT_LT(size, kSceneRecordSize);
  std::vector<quint8> image(address, address + size);
  std::vector<quint8> copy(size);
  ASSERT_EQ(scenes->GetData(0, copy.data(), size), kMemNoError);
  EXPECT_EQ(copy, image);
  EXPECT_EQ(scenes->GetData(0, copy.data(), size - 1), kMemOutOfRange);
  // Back into scene 0: stored uncompressed again.
  ASSERT_EQ(scenes->FillZero(0), kMemNoError);
  ASSERT_EQ(scenes->SetData(0, image.data(), size, 4095, 0), kMemNoError);
  EXPECT_EQ(fileLength(0), kSceneRecordSize);
  qint32 v = 0;
  ASSERT_EQ(scenes->ExtractIndParam(0, SceneElem::kInputFader, 0, 5, &v), kMemNoError);
  EXPECT_EQ(v, 600);
  // And as scene 9 it is kept compressed as it came.
  ASSERT_EQ(scenes->SetData(9, image.data(), size, 4095, 0), kMemNoError);
  EXPECT_EQ(fileLength(9), size);
}

TEST_F(SceneCodec, ShadowsAsAWhole)
{
  autoMode(false);
  store(2);
  store(3);
  EXPECT_FALSE(scenes->HasValidData(102));
  const qint32 before = scenes->FreeMemRatio();
  const quint32 freeBefore = scenes->FreeMemExceptUndo();
  EXPECT_GT(before, 0);
  EXPECT_LE(before, 100);
  ASSERT_EQ(scenes->CopySceneShadow(0), kMemNoError);
  EXPECT_TRUE(scenes->HasValidData(102));
  EXPECT_TRUE(scenes->HasValidData(103));
  EXPECT_FALSE(scenes->HasValidData(104));
  EXPECT_LT(scenes->FreeMemExceptUndo(), freeBefore);
  // Back the other way: a shadow edited by hand becomes the scene.
  ASSERT_EQ(scenes->Clear(3, 0), kMemNoError);
  ASSERT_EQ(scenes->CopySceneShadow(1), kMemNoError);
  EXPECT_TRUE(scenes->HasValidData(3));
  // Positions 1-100, the last one included, lose their shadows.
  ASSERT_EQ(scenes->SortScene(2, 100, 0), kMemNoError);
  scenes->FreeShadow();
  for (quint16 n = 101; n < 201; ++n)
    EXPECT_FALSE(scenes->HasValidData(n)) << n;
  EXPECT_TRUE(scenes->HasValidData(100));
  EXPECT_EQ(scenes->FreeMemRatio(), before);
  EXPECT_EQ(scenes->FreeMemExceptUndo(), freeBefore);
}

TEST_F(SceneCodec, ReceivedShadowOfTheLastSceneMarksTheEdit)
{
  autoMode(true);  // shadows are taken only in scene auto mode
  store(5);
  ASSERT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
  const std::vector<quint8> image = fileBytes(5);
  ASSERT_EQ(scenes->SetData(105, image.data(), quint32(image.size()), 4095, 0), kMemNoError);
  EXPECT_TRUE(scenes->HasValidData(105));
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 1);
  // A changed image of the last scene marks it too; the same image does not.
  setState(Param::kBackupMemoryScene::kMemSceneEditFlag, 0);
  ASSERT_EQ(scenes->SetData(5, image.data(), quint32(image.size()), 4095, 0), kMemNoError);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
  std::vector<quint8> other = image;
  mem_Copy("Other           ", other.data(), 16);
  RecordWriteU16(other.data() + other.size() - 2, mem_CalcCheckSum(other.data(), quint32(other.size())));
  ASSERT_EQ(scenes->SetData(5, other.data(), quint32(other.size()), 4095, 0), kMemNoError);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 1);
}
