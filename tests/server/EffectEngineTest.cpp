// The device server's effect display engine: made by every reset, and effect words that the
// unit's effect type shows nowhere are refused as values from the device.
#include "ServerFixtures.h"
#include "TovraSimulator.h"

#include "KernelLayer/EffectDisp/CEffectDisp.h"
#include "memAPI2/CElement.h"
#include "memAPI2/library/CLibraryBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

constexpr unsigned long kEffect = 87;

TEST(EffectEngine, ResetMakesAnEngineOverTheModel)
{
  ServerFixture f;
  ASSERT_NE(f.server->effectDisp(), nullptr);
  EXPECT_EQ(f.server->effectDisp()->elements(), f.server->elements());
  underServerLock(*f.server, [&] { f.server->elements()[300]->SetIndParamCore(0, 2, 1); });
  f.server->reset2defaults();
  ASSERT_NE(f.server->effectDisp(), nullptr);
  EXPECT_EQ(f.server->effectDisp()->elements(), f.server->elements());
  EXPECT_EQ(f.server->getIndParam(300, 2, 0), 0) << "freeze play of unit 0 is cleared";
  EXPECT_EQ(f.server->getElementDirty(300, TServerValues::dirtyAllFlags()), 0);
}

TEST(EffectEngine, DeviceValueOfAWordWithoutPositionChangesNothing)
{
  ServerFixture f;
  const unsigned long mask = TServerValues::dirtyAllWOkarvFlags();
  ASSERT_EQ(f.server->setIndParamAndDirty(kEffect, 49, 0, 0, mask), 0);  // a reverb: offset 15 is shown nowhere
  ASSERT_TRUE(f.settle());
  pumpUntil([] { return true; });
  BoundObject hidden, shown;
  f.server->registerObserver(&hidden, TServerValues::buildUniqueKey(kEffect, 31, 0));
  f.server->registerObserver(&shown, TServerValues::buildUniqueKey(kEffect, 16, 0));
  f.server->setDocumentDirty(false);
  const long before = f.server->getIndParam(kEffect, 31, 0);

  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 31, 0, before + 1, mask), -108);
  EXPECT_EQ(f.server->getIndParam(kEffect, 31, 0), before);
  EXPECT_FALSE(f.server->documentDirty());
  EXPECT_EQ(f.server->getIndParamDirty(kEffect, 31, 0, TServerValues::dirtyAllFlags(), 0), 0);

  // A shown word is taken and its observers hear of it; the hidden one heard nothing.
  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 16, 0, f.server->getIndParam(kEffect, 16, 0) + 1, mask), 0);
  EXPECT_TRUE(pumpUntil([&] { return shown.onGui.load() > 0; }));
  EXPECT_TRUE(f.settle());
  pumpUntil([] { return true; });
  EXPECT_EQ(hidden.onGui.load(), 0);
  EXPECT_EQ(hidden.offGui.load(), 0);

  // An edit of the recalled library entry is not refused.
  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 31, -1, before + 1, mask), 0);
  EXPECT_EQ(f.server->getIndParam(kEffect, 31, 0), before + 1);
  f.server->unregisterObserver(&hidden, TServerValues::buildUniqueKey(kEffect, 31, 0));
  f.server->unregisterObserver(&shown, TServerValues::buildUniqueKey(kEffect, 16, 0));
}

}  // namespace

namespace {

TEST(EffectParams, AddressesReachTheEnginesPositions)
{
  ServerFixture f;
  const unsigned long mask = TServerValues::dirtyAllWOkarvFlags();
  ASSERT_EQ(f.server->setIndParamAndDirty(87, 49, 0, 41, mask), 0);  // freeze
  FX_PRMINFO info{};
  std::memset(&info, 0x5A, sizeof info);
  const FX_PRMINFO before = info;
  EXPECT_FALSE(f.server->getFxParam(info, 87, 54, 0, FxMask::kAll));
  EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0) << "info untouched";
  EXPECT_FALSE(f.server->getFxParam(info, 87, 16, 4, FxMask::kAll)) << "no such unit";

