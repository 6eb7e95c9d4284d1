// Description tables for handler tests: the device's own element and parameter descriptions,
// copied, with chosen elements given the channels and parameters that the console layout has and
// this device leaves out. The device's tables themselves stay as they are.
//
// consoleFixtureTables() gives the shared console layout every handler test uses:
// - the matrix elements 64-73 with 8 channels;
// - the group masters 91 and 92 with 8 channels (one per input group), 93 and 94 with 4;
// - the effective on states 345-349 with the channel counts of their modules (40, 8, 8, 8, 2);
// - the master-enable parameters of the scene group elements (20: 25 kInFaderGrpMasterEnable,
//   26 kInMuteGrpMasterEnable; 21: 17 kOutFaderGrpMasterEnable, 18 kOutMuteGrpMasterEnable),
//   switches 0..1 default 0;
// - the master-assign parameters of the channel group elements (37: 25 kInMasterFaderAsgn,
//   26 kInMasterMuteAsgn, 0..8; 50, 63, 73, 85: 17 kOutMasterFaderAsgn, 18 kOutMasterMuteAsgn,
//   0..4), master number + 1 or 0 for none, default 0;
// - kPairMS (parameter 1 of 23 kInputPair) with the range 0..1;
// - the solo elements: 172 kSetupSolo with parameters 7, 8 kSoloAUXLink and 9 kSoloFaderRelease
//   (switches, default 0), the effective solos 173/174 parameter 2 (kSoloChTotalOn,
//   kSoloMasterTotalOn), the solo groups 246 (8 input groups) and 247 (4 output groups) with
//   channels, 303 kBackupSolo parameter 4 kSoloInOutGlobalBK (0..4, default 1);
// - the surround monitor elements 175 kSetupSurrMonitor (1 channel) and 177 kSetupSurrMoniBus
//   (8 monitor buses);
// - the matrix sends 47 kBusToMatrix (8 buses), 61 kAUXToMatrix (8 AUX sends) and
//   83 kStereoToMatrix (2 stereo outputs).
// A test that needs more calls the setters before tables().
#pragma once
#include "memAPI2/ElementDesc.h"
#include "memAPI2/ElementDescTables.h"
#include "memAPI2/MixerTables.h"
#include "support/ElementDescRecords.h"

#include <vector>

class ConsoleFixtureTables {
public:
  using Element = ElementDescRecord;

  // A copy of the device's tables.
  ConsoleFixtureTables() : m_params(gParamDesc, gParamDesc + kNumParamDesc)
  {
    const quint8* p = gElementDescData;
    const quint32 count = ElementDescReadU32(p);
    p += 4;
    m_elements.resize(count);
    for (Element& el : m_elements) {
      el.flags = ElementDescFlags(p);
      el.nameId = ElementDescNameId(p);
      el.channels = ElementDescChannels(p);
      el.groups = ElementDescGroups(p);
      const quint16 params = ElementDescParams(p);
      for (quint32 i = 0; i < params; ++i) {
        el.groupOf.push_back(ElementDescGroupOf(p, i));
        el.recordOf.push_back(ElementDescRecordOf(p, i));
      }
      p += ElementDescRecordBytes(p);
    }
  }

  Element& element(quint32 e) { return m_elements.at(e); }
  const ParamDesc& paramOf(quint32 e, quint32 p) const { return m_params.at(m_elements.at(e).recordOf.at(p)); }

  void setChannels(quint32 e, quint16 channels) { m_elements.at(e).channels = channels; }

  // Appends a parameter (in the element's last group) with a record of its own; returns its index.
  quint32 addParam(quint32 e, quint32 kind, qint32 minimum, qint32 maximum, qint32 defaultValue)
  {
    Element& el = m_elements.at(e);
    el.groupOf.push_back(quint16(el.groups ? el.groups - 1 : 0));
    el.recordOf.push_back(newRecord(kind, minimum, maximum, defaultValue));
    return quint32(el.recordOf.size() - 1);
  }

