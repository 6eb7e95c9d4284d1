// The model's values after a power-on reset.
#include "support/HandlerModel.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/SetDefaultSteps.h"

#include <set>

namespace {

using namespace HandlerElem;

// Reads the model straight after fixture set-up and compares it with literal expectations:
// preference switches, port and strip names, remote messages, user-defined keys and the
// control-change table. No test starts a reset itself, so the starting state has to come from the
// HandlerModel fixture. Names are fixed-width fields filled with spaces, so expected names are
// formatted with snprintf and passed through padded before the comparison. The last test also
// writes: it plants a marker value and calls a default step directly to see which cells the step
// touches.
std::string padded(std::string s, size_t width)
{
  // resize fills a short name with spaces but also cuts a long one, so an expected text that
  // exceeds the width is shortened here instead of showing up as a mismatch in length.
  s.resize(width, ' ');
  return s;
}

}  // namespace

TEST_F(HandlerModel, PreferenceSwitches)
{
  // The channels expected to be 1; the 27 channels not listed must read 0, so a changed default
  // needs an edit here in either direction.
  const std::set<quint32> on = {0, 1, 2, 6, 12, 13, 14, 16, 18, 19, 23, 31, 32, 33, 36, 40, 41, 42, 45};
  for (quint32 c = 0; c < 46; ++c)
    EXPECT_EQ(get(MemElem::kSetupPreference, c, 0), on.count(c) ? 1 : 0) << "preference " << c;
}

TEST_F(HandlerModel, PortNames)
{
  struct Port {
    quint32 element, channels;
    const char* shortForm;
    const char* longForm;
  } ports[] = {
      {155, 16, "AD%u", "AD IN %u"},
      {156, 16, "S1-%u", "Slot1 CH%u IN"},
      {159, 16, "S1-%u", "Slot1 CH%u OUT"},
      {160, 4, "OMN%u", "OMNI OUT %u"},
  };
  char buffer[32];
  for (const Port& port : ports) {
    for (quint32 c = 0; c < port.channels; ++c) {
      const quint32 n = c + 1;
      // Slot names have room for four characters only, so the dash gives way from channel 10 on: n
      // = 9 gives "S1-9", n = 10 gives "S110". "AD16" fits as it is, and the OMNI outputs stop at
      // 4.
      if (port.element != 155 && port.element != 160 && n >= 10)
        std::snprintf(buffer, sizeof buffer, "S1%02u", n);
      else
        std::snprintf(buffer, sizeof buffer, port.shortForm, n);
      EXPECT_EQ(text(port.element, c, 0, 4), padded(buffer, 4)) << port.element << "/" << c;
      std::snprintf(buffer, sizeof buffer, port.longForm, n);
      EXPECT_EQ(text(port.element, c, 4, 16), padded(buffer, 16)) << port.element << "/" << c;
    }
  }
  // Spelled-out literals check one channel independently of the format strings above; index 10
  // carries the number 11.
  EXPECT_EQ(text(155, 10, 0, 4), "AD11");
  EXPECT_EQ(text(155, 10, 4, 16), "AD IN 11        ");
  // Reading 20 characters from place 0 takes in both names at once: the short form "2D L" and then
  // the 16-character form "2TR IN Dig L" with its spaces.
  EXPECT_EQ(text(157, 0, 0, 20), "2D L2TR IN Dig L    ");
  EXPECT_EQ(text(157, 1, 0, 20), "2D R2TR IN Dig R    ");
  EXPECT_EQ(text(161, 0, 0, 20), "2D L2TR OUT Dig L   ");
  EXPECT_EQ(text(161, 1, 0, 20), "2D R2TR OUT Dig R   ");
}

TEST_F(HandlerModel, RemoteBankTitlesAndStripNames)
{
  const char* titles[] = {"General MIDI 1  ", "General MIDI 2  ", "KZ Parameter 1  ", "SARVON QMT MIXER"};
  const char* shortForms[] = {"GM%u", "GM%u", "KZ%u", "CH%u"};
  // %-2u left-justifies the number in two columns, so the word after it stays in place: strip 1
  // gives "GM-CH1  VOLUME", strip 16 gives "GM-CH16 VOLUME".
  const char* longForms[] = {"GM-CH%-2u VOLUME", "GM-CH%-2u EFFECT1", "KZ-CH%-2u VOLUME", "QMT MIXER CH%u"};
  char buffer[32];
  for (quint32 b = 0; b < 4; ++b) {
    EXPECT_EQ(text(kSetupRemoteUDFBank, b, 0, 16), titles[b]);
    EXPECT_EQ(get(kSetupRemoteUDFBank, b, 16), 1) << "switch latch of bank " << b;
    for (quint32 s = 0; s < 16; ++s) {
      std::snprintf(buffer, sizeof buffer, shortForms[b], s + 1);
      // Strips of all banks lie in one flat run of channels, 16 per bank: bank 3, strip index 15
      // is channel 63.
      EXPECT_EQ(text(kSetupRemoteUDFBCName, 16 * b + s, 0, 4), padded(buffer, 4));
      std::snprintf(buffer, sizeof buffer, longForms[b], s + 1);
      EXPECT_EQ(text(kSetupRemoteUDFBCName, 16 * b + s, 4, 16), padded(buffer, 16));
    }
  }
}