  ASSERT_TRUE(f.server->getFxParam(info, 87, 22, 0, FxMask::kName));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "[SAMPLE]");
  ASSERT_TRUE(f.server->getFxParam(info, 87, 21, 0, FxMask::kName));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "START   ");
  ASSERT_TRUE(f.server->getFxParam(info, 87, 48, 0, FxMask::kName | FxMask::kParam));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "MIX BAL.");
  EXPECT_EQ(info.param, 48u);

  ASSERT_EQ(f.server->setIndParamAndDirty(87, 49, 0, 0, mask), 0);  // a reverb
  EXPECT_TRUE(f.server->isHiddenFxParam(0, 10));
  EXPECT_FALSE(f.server->isHiddenFxParam(0, 0));
  EXPECT_TRUE(f.server->isHiddenFxParam(0, 66)) << "no tempo";
  EXPECT_TRUE(f.server->isHiddenFxParam(0, 40));
}

}  // namespace

namespace {

TEST(EffectParams, DisplayStringsOfEffectValues)
{
  ServerFixture f;
  const unsigned long mask = TServerValues::dirtyAllWOkarvFlags();
  ASSERT_EQ(f.server->setIndParamAndDirty(87, 49, 0, 7, mask), 0);  // mono delay
  // A tempo type starts at 120 BPM when the unit's tempo lies below the tempo's range.
  ASSERT_EQ(f.server->getIndParam(87, 50, 0), 120);
  QString text;
  QPixmap picture;
  EXPECT_EQ(f.server->getDisplayStringForEffectValue(0, 7, text, picture, 5), 1);  // NOTE
  EXPECT_EQ(text, QStringLiteral("005.png"));
  EXPECT_FALSE(picture.isNull()) << "the note pictures are built in";
  EXPECT_EQ(picture.size(), QSize(44, 13));
  f.server->getDisplayStringForEffectValue(0, 7, text, picture, 40);
  EXPECT_EQ(text, QStringLiteral("40")) << "no picture outside the set";
  f.server->getDisplayStringForEffectValue(0, 66, text, picture, 120);
  EXPECT_EQ(text, QStringLiteral("120 BPM"));
  f.server->getDisplayStringForEffectValue(4, 0, text, picture, 0);
  EXPECT_EQ(text, QStringLiteral("INF")) << "a failing query";
  // By address: an element that is no effect position gives "None".
  f.server->getDisplayStringForEffectValue(27, 0, 0, text, picture, 0);
  EXPECT_EQ(text, QStringLiteral("None"));
  f.server->getDisplayStringForEffectValue(87, 50, 0, text, picture, 0);
  EXPECT_EQ(text, QStringLiteral("120 BPM"));
  // The licensed compressor's ratio at its last value is infinite.
  // An add-on type, placed as a recall would.
  underServerLock(*f.server, [&] { f.server->elements()[87]->SetIndParamCore(0, 49, 83); });
  FX_PRMINFO info{};
  ASSERT_TRUE(f.server->getFxParam(info, 87, 20, 0, FxMask::kName));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "RATIO   ");
  ASSERT_EQ(f.server->setIndParamAndDirty(87, 20, 0, 120, mask), 0);
  f.server->getDisplayStringForEffectValue(87, 20, 0, text, picture, 120);
  EXPECT_EQ(text, QStringLiteral("INF"));
  // Through the value tables' effect hand-over.
  QString viaTables;
  f.server->getDisplayStringForValue(0, 4096 + 0, viaTables, picture, 0, 0);
  EXPECT_FALSE(viaTables.isEmpty());
}

}  // namespace

