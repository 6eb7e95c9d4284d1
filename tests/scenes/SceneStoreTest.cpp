// Store, clear, titles, attributes, patch links and single parameters of stored scenes, with the
// state values each operation leaves.

#include "SceneFixture.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"

using SceneStore = SceneModel;

TEST_F(SceneStore, EmptyScenes)
{
  // The buffer holds 16 title characters and a terminator. The 0xAA fill shows that GetTitle
  // itself writes the closing 0 at t[16], since an untouched byte would still read 0xAA.
  quint8 t[17];
  mem_Fill(t, sizeof t, 0xAA);
  ASSERT_EQ(scenes->GetTitle(7, t), kMemNoError);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t), 16), "[   No Data!   ]");
  EXPECT_EQ(t[16], 0);
  EXPECT_EQ(scenes->GetTitle(101, t), kMemOutOfRange);
  // The loop runs past 100 on purpose: HasValidData also answers for the shadow numbers, such as
  // 106 for scene 6, although GetTitle already refuses 101.
  for (quint16 n = 0; n < 201; ++n)
    EXPECT_FALSE(scenes->HasValidData(n)) << n;
  // An empty ordinary scene fails with the checksum error, for Clear as for Recall. An empty scene
  // 0 is reported as not available instead.
  EXPECT_EQ(scenes->Clear(7, 4095), kMemInvalidCheckSum);
  EXPECT_EQ(scenes->Recall(0, 0, 7, 4095), kMemInvalidCheckSum);
  EXPECT_EQ(scenes->Recall(0, 0, 0, 4095), kMemNotAvailable);
}

TEST_F(SceneStore, Refusals)
{
  store(9);
  ASSERT_EQ(scenes->SetProtect(9, 1, 0), kMemNoError);
  struct Case {
    quint16 n;
    qint16 result;
  };
  // The numbers 0 and 1 are refused as read only (-5), the protected scene 9 with -11, and numbers
  // above the range with -1. Scene 9 is stored first because the protection needs a record to sit
  // in.
  const Case refused[] = {{0, -5}, {1, -5}, {9, -11}, {101, -1}, {500, -1}};
  for (const Case& c : refused)
    EXPECT_EQ(scenes->Store(0, 0, c.n, 4095), c.result) << c.n;
  // A title change is refused alike, before it looks for data.
  for (const Case& c : refused)
    EXPECT_EQ(scenes->SetTitle(c.n, T("x"), 0), c.result) << c.n;
  EXPECT_EQ(scenes->Clear(9, 4095), kMemProtected);
  EXPECT_EQ(scenes->SetTitle(9, T("x"), 0), kMemProtected);
  // Scene 10 passes the number and protection checks, so only the missing data stops it. Scene 1
  // is just as empty but answers read only, which shows that the number is judged first.
  EXPECT_EQ(scenes->SetTitle(10, T("x"), 0), kMemNotAvailable);
  EXPECT_EQ(scenes->SetTitle(1, T("x"), 0), kMemReadOnly);
}

TEST_F(SceneStore, StoreOverDataKeepsTheOldSceneAsUndo)
{
  // The fader is 100 for the first store and 200 for the second, so a later read tells which of
  // the two records it came from.
  setFader(3, 100);
  store(5);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneNow), 5);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneLast), 5);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
  EXPECT_FALSE(scenes->HasValidData(0));  // nothing was replaced
  setFader(3, 200);
  // The flag is raised by hand because the first store left it at 0. Without this the check after
  // the second store would pass even if that store never reset it.
  setState(Param::kBackupMemoryScene::kMemSceneEditFlag, 1);
  store(5);
  // Kind 0 marks an undo left by a store over data; a clear leaves kind 3. The number beside it
  // names the scene that the undo record came from.
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoKind), 0);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoNum), 5);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneLast), 5);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
  // Scene 0 (raw in file 0) holds the former scene 5.
  ASSERT_EQ(fileLength(0), kSceneRecordSize);
  qint32 v = 0;
  ASSERT_EQ(scenes->ExtractIndParam(0, SceneElem::kInputFader, 0, 3, &v), kMemNoError);
  EXPECT_EQ(v, 100);
  ASSERT_EQ(scenes->ExtractIndParam(5, SceneElem::kInputFader, 0, 3, &v), kMemNoError);
  EXPECT_EQ(v, 200);
  // This read follows an extract from the same scene 5 and asks for the next channel. Fader 4 was
  // not changed between the stores, so the live value is the expected one.
  ASSERT_EQ(scenes->ExtractIndParamCont(5, SceneElem::kInputFader, 0, 4, &v), kMemNoError);
  EXPECT_EQ(v, fader(4));
}