TEST_F(HandlerModel, RemoteBankMessages)
{
  // Each strip holds three messages of 16 places in a row: the switch from place 0, the fader from
  // 16 and the encoder from 32.
  auto places = [](quint32 channel, quint32 first) {
    std::vector<qint32> v;
    for (quint32 p = first; p < first + 16; ++p)
      v.push_back(get(kSetupRemoteUDFBDForm, channel, p));
    return v;
  };
  // Fills the places after the given ones with 257 up to 16. The marks 256 to 258 lie above the
  // byte range, so they cannot be confused with a message byte.
  auto message = [](std::vector<qint32> start) {
    start.resize(16, 257);
    return start;
  };
  const auto empty = message({258});
  // Bank 2, strip 4: SysEx fader and encoder messages with the strip number in place 5.
  EXPECT_EQ(places(35, 16), message({0xF0, 0x43, 0x10, 0x4C, 0x08, 0x03, 0x0B, 256, 0xF7, 258}));
  EXPECT_EQ(places(35, 32), message({0xF0, 0x43, 0x10, 0x4C, 0x08, 0x03, 0x0E, 256, 0xF7, 258}));
  for (quint32 b = 0; b < 3; ++b) {
    for (quint32 s = 0; s < 16; ++s)
      EXPECT_EQ(places(16 * b + s, 0), empty) << "switch of bank " << b << " strip " << s;
  }
  for (quint32 s = 0; s < 16; ++s) {
    // 0xB0 is the MIDI control-change status with the channel in its low four bits, so each strip
    // sends on its own channel: strip index 15 gives 0xBF.
    const qint32 status = qint32(0xB0 + s);
    EXPECT_EQ(places(s, 16), message({status, 7, 256, 258}));
    EXPECT_EQ(places(s, 32), message({status, 10, 256, 258}));
    EXPECT_EQ(places(16 + s, 16), message({status, 91, 256, 258}));
    EXPECT_EQ(places(16 + s, 32), message({status, 91, 256, 258}));
    // Bank 3 is the one bank whose switches send something; the loop above expects empty switch
    // messages for banks 0 to 2.
    EXPECT_EQ(places(48 + s, 0), message({status, 64, 256, 258}));
    EXPECT_EQ(places(48 + s, 16), message({status, 7, 256, 258}));
    EXPECT_EQ(places(48 + s, 32), message({status, 10, 256, 258}));
  }
  EXPECT_EQ(el(kSetupRemoteUDFBDForm)->GetIndParamDirty(35, 16, 32, 0), 1) << "marked for the device";
}

TEST_F(HandlerModel, EditBufferTitles)
{
  // Walks the element numbers themselves, so every number between the first and the last title
  // element has to be a title element too.
  for (quint32 e = kBackupInPatchTitle; e <= kBackupMonLibraryTitle; ++e)
    EXPECT_EQ(text(e, 0, 0, 16), "   New Data     ") << e;
}

TEST_F(HandlerModel, UserDefineBanks)
{
  // Layout of a bank in kSetupUserDefine: functions at 0-15, arguments from 16, the name at 32-47.
  // Initialisers left empty become zeros, so "No Assign" expects function 0 and argument 0 on its
  // keys.
  struct Bank {
    const char* name;
    qint32 functions[8];
    qint32 arguments[8];
  } banks[] = {
      {"Scene Recall    ", {3, 3, 3, 3, 3, 3, 3, 3}, {2, 3, 4, 5, 6, 7, 8, 9}},
      {"Group Enable    ", {38, 46, 38, 46, 38, 46, 38, 46}, {0, 0, 1, 1, 2, 2, 3, 3}},
      {"DAW 1           ", {74, 151, 163, 162, 119, 120, 116, 115}, {3, 0, 0, 0, 0, 0, 0, 0}},
      {"DAW 2           ", {74, 159, 138, 139, 140, 141, 142, 143}, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"Machine Control ", {83, 84, 87, 78, 80, 79, 82, 81}, {0, 1, 2, 3, 0, 0, 0, 0}},
      {"Program Change  ", {76, 76, 76, 76, 76, 76, 76, 76}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"Special Function", {70, 71, 68, 69, 0, 0, 0, 0}, {}},
      {"No Assign       ", {}, {}},
  };
  for (quint32 b = 0; b < 8; ++b) {
    EXPECT_EQ(text(kSetupUserDefine, b, 32, 16), banks[b].name);
    for (quint32 k = 0; k < 8; ++k) {
      EXPECT_EQ(get(kSetupUserDefine, b, k), banks[b].functions[k]) << "bank " << b << " key " << k;
      EXPECT_EQ(get(kSetupUserDefine, b, 16 + k), banks[b].arguments[k]) << "bank " << b << " key " << k;
      EXPECT_EQ(get(kSetupUserDefine, b, 8 + k), 0) << "keys 9-16 keep function 0";
    }
  }
}