namespace {

// The effect words (parameter bytes) among the parameter changes sent to the device.
QList<int> sentEffectWords(const QList<QByteArray>& sent)
{
  QList<int> words;
  for (const QByteArray& m : sent)
    if (m.size() == 14 && quint8(m.at(4)) == 0x09 && quint8(m.at(5)) == 0x01 && quint8(m.at(6)) == 0x58)
      words.append(quint8(m.at(7)));
  return words;
}

TEST(EffectEngine, EditorWriteOfATwoWordValueSendsBothWords)
{
  ServerFixture f;
  const unsigned long all = TServerValues::dirtyAllFlags();
  ASSERT_EQ(f.server->setIndParam(int(kEffect), 49, 0, 41L, all, kPostToDevice), 0);  // FREEZE
  ASSERT_TRUE(f.settle());
  f.transport->clear();
  // The start of the freeze sample: words 21 (high) and 22 (low).
  EXPECT_EQ(f.server->setIndParam(int(kEffect), 21, 0, 100000L, all, kPostToDevice), 0);
  EXPECT_EQ(f.server->getIndParam(kEffect, 21, 0), 100000) << "read back as one value";
  EXPECT_EQ(f.server->getIndParamDirectMemAPI(kEffect, 21, 0, 0), 100000 >> 14);
  EXPECT_EQ(f.server->getIndParamDirectMemAPI(kEffect, 22, 0, 0), 100000 & 0x3FFF);
  ASSERT_TRUE(f.waitForMessages(2));
  ASSERT_TRUE(f.settle());
  const QList<int> words = sentEffectWords(f.transport->messages());
  EXPECT_TRUE(words.contains(21) && words.contains(22)) << words.size();
  // The device simulator, holding the type the editor gave the unit, ends with both words.
  TovraSimulator device(0);
  device.setValue(TovraSimulator::effectAddress(TovraSimulator::kEffectType, 0), 41);
  for (const QByteArray& m : f.transport->messages())
    device.handle(m);
  EXPECT_EQ(device.value({1, 87, 21, 0}), 100000 >> 14);
  EXPECT_EQ(device.value({1, 87, 22, 0}), 100000 & 0x3FFF);
}

TEST(EffectEngine, DeviceChangeRaisesTheEditFlagOnlyWhenTheValueChanges)
{
  ServerFixture f;
  const unsigned long all = TServerValues::dirtyAllFlags();
  const unsigned long fromDevice = TServerValues::dirtyAllWOkarvFlags();
  ASSERT_EQ(f.server->setIndParam(int(kEffect), 49, 0, 7L, all, kPostToDevice), 0);  // MONO DELAY
  ASSERT_TRUE(f.settle());
  underServerLock(*f.server, [&] { f.server->elements()[272]->SetIndParamCore(0, 2, 0); });
  BoundObject gain;
  f.server->registerObserver(&gain, TServerValues::buildUniqueKey(kEffect, 18, 0));
  f.transport->clear();
  const long now = f.server->getIndParam(kEffect, 18, 0);  // FB.GAIN

  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 18, 0, now, fromDevice), 0) << "the same value";
  EXPECT_EQ(f.server->getIndParam(272, 2, 0), 0);
  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 18, 0, now + 3, fromDevice), 0);
  EXPECT_EQ(f.server->getIndParam(kEffect, 18, 0), now + 3);
  EXPECT_EQ(f.server->getIndParam(272, 2, 0), 1);
  EXPECT_TRUE(pumpUntil([&] { return gain.onGui.load() > 0; }));
  ASSERT_TRUE(f.settle());
  EXPECT_TRUE(sentEffectWords(f.transport->messages()).isEmpty()) << "not sent back";

  // The low word of the two-word delay from the device joins the stored high word.
  ASSERT_EQ(f.server->setIndParamAndDirty(kEffect, 16, 0, 1, fromDevice), 0);
  ASSERT_EQ(f.server->setIndParamAndDirty(kEffect, 17, 0, 100, fromDevice), 0);
  EXPECT_EQ(f.server->getIndParam(kEffect, 16, 0), 16384 + 100);
  EXPECT_EQ(f.server->getIndParamDirectMemAPI(kEffect, 16, 0, 0), 1);
}

