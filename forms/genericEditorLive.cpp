// The effect editor's live functions: tap tempo and tempo source, the freeze and auto-pan device
// functions, compare, meter source, display colour, title editing, library button, online
// indicator, and the refreshes on a new sample rate and on the room size of the branded reverbs.
#include "forms/genericEditor.h"

#include "KernelLayer/EffectDisp/fx_library.h"
#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/proxies/NameObserver.h"
#include "KernelLayer/serverdecl/MIDIProxyInOut.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CDial.h"
#include "Widgets/CMeter.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/StateDisplayWidget.h"
#include "forms/FormBuilder.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_types.h"
#include "memAPI2/library/CEffectLibrary.h"
#include "memAPI2/library/CLibraryBase.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>

namespace {

// The tempo source has one channel.
constexpr int kEffectLibrary = 6;

// Codes 0 to 3 are written into the message as they are, so their values are part of the device
// protocol and must not be renumbered. kCompare is never written; it only makes
// buildFxFuncMessage() choose the other message form.
enum EFxFunction { kFreezePlay = 0, kFreezeRecord = 1, kAutoPanTrigger = 2, kAutoPanReset = 3, kCompare = -1 };

// Returns null if the server is null, is not a TMemAPI or has no library table, so callers must
// check the result.
CLibraryBase* effectLibrary(TMemAPIBasic* server)
{
  auto* memapi = dynamic_cast<TMemAPI*>(server);
  CLibraryBase** libraries = memapi ? memapi->library() : nullptr;
  return libraries ? libraries[kEffectLibrary] : nullptr;
}

}  // namespace

// Both forms add six bytes and the end byte to the header, which leaves the header at most 7 of
// the 14 bytes. Freeze play on for unit 2 gives kEffectFunction, 0, 0, 1, 0, 2 after the header.
// The unit is masked to 7 bits because data bytes inside a MIDI exclusive message must have the
// top bit clear. For compare, on and unit are ignored.
int genericEditor::buildFxFuncMessage(quint8* buffer, int deviceNumber, int function, bool on, int unit)
{
  quint8* wp = NS_DeviceMessage::writeHeader(buffer, NS_DeviceMessage::kChangeStatus, deviceNumber);
  if (function == kCompare) {
    *wp++ = NS_DeviceMessage::kUndoCompare;
    *wp++ = NS_DeviceMessage::kCompareCode;
    *wp++ = 0x00;
    *wp++ = 0x00;
    *wp++ = 0x00;
    *wp++ = 0x00;
  } else {
    *wp++ = NS_DeviceMessage::kEffectFunction;
    *wp++ = quint8(function);
    *wp++ = 0x00;
    *wp++ = on ? 0x01 : 0x00;
    *wp++ = 0x00;
    *wp++ = quint8(unit & 0x7F);
  }
  *wp++ = NS_DeviceMessage::kEndOfExclusive;
  SYS_ASSERT((wp - buffer) <= FX_FUNC_SIZE, "( wp - buffer ) <= FX_FUNC_SIZE");
  return int(wp - buffer);
}

// Without a server or a transport the message is silently dropped; nothing is queued for later.
void genericEditor::sendFxFunction(int function, bool on)
{
  if (!m_server)
    return;
  quint8 buffer[FX_FUNC_SIZE];
  const int length = buildFxFuncMessage(buffer, m_server->midiCommunicationChannel(), function, on, m_effectUnitId);
  if (TMIDIProxyInOut* transport = m_server->transport())
    transport->write(length, buffer);
}

// Measures the gap between two neighbouring taps, with no averaging over earlier ones.
void genericEditor::tapTime()
{
  const qint64 now = m_tapClock();
  if (m_tapStart < 0) {
    m_tapStart = now;
    return;
  }
  const float ms = float(now - m_tapStart);
  // The start moves on before the gap is checked, so a tap after a long pause begins a new
  // measurement. With taps at 0, 5000 and 5500 ms the second gives no tempo and the third gives
  // 120.
  m_tapStart = now;
  // A gap of 0 would divide by zero below, and a clock that ran backwards would give a negative
  // tempo.
  if (ms > 3000.0f || !(ms > 0.0f))
    return;
  // The cast drops the fraction: 500 ms gives 120, and 700 ms gives 85 from 85.7.
  emit elapsedBPM(int((1000.0 / double(ms)) * 60.0));
}