TEST_F(HandlerModel, SingleValuesAndTheControlChangeTable)
{
  EXPECT_EQ(get(kStereoOut, 0, 0), 9);
  EXPECT_EQ(get(kStereoOut, 1, 0), 10);
  EXPECT_EQ(get(kSetupRemote, 0, 0), 2);
  EXPECT_EQ(get(MemElem::kRemote, 0, 72), 2);
  for (quint32 p = 0; p < 3; ++p) {
    for (quint32 c = 0; c < 8; ++c) {
      // The first 4, 6 or 7 channels hold their own index and the rest hold 0. For p = 1, channels
      // 0-5 read 0-5 while channels 6 and 7 read 0.
      const quint32 used = p == 0 ? 4 : p == 1 ? 6 : 7;
      EXPECT_EQ(get(kSetupSurrBusAssign, c, p), c < used ? qint32(c) : 0) << p << "/" << c;
    }
  }
  EXPECT_EQ(get(MemElem::kBackupMemoryScene, 0, Param::kBackupMemoryScene::kMemSceneEditFlag), 0);

  // Every value 1-221 once over the control-change table, everything else 0.
  std::multiset<qint32> values;
  CElement* table = el(kSetupCntrlChangeTable);
  for (quint32 c = 0; c < table->GetNumChannels(); ++c) {
    for (quint32 p = 0; p < table->GetNumParams(); ++p) {
      if (const qint32 v = table->GetIndParam(c, p))
        values.insert(v);
    }
  }
  // The multiset keeps duplicates, so the count alone proves little. Together with the ascending
  // comparison below it does: a second 5 would meet the expected value 6 and fail.
  ASSERT_EQ(values.size(), 221u);
  qint32 expected = 1;
  for (qint32 v : values)
    EXPECT_EQ(v, expected++);
  // The collected values say nothing about position, so three cells, among them those of the first
  // and last value, pin the layout.
  EXPECT_EQ(get(kSetupCntrlChangeTable, 0, 0), 1);
  EXPECT_EQ(get(kSetupCntrlChangeTable, 24, 6), 122);
  EXPECT_EQ(get(kSetupCntrlChangeTable, 34, 4), 221);
}

TEST_F(HandlerModel, StereoToMatrixPanDefaultsMissAnElementWithoutChannels)
{
  // kStereoToMatrixPan has no channels: both writes end at the index check.
  EXPECT_EQ(el(MemElem::kStereoToMatrixPan)->GetNumChannels(), 0u);
  // A read with a channel index outside the element has to return the parameter's default.
  EXPECT_EQ(get(MemElem::kStereoToMatrixPan, 1, 0), el(MemElem::kStereoToMatrixPan)->GetIndParamDefault(0));
}

TEST_F(HandlerModel, MidiChannelAssignmentsLoadZeros)
{
  // 77 is a marker that differs from the zero the step loads, so a write by the step becomes
  // visible.
  el(kSetupCntrlChangeTable)->SetIndParam(5, 3, 77, 4095);
  setDefault_MidiCntrlChngChannel(elements(), 1);  // parameters 3-5 of every entry
  EXPECT_EQ(get(kSetupCntrlChangeTable, 5, 3), 0);
  EXPECT_EQ(get(kSetupCntrlChangeTable, 0, 0), 1) << "other parameters untouched";
  // The first call has wiped the marker; without planting it again the check after the second call
  // would have nothing to preserve.
  el(kSetupCntrlChangeTable)->SetIndParam(5, 3, 77, 4095);
  setDefault_MidiCntrlChngChannel(elements(), 16);
  EXPECT_EQ(get(kSetupCntrlChangeTable, 5, 3), 77) << "no such MIDI channel: nothing written";
}