TEST(EffectEngine, EffectRangesDefaultsAndQueries)
{
  ServerFixture f;
  const unsigned long all = TServerValues::dirtyAllFlags();
  ASSERT_EQ(f.server->setIndParam(int(kEffect), 49, 0, 7L, all, kPostToDevice), 0);
  EXPECT_EQ(f.server->getIndParamMax(kEffect, 18, 0), 198);
  EXPECT_EQ(f.server->getIndParamMin(kEffect, 50, 0), 25) << "the tempo";
  EXPECT_EQ(f.server->getIndParamMin(kEffect, 54, 0), 0);
  EXPECT_EQ(f.server->getIndParamMax(kEffect, 16, 0), 27300);
  EXPECT_EQ(f.server->chkHugeFxType(0, 43), 1);
  EXPECT_EQ(f.server->chkHugeFxType(0, 7), 0);
  signed char text[4] = "abc";
  EXPECT_EQ(f.server->getFxConfirm(0, 0, 0, 0, text), 1);
  EXPECT_EQ(std::strcmp(reinterpret_cast<const char*>(text), "abc"), 0);
  EXPECT_FALSE(f.server->setFxParam(kEffect, 54, 0, 1, all));
}

}  // namespace

namespace {

TEST(EffectEngine, RecallFromTheEffectLibraryRecordsTheTempoBase)
{
  ServerFixture f;
  CElement** el = f.server->elements();
  underServerLock(*f.server, [&] {
    el[300]->SetIndParamCore(0, 43, 7);
    el[300]->SetIndParamCore(0, 12, 9999);
  });
  CLibraryBase* library = f.server->libraryAt(6);
  ASSERT_NE(library, nullptr);
  f.server->lock();
  const qint16 recalled = library->Recall(0, 0, 10, TServerValues::dirtyAllWOkarvFlags());  // a delay program
  f.server->unlock();
  ASSERT_EQ(recalled, 0);
  EXPECT_EQ(el[300]->GetIndParam(0, 43), el[87]->GetIndParam(0, 50));
  EXPECT_NE(el[300]->GetIndParam(0, 43), 7);
  for (quint32 w = 0; w < 32; ++w)
    EXPECT_EQ(el[300]->GetIndParam(0, 11 + w), el[87]->GetIndParam(0, 16 + w)) << w;
}

}  // namespace

namespace {

TEST(EffectEngine, DeviceWordsOfAnotherUnitOrWhileComparingAreKept)
{
  ServerFixture f;
  const unsigned long fromDevice = TServerValues::dirtyAllWOkarvFlags();
  CElement** el = f.server->elements();
  underServerLock(*f.server, [&] {
    el[87]->SetIndParamCore(1, 49, 7);  // MONO DELAY in unit 1
    el[272]->SetIndParamCore(0, 2, 0);
  });
  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 18, 1, 77, fromDevice), 0);
  EXPECT_EQ(el[87]->GetIndParam(1, 18), 77);
  EXPECT_EQ(el[272]->GetIndParam(0, 2), 0) << "no edit of unit 0's entry";
  ASSERT_TRUE(f.settle());
}

}  // namespace