void genericEditor::handle_TempoSourceChanged()
{
  if (!m_server)
    return;
  const int source = int(m_server->getIndParam(Elem::kSetupDIOTASCAM, Param::kSetupDIOTASCAM::kDIOTASCAM, 0));
  // Tapping makes sense only for source 0, so the blank label fills the button's place for the
  // others.
  tempoTapTempoButton_2->setVisible(source == 0);
  tempoTapBlank->setVisible(source != 0);
  NS_FormBuilder::selectButton(NS_FormBuilder::buttonGroup(tempoSrc_2), source);
}

void genericEditor::setTempoSource(int source)
{
  if (!m_server)
    return;
  const int current = int(m_server->getIndParam(Elem::kSetupDIOTASCAM, Param::kSetupDIOTASCAM::kDIOTASCAM, 0));
  // The clicked button may already look selected when a change is refused during compare, so the
  // stored source has to be selected again to keep the display truthful.
  if (!m_server->isNowComparing())
    m_server->setIndParam(Elem::kSetupDIOTASCAM, Param::kSetupDIOTASCAM::kDIOTASCAM, 0, long(source),
                          TServerValues::dirtyAllFlags(), kPostToDevice);
  else
    NS_FormBuilder::selectButton(NS_FormBuilder::buttonGroup(tempoSrc_2), current);
}

void genericEditor::setTempoSrcTap()
{
  setTempoSource(0);
}

void genericEditor::setTempoSrcMidiClk()
{
  setTempoSource(1);
}

void genericEditor::setTempoSrcValueOnly()
{
  setTempoSource(2);
}

void genericEditor::FreezePlayPressEvent()
{
  sendFxFunction(kFreezePlay, true);
}

void genericEditor::FreezePlayReleaseEvent()
{
  sendFxFunction(kFreezePlay, false);
}

void genericEditor::FreezeRecEvent()
{
  sendFxFunction(kFreezeRecord, true);
}

void genericEditor::AutoPanTriggerEvent()
{
  sendFxFunction(kAutoPanTrigger, true);
}

void genericEditor::AutoPanResetEvent()
{
  sendFxFunction(kAutoPanReset, true);
}

// Index 2 or 3 gives 262143 and any other index 131071. The value is also kept in the member
// because handle_FrzPrgBarChanged() applies it again.
void genericEditor::setFrzPrgBarMax(int index)
{
  m_freezeProgressMax = (index == 2 || index == 3) ? 0x3FFFF : 0x1FFFF;
  FrzprogressBar->setMaximum(m_freezeProgressMax);
}

void genericEditor::handle_FrzPrgBarChanged(int)
{
  if (!m_server)
    return;
  // The maximum has to be set before the value: QProgressBar ignores a value outside its range, so
  // a timer of 200000 would be lost under a maximum of 131071.
  FrzprogressBar->setMaximum(m_freezeProgressMax);
  FrzprogressBar->setValue(
      int(m_server->getIndParam(Elem::kBackupEffect, Param::kBackupEffect::kEffectRecTimer, m_effectUnitId)));
}

void genericEditor::handle_sampleFreqChanged(int index)
{
  auto* memapi = dynamic_cast<TMemAPI*>(m_server);
  if (!m_server)
    return;
  const int unit = m_server->selectedEffectUnit();
  const unsigned char type = quint8(m_server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit));
  // The progress range is set before the knobs are reloaded, from the index passed in rather than
  // from a stored value.
  setFrzPrgBarMax(index);
  if (memapi)
    fx_frzClipSample(memapi->elements(), unit);
  // Positions count from 0 and group names from 1, so p = 0 looks up dialGroup_1. Positions with
  // no group, no parameter address for the loaded type or no knob are skipped.
  for (int p = 0; p < kDisplayPositions; ++p) {
    auto* group = findChild<QFrame*>(QStringLiteral("dialGroup_%1").arg(p + 1));
    FX_MEMAPI_ADR address{0, 0};
    if (group && cnvFxDispToAdrOfs(type, quint8(p), &address, nullptr) == 1)
      if (CDial* knob = group->findChild<CDial*>())
        knob->reloadMemoryAPIValues();
  }
}