TEST_F(SceneStore, StoredImagesVerify)
{
  // Each input gets its own value, for example 1 for channel 0 and 76 for channel 3, so the packed
  // part has varied content.
  for (quint32 ch = 0; ch < ConsoleChannel::kInputCount; ++ch)
    setFader(ch, qint32(ch * 25 + 1));
  store(2);
  const std::vector<quint8> image = fileBytes(2);
  // The minimum size keeps the reads below, at offset 20 and at the last two bytes, inside the
  // image.
  ASSERT_GE(image.size(), 26u);
  EXPECT_EQ(image.size() % 2, 0u);
  // The checksum is the last 16-bit word. The full image length is passed to mem_CalcCheckSum,
  // with those two bytes counted in, and the caller subtracts nothing.
  EXPECT_EQ(RecordReadU16(image.data() + image.size() - 2), mem_CalcCheckSum(image.data(), quint32(image.size())));
  quint32 streamLength = 0;
  ASSERT_TRUE(mem_Lh5StreamLength(image.data() + 20, quint32(image.size() - 20), &streamLength));
  // The packed stream covers the record without its 20 raw header bytes and its 2 checksum bytes,
  // hence 22 less than the full record.
  EXPECT_EQ(streamLength, kSceneRecordSize - 22);
  // The header is raw.
  const std::vector<quint8> record = currentRecord();
  EXPECT_TRUE(mem_Compare(image.data(), record.data(), 20));
}

TEST_F(SceneStore, ClearMakesTheSceneTheUndoMemory)
{
  setFader(1, 321);
  store(4);
  ASSERT_EQ(scenes->Clear(4, 4095), kMemNoError);
  EXPECT_FALSE(scenes->HasValidData(4));
  EXPECT_TRUE(scenes->HasValidData(0));
  // Kind 3 tells a clear from a store over data, which leaves 0. The cleared record itself moves
  // to scene 0, where fader 1 still reads 321.
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoKind), 3);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoNum), 4);
  qint32 v = 0;
  ASSERT_EQ(scenes->ExtractIndParam(0, SceneElem::kInputFader, 0, 1, &v), kMemNoError);
  EXPECT_EQ(v, 321);
}

TEST_F(SceneStore, TitlesInTheRawHeaderAndTheShadow)
{
  // Auto mode has to be on before the store, because the rest of the test reads the shadow record
  // written at 100 + 6 = 106.
  autoMode(true);
  store(6);
  ASSERT_TRUE(scenes->HasValidData(106));
  ASSERT_EQ(scenes->SetTitle(6, T("Verse"), 0), kMemNoError);
  // Titles are padded with blanks to 16 characters: five letters and eleven blanks here.
  EXPECT_EQ(title(6), "Verse           ");
  const std::vector<quint8> shadow = fileBytes(106);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(shadow.data()), 16), "Verse           ");
  // The title lies in the bytes that the checksum covers, so a title change must also renew the
  // checksum at the end of the shadow.
  EXPECT_EQ(RecordReadU16(shadow.data() + shadow.size() - 2), mem_CalcCheckSum(shadow.data(), quint32(shadow.size())));
  // Scene 6 is the last one: its title becomes the current title.
  quint8 current[17] = {};
  scenes->GetCurrentTitle(current);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(current), 16), "Verse           ");
  // The stored scene still expands.
  qint32 v = 0;
  EXPECT_EQ(scenes->ExtractIndParam(6, SceneElem::kInputFader, 0, 0, &v), kMemNoError);
}