namespace {

// The vintage equaliser's gain of band 1 at -3.0 dB: the editor sends the value itself, as its
// 28-bit two's complement, the model keeps it as a two's complement in the 14-bit word, and a
// value the device sends back, sign-extended or as its bare word, is the same value again.
TEST(EffectEngine, AValueBelowZeroGoesToTheDeviceAndComesBackAsItself)
{
  ServerFixture f;
  f.server->setOnline(true);
  const unsigned long all = TServerValues::dirtyAllFlags();
  ASSERT_EQ(f.server->setIndParam(344, 0, 84, 1L, all, kPostNone), 0);  // the add-on is installed
  ASSERT_EQ(f.server->setIndParam(int(kEffect), 53, 0, 1L, all, kPostNone), 0);
  ASSERT_EQ(f.server->setIndParam(int(kEffect), 49, 0, 84L, all, kPostToDevice), 0);
  ASSERT_EQ(f.server->getIndParam(kEffect, 49, 0), 84);
  ASSERT_TRUE(f.settle());
  f.transport->clear();

  EXPECT_EQ(f.server->setIndParam(int(kEffect), 18, 0, -30L, all, kPostToDevice), 0);
  EXPECT_EQ(f.server->getIndParam(kEffect, 18, 0), -30);
  EXPECT_EQ(f.server->getIndParamDirectMemAPI(kEffect, 18, 0, 0), 0x3FE2) << "the word";
  ASSERT_TRUE(f.waitForMessages(1));
  ASSERT_TRUE(f.settle());
  const QByteArray sent = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x12, 0x00, 0x7F, 0x7F, 0x7F, 0x62, 0xF7});
  ASSERT_EQ(f.transport->count(), 1);
  EXPECT_EQ(f.transport->messages().first().toHex(' '), sent.toHex(' '));

  // The device, holding the type the editor gave the unit, holds -30 and answers a request with the
  // same message.
  TovraSimulator device(0);
  device.setValue(TovraSimulator::effectAddress(TovraSimulator::kEffectType, 0), 84);
  device.handle(f.transport->messages().first());
  EXPECT_EQ(device.value({1, 87, 18, 0}), -30);
  const QList<QByteArray> answer = device.handle(bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x01, 0x58, 0x12, 0x00, 0xF7}));
  ASSERT_EQ(answer.size(), 1);
  EXPECT_EQ(answer.first().toHex(' '), sent.toHex(' '));

  // From the device, as the reader takes it on the input thread.
  auto receive = [&](const QByteArray& m) {
    std::thread input([&] { f.server->read(int(m.size()), m.constData()); });
    input.join();
  };
  struct Case {
    QByteArray message;
    long value;
    long word;
  };
  // clang-format off
  const Case cases[] = {
      {device.changeMessage({1, 87, 18, 0}, -45), -45, 0x3FD3},    // sign-extended
      {device.changeMessage({1, 87, 18, 0}, 0x3FD1), -47, 0x3FD1},  // the bare word
      {device.changeMessage({1, 87, 18, 0}, 180), 180, 180},
      {device.changeMessage({1, 87, 18, 0}, -180), -180, 0x3F4C},
  };
  // clang-format on
  for (const Case& c : cases) {
    receive(c.message);
    EXPECT_EQ(f.server->getIndParam(kEffect, 18, 0), c.value) << c.value;
    EXPECT_EQ(f.server->getIndParamDirectMemAPI(kEffect, 18, 0, 0), c.word) << c.value;
  }
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(sentEffectWords(f.transport->messages()).size() == 1) << "nothing of the device's own goes back";
}

// A word without a sign goes as it stands, even with bit 13 set: the mono delay's feedback gain.
TEST(EffectEngine, AWordWithoutASignIsSentAsItStands)
{
  ServerFixture f;
  const unsigned long all = TServerValues::dirtyAllFlags();
  ASSERT_EQ(f.server->setIndParam(int(kEffect), 49, 0, 7L, all, kPostToDevice), 0);
  ASSERT_TRUE(f.settle());
  f.transport->clear();
  EXPECT_EQ(f.server->setIndParam(int(kEffect), 18, 0, 150L, all, kPostToDevice), 0);
  ASSERT_TRUE(f.waitForMessages(1));
  EXPECT_EQ(f.transport->messages().first().toHex(' '),
            bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x12, 0x00, 0x00, 0x00, 0x01, 0x16, 0xF7}).toHex(' '));
  // The same word from the device: no sign is read into it.
  std::thread input([&] {
    const QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x12, 0x00, 0x00, 0x00, 0x7F, 0x62, 0xF7});
    f.server->read(int(m.size()), m.constData());
  });
  input.join();
  EXPECT_EQ(f.server->getIndParamDirectMemAPI(kEffect, 18, 0, 0), 0x3FE2);
}

}  // namespace