void genericEditor::handle_ZOLNRSizeChanged(int)
{
  if (!m_server)
    return;
  const int unit = m_server->selectedEffectUnit();
  const int type = quint8(m_server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit));
  // Both ends of the range belong to the branded reverbs; for other effect types a room size
  // change leaves the knobs alone.
  if (type < FxType::kFirstZolan || type > FxType::kLastZolan)
    return;
  FX_MEMAPI_ADR address{0, 0};
  if (dialGroup_1 && cnvFxDispToAdrOfs(quint8(type), 0, &address, nullptr) == 1)
    if (CDial* knob = dialGroup_1->findChild<CDial*>()) {
      // The knob takes in the current state first and announces its value afterwards, so listeners
      // are not given the old one.
      knob->process(nullptr, 0, 0);
      knob->emitValueChanges(false);
    }
}

void genericEditor::handle_CompareModeChanged()
{
  if (!m_server)
    return;
  const long editFlag =
      m_server->getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0);
  const long now = m_server->getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0);
  CLibraryBase* library = effectLibrary(m_server);
  const bool valid = library && library->HasValidData(quint16(now));
  // Compare is offered only if the current library entry holds valid data and the edit flag is
  // set. Without a library, valid is false and the placeholder is shown.
  if (valid && editFlag != 0) {
    CompareButtonDisable->hide();
    CompareButton->show();
    const bool comparing =
        m_server->getIndParam(Elem::kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0) != 0;
    CompareButton->setOn(comparing);
    // An edit in progress is dropped on entering compare, in line with eventFilter(), which
    // refuses to start one in that mode.
    if (comparing)
      effectNameEdit_2->forceAbort();
  } else {
    CompareButtonDisable->show();
    CompareButton->hide();
  }
}

void genericEditor::handle_CompareStateChanged()
{
  if (!m_server)
    return;
  const quint16 now =
      quint16(m_server->getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0));
  // Offline there is no device to answer, so the library performs the compare itself. The
  // surround-fast parameter is then triggered and the task alerted, since that parameter is the
  // one handle_CompareModeChanged() reads as the compare state.
  if (!m_server->isOnlineState()) {
    if (CLibraryBase* library = effectLibrary(m_server))
      library->Compare(0, 0, now, quint32(TServerValues::dirtyAllFlags()));
    m_server->trigerMemAPITask(Elem::kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0);
    if (MemAPITask* task = m_server->memApiTaskObject())
      task->alert();
    return;
  }
  // Entry 0 sends nothing to the device. This check applies to the online path, as the offline
  // path has already returned.
  if (now == 0)
    return;
  quint8 buffer[FX_FUNC_SIZE];
  const int length = buildFxFuncMessage(buffer, m_server->midiCommunicationChannel(), kCompare, false, 0);
  if (TMIDIProxyInOut* transport = m_server->transport())
    transport->write(length, buffer);
  // Requested after the compare message is written, so that the request follows the switch it asks
  // about.
  m_server->postCompareResultRequest();
}

void genericEditor::setMeterSource(int position)
{
  if (!m_server)
    return;
  const int stored =
      int(m_server->getIndParam(Elem::kBackupEffect, Param::kBackupEffect::kEffectMeterPos, m_effectUnitId));
  // While comparing, the stored position stays and its button is selected again, which undoes the
  // user's click on the display.
  if (!m_server->isNowComparing())
    m_server->setIndParam(Elem::kBackupEffect, Param::kBackupEffect::kEffectMeterPos, m_effectUnitId, long(position),
                          TServerValues::dirtyAllFlags(), kPostToDevice);
  else
    NS_FormBuilder::selectButton(NS_FormBuilder::buttonGroup(radioInOutMeterGroup), stored);
}

void genericEditor::setInputMeter()
{
  setMeterSource(0);
}

void genericEditor::setOutputMeter()
{
  setMeterSource(1);
}