  // Gives parameter p of element e a record of its own with this kind, range and default.
  void setParam(quint32 e, quint32 p, quint32 kind, qint32 minimum, qint32 maximum, qint32 defaultValue)
  {
    m_elements.at(e).recordOf.at(p) = newRecord(kind, minimum, maximum, defaultValue);
  }

  // Serialised in the device's layout; valid while this object lives and is not changed.
  MixerTables tables()
  {
    writeElementDescs(m_elements, m_bytes);
    return MixerTables{m_bytes.data(), m_params.data(), MixerTableGlobal.elemSeqTable};
  }

private:
  quint16 newRecord(quint32 kind, qint32 minimum, qint32 maximum, qint32 defaultValue)
  {
    m_params.push_back(ParamDesc{kind, minimum, maximum, defaultValue, 0, 0});
    m_params.back().nameId = quint16(m_params.size() - 1);
    return quint16(m_params.size() - 1);
  }

  std::vector<ParamDesc> m_params;
  std::vector<Element> m_elements;
  std::vector<quint8> m_bytes;
};

namespace ConsoleFixture {

// Parameters the fixture adds.
enum : quint32 {
  kInFaderGrpMasterEnable = 25,  // element 20
  kInMuteGrpMasterEnable = 26,
  kOutFaderGrpMasterEnable = 17,  // element 21
  kOutMuteGrpMasterEnable = 18,
  kInMasterFaderAsgn = 25,  // element 37
  kInMasterMuteAsgn = 26,
  kOutMasterFaderAsgn = 17,  // elements 50, 63, 73, 85
  kOutMasterMuteAsgn = 18,
  kMatrixChannels = 8,
  kInputMasters = 8,
  kOutputMasters = 4,
  kMonitorBuses = 8,
  kSoloAUXLink = 8,  // element 172
  kSoloFaderRelease = 9,
  kSoloChTotalOn = 2,  // element 173
  kSoloMasterTotalOn = 2,  // element 174
  kSoloInOutGlobalBK = 4,  // element 303
};

// The shared console layout described above.
inline ConsoleFixtureTables consoleFixtureTables()
{
  ConsoleFixtureTables t;
  for (quint32 e = 64; e <= 73; ++e)
    t.setChannels(e, kMatrixChannels);
  t.setChannels(91, kInputMasters);
  t.setChannels(92, kInputMasters);
  t.setChannels(93, kOutputMasters);
  t.setChannels(94, kOutputMasters);
  const quint16 dspOnChannels[5] = {40, 8, 8, kMatrixChannels, 2};
  for (quint32 i = 0; i < 5; ++i)
    t.setChannels(345 + i, dspOnChannels[i]);

  for (quint32 e : {20u, 21u})
    for (int i = 0; i < 2; ++i)
      t.addParam(e, kParamKindBit, 0, 1, 0);
  for (int i = 0; i < 2; ++i)
    t.addParam(37, kParamKindU8, 0, kInputMasters, 0);
  for (quint32 e : {50u, 63u, 73u, 85u})
    for (int i = 0; i < 2; ++i)
      t.addParam(e, kParamKindU8, 0, kOutputMasters, 0);

  t.setParam(23, 1, kParamKindBit, 0, 1, 0);

  for (int i = 0; i < 3; ++i)
    t.addParam(172, kParamKindBit, 0, 1, 0);
  t.addParam(173, kParamKindBit, 0, 1, 0);
  t.addParam(174, kParamKindBit, 0, 1, 0);
  t.setChannels(246, kInputMasters);
  t.setChannels(247, kOutputMasters);
  t.addParam(303, kParamKindU8, 0, 4, 1);
  t.setChannels(175, 1);
  t.setChannels(177, kMonitorBuses);
  t.setChannels(47, 8);
  t.setChannels(61, 8);
  t.setChannels(83, 2);
  return t;
}

}  // namespace ConsoleFixture