TEST_F(SceneStore, AttributesKeepTheLinkBits)
{
  store(8);
  // The link goes in before the attribute, so an attribute write that disturbed the link bits
  // would show. The value 33 uses both parts of the input link: 1 from bit 7 and 2 * 16 from bits
  // 10-15.
  ASSERT_EQ(scenes->SetInPatch(8, 33, 0), kMemNoError);
  ASSERT_EQ(scenes->SetLibAttribute(8, 3), kMemNoError);
  quint8 a = 9;
  ASSERT_EQ(scenes->GetLibAttribute(8, &a), kMemNoError);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(scenes->GetProtect(8), 1);
  quint8 in = 0;
  ASSERT_EQ(scenes->GetInPatch(8, &in), kMemNoError);
  EXPECT_EQ(in, 33);
  // The variable still holds 3 from the read above, so the 0 checked next proves that the refusal
  // cleared it.
  EXPECT_EQ(scenes->GetLibAttribute(0, &a), kMemReadOnly);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(scenes->GetLibAttribute(1, &a), kMemReadOnly);
  quint16 version = 0;
  ASSERT_EQ(scenes->GetVersion(8, &version), kMemNoError);
  EXPECT_EQ(version, 3);
}

TEST_F(SceneStore, PatchLinks)
{
  store(12);
  ASSERT_EQ(scenes->SetOutPatch(12, 7, 0), kMemNoError);
  // The rows build on one another and must keep their order: in and out are both links after the
  // row's call. A refused 34 leaves both as they were, so the first row still shows the 7 set
  // above. Link 0 is accepted and replaces that 7.
  struct Case {
    bool input;
    quint8 patch;
    qint16 result;
    quint8 in, out;
  };
  // clang-format off
    const Case cases[] = {
        {true, 34, -1, 0, 7}, {true, 33, 0, 33, 7}, {false, 0, 0, 33, 0},
        {false, 33, 0, 33, 33}, {true, 1, 0, 1, 33}, {false, 34, -1, 1, 33},
    };
  // clang-format on
  for (const Case& c : cases) {
    const qint16 r = c.input ? scenes->SetInPatch(12, c.patch, 0) : scenes->SetOutPatch(12, c.patch, 0);
    EXPECT_EQ(r, c.result) << int(c.patch);
    // 99 is no valid link, so a getter that reports success without writing its answer is caught.
    quint8 in = 99, out = 99;
    ASSERT_EQ(scenes->GetInPatch(12, &in), kMemNoError);
    ASSERT_EQ(scenes->GetOutPatch(12, &out), kMemNoError);
    EXPECT_EQ(in, c.in) << int(c.patch);
    EXPECT_EQ(out, c.out) << int(c.patch);
  }
  EXPECT_EQ(scenes->SetInPatch(13, 2, 0), kMemNotAvailable);
  EXPECT_EQ(scenes->SetInPatch(101, 2, 0), kMemOutOfRange);
}

TEST_F(SceneStore, StoredLinkAbove33ReadsAsNoLink)
{
  // The setters refuse links above 33, so such a record has to be built by hand and brought in
  // with SetData.
  std::vector<quint8> record = currentRecord();
  // Output link 40 in bits 0-6; input link 40 = bit 7 clear, bits 10-15 = 20.
  RecordWriteU16(record.data() + 18, quint16(40 | (20 << 10)));
  // The image is made only after the link word is in the record, so that it carries the altered
  // links.
  const std::vector<quint8> image = imageOf(record);
  ASSERT_EQ(scenes->SetData(15, image.data(), quint32(image.size()), 4095, 0), kMemNoError);
  quint8 in = 9, out = 9;
  ASSERT_EQ(scenes->GetInPatch(15, &in), kMemNoError);
  ASSERT_EQ(scenes->GetOutPatch(15, &out), kMemNoError);
  EXPECT_EQ(in, 0);
  EXPECT_EQ(out, 0);
  quint8 buffer[20] = {};
  // The input link decodes as 1 + 2 * 16 = 33, the highest one accepted. The output link of 34 in
  // the same word must not affect it.
  RecordWriteU16(buffer + 18, quint16(34 | (1 << 7) | (16 << 10)));
  ASSERT_EQ(scenes->GetInPatchFromBuffer(buffer, &in), kMemNoError);
  EXPECT_EQ(in, 33);
}