void genericEditor::handle_FxMeterInOutChanged(int)
{
  if (!m_server)
    return;
  const int position =
      int(m_server->getIndParam(Elem::kBackupEffect, Param::kBackupEffect::kEffectMeterPos, m_effectUnitId));
  // Position 0 means input; any other value is treated as output, for the buttons as well as for
  // the addresses.
  const bool input = position == 0;
  NS_FormBuilder::selectButton(NS_FormBuilder::buttonGroup(radioInOutMeterGroup), input ? 0 : 1);
  const QString addresses[2] = {
      input ? QStringLiteral("FEkMeterEffectRaw/kMeterIn1") : QStringLiteral("FEkMeterEffectRaw/kMeterOut1"),
      input ? QStringLiteral("FEkMeterEffectRaw/kMeterIn2") : QStringLiteral("FEkMeterEffectRaw/kMeterOut2")};
  CMeter* meters[2] = {effect_small_meter_1_2, effect_small_meter_2_2};
  for (int i = 0; i < 2; ++i) {
    // The meter is detached from its old address before it gets the new one, and only then
    // assigned to the server for this unit. Assigning it before the rename would bind it to the
    // previous source.
    meters[i]->disconnectMemAPI();
    meters[i]->setNamedAddress(addresses[i]);
    m_server->assignServerChannel(meters[i], m_effectUnitId);
  }
}

void genericEditor::drawLCDBackColor()
{
  if (!m_server)
    return;
  // The colour of the program in the unit's edit buffer, like the title above it: a swap or move of
  // the entry it was recalled from puts another program in that entry but not in the edit buffer.
  if (auto* library = dynamic_cast<CEffectLibrary*>(effectLibrary(m_server)))
    lcdColorPanel->setValue(library->GetCurrentTovraLcdBack(quint16(m_effectUnitId)));
}

void genericEditor::effectNameEdit_bridge(bool isShort, const QString& name)
{
  if (!isShort)
    effectNameEdit_2->setText(name);
}

void genericEditor::handle_fixNameEdit()
{
  if (!effectNameEdit_2 || !m_effectNameObserver)
    return;
  // An unedited title is not written back, so merely leaving the field causes no name change.
  if (effectNameEdit_2->isModified())
    m_effectNameObserver->setLongName(effectNameEdit_2->text());
  if (effectNameEdit_2->hasFocus()) {
    effectNameEdit_2->clearFocus();
    setFocus();
  }
}

// Restores the long name (getName(false)) before giving up the focus, so the discarded text does
// not stay in the field.
void genericEditor::handle_abortNameEdit()
{
  if (!effectNameEdit_2 || !m_effectNameObserver)
    return;
  effectNameEdit_2->setText(m_effectNameObserver->getName(false));
  if (effectNameEdit_2->hasFocus()) {
    effectNameEdit_2->clearFocus();
    setFocus();
  }
}

// Blocks a left click on the title editor during compare. Returning true keeps the press from
// reaching the editor, so no edit begins; other events pass through with false.
bool genericEditor::eventFilter(QObject* watched, QEvent* e)
{
  if (!m_server || !e)
    return false;
  if (e->type() == QEvent::MouseButtonPress && watched == effectNameEdit_2) {
    auto* me = dynamic_cast<QMouseEvent*>(e);
    if (SYS_ASSERT(me, "me") && me->button() == Qt::LeftButton && m_server->isNowComparing()) {
      NS_Utilities::userDialogs().critical(this, m_server->componentName(), tr("Not Available in Compare Mode!"));
      effectNameEdit_2->forceAbort();
      return true;
    }
  }
  return false;
}

void genericEditor::doLibrary()
{
  if (m_server)
    m_server->editor_EffectLibrary();
}

void genericEditor::updateLibraryButton()
{
  // The two calls use opposite conditions on the same flag, so the button and its placeholder are
  // never both switched on.
  ge_libraryButton_2->setVisible(!m_slaveWindow);
  ge_libraryButtonDisable_2->setVisible(m_slaveWindow);
}

void genericEditor::onlineChanged(bool on)
{
  master_online_indicator->setOn(on);
}

void genericEditor::handleButtonStateChanged()
{
  // Only the request is made here; the indicator is set through onlineChanged().
  if (m_server)
    m_server->toggleOnlineState();
}

void genericEditor::handle_EQ448doFlat() {}
