// The channel library (kind 1): stored settings of one whole channel strip of any module (input,
// bus, AUX, matrix, stereo), each module with its own record layout inside one 200-byte record.
// An entry remembers the module and channel it was stored from and the AUX pairing at the time;
// it is recalled only into its own module, the balance of a stereo pair is mirrored between odd
// and even channels, and the fader group of the channel is re-levelled after a recall.
#pragma once
#include "memAPI2/library/CLibraryBase.h"

#include <vector>

class CChLibrary : public CLibraryBase {
public:
  static constexpr quint32 kModuleByte = 19;
  static constexpr quint32 kChannelByte = 20;
  static constexpr quint32 kSendPairByte = 21;
  static constexpr quint16 kRecordVersion = 1;

  explicit CChLibrary(void* owner);
  ~CChLibrary() override;

  void Initialize() override;
  qint16 CollectParamsToBuffer(quint16 module, quint16 channel, quint8* buffer, quint8 setCheckSum) override;
  qint16 DeliverParamsFromBuffer(quint16 module, quint16 channel, quint32 flags, quint8* record) override;
  qint16 ImportData(const quint8* source, quint32 sourceSize, quint8* destination, quint32 destinationSize, quint16 r,
                    quint8* converted) override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value) override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value) override;
  qint16 Recall(quint16 module, quint16 channel, quint16 number, quint32 flags) override;
  void AutomixRecallNotify(quint16 module, quint16 channel, quint16 number) override;
  qint16 DeliverParams(quint16 module, quint16 channel, quint16 number, quint32 flags) override;
  qint16 SetDefault(quint16 number) override;
  qint16 SwitchElementTable(quint16 module) override;
  qint16 RecallFromBufferPreProc(quint16 module, quint16 channel, quint8* record, quint32 flags) override;

  // Added operations, in virtual order.
  virtual qint16 GetElementTable(quint16 module, const VerCtrlTable** table);
  virtual quint8 GetModule(quint16 number);
  virtual quint8 GetChannel(quint16 number);
  virtual quint8 GetSendPair(quint16 number);
  virtual qint16 SetModule(quint16 module, quint8* record);
  virtual qint16 SetChannel(quint16 channel, quint8* record);
  virtual qint16 SetSendPair(quint8* record);
  virtual quint8 GetChannel(const quint8* record);
  virtual quint8 GetModule(const quint8* record);
  virtual qint16 DeliverPreProc(quint16 module, quint16 channel, const quint8* record);
  virtual qint16 DeliverPreProc(quint16 module, quint16 channel, quint16 number);
  virtual qint16 DeliverPostProc(quint16 module, quint16 channel, quint32 flags);

private:
  // The reset records of every module, built from the defaults at Initialize.
  void BuildPresets();
  std::vector<quint8> presets[5];
};