TEST_F(SceneStore, InitialSceneIsAnsweredFromTheModel)
{
  // Nothing is stored as scene 1: the answer comes from the defaults.
  ASSERT_FALSE(scenes->HasValidData(1));
  const qint32 def = el(SceneElem::kInputFader)->GetIndParamDefault(0);
  qint32 v = -1;
  ASSERT_EQ(scenes->ExtractIndParam(1, SceneElem::kInputFader, 0, 5, &v), kMemNoError);
  EXPECT_EQ(v, def);
  // The preference changes what scene 1 answers while still nothing is stored there.
  setPreference(Preference::kZeroDbScene, 1);
  ASSERT_EQ(scenes->ExtractIndParam(1, SceneElem::kInputFader, 0, &v), kMemNoError);
  EXPECT_EQ(v, 823);
  EXPECT_EQ(scenes->ExtractIndParam(101, SceneElem::kInputFader, 0, &v), kMemOutOfRange);
  // Only the initial scene is answered from the model here; scene 30 is just as empty and fails.
  EXPECT_EQ(scenes->ExtractIndParam(30, SceneElem::kInputFader, 0, &v), kMemInvalidCheckSum);
}

TEST_F(SceneStore, InitialDataScene)
{
  EXPECT_EQ(scenes->SetDefault(1), kMemReadOnly);
  // Scene 1 is read only, so SetDefault works on it only between these two calls. The switch is
  // turned off again right after the write.
  scenes->ForceWriteEnable(1);
  ASSERT_EQ(scenes->SetDefault(1), kMemNoError);
  scenes->ForceWriteEnable(0);
  EXPECT_EQ(title(1), "Initial Data    ");
  std::vector<quint8> record(13638);
  ASSERT_EQ(scenes->GetInitialData(record.data(), kSceneRecordSize, 0), kMemNoError);
  // The version follows the 16 title bytes of the header, so it is read at offset 16.
  EXPECT_EQ(RecordReadU16(record.data() + 16), 3);
  EXPECT_EQ(scenes->GetInitialData(record.data(), 100, 0), kMemWrongDataSize);
}

TEST_F(SceneStore, HeaderReadsRefuseAlikeAndZeroOnlyForReadOnlyScenes)
{
  store(8);
  const struct {
    quint16 number;
    qint16 result;
    bool zeroed;  // the answer is set to 0; otherwise it is left as it was
    // clang-format off
    } cases[] = {
        {0, kMemReadOnly, true}, {1, kMemReadOnly, true}, {101, kMemOutOfRange, false},
        {500, kMemOutOfRange, false}, {13, kMemNotAvailable, false},
    };
  // clang-format on
  for (const auto& c : cases) {
    // The 9 tells the two kinds of refusal apart: it turns to 0 for scenes 0 and 1 and survives
    // for out-of-range or empty numbers.
    quint8 attribute = 9;
    EXPECT_EQ(scenes->GetLibAttribute(c.number, &attribute), c.result) << c.number;
    EXPECT_EQ(attribute, c.zeroed ? 0 : 9) << c.number;
    quint16 version = 9;
    EXPECT_EQ(scenes->GetVersion(c.number, &version), c.result) << c.number;
    EXPECT_EQ(version, c.zeroed ? 0 : 9) << c.number;
  }
  // Scene 8 is the counterpart with data: here both answers must be written, and the attribute of
  // a freshly stored scene is 0.
  quint8 attribute = 9;
  quint16 version = 9;
  EXPECT_EQ(scenes->GetLibAttribute(8, &attribute), kMemNoError);
  EXPECT_EQ(scenes->GetVersion(8, &version), kMemNoError);
  EXPECT_EQ(attribute, 0);
  EXPECT_EQ(version, 3);
}
