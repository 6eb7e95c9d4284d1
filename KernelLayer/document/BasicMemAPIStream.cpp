// The device server's document as one stream: the version header, the user-interface block (the
// preferences, the selection and the saved editor windows), the device part and the two values kept
// after it; and the saved windows opened again once a document or session is read.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/document/VariantStream.h"
#include "appserver/TMarshallEvent.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QDataStream>
#include <QMutexLocker>

namespace {

using NS_VariantStream::streamOk;

constexpr const char* kVersionHeader = "Version;1.00;Console;";
using Param::kBackupKeySelect::kKeySelectEffUnit;
using Param::kBackupKeySelect::kKeySelectSelCh;
// The two values a document keeps after its device part.
using Param::kBackupEffectKnobLine::kEffectKnobLine;
using Param::kBackupLCDGeneral::kControlChangeSel;

void reopenSavedEditorWindows_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target)) {
    server->reopenSavedEditorWindows();
    server->uiState().reopeningDone();
  }
}

// Whether a value kept in a document lies in the range of the parameter (channel 0) it goes into.
bool fitsParameter(const TMemAPIBasic& server, unsigned long element, unsigned long param, long value)
{
  return value >= server.getIndParamMin(element, param, 0) && value <= server.getIndParamMax(element, param, 0);
}

}  // namespace

void TMemAPIBasic::updateUIState()
{
  if (mainWidget())
    m_uiState.updateUIState();
}

void TMemAPIBasic::writeUIBlock(QDataStream& s, const TUIBlock& block) const
{
  using NS_VariantStream::writeVariant;
  writeVariant(s, block.value1);
  writeVariant(s, block.value2);
  prefs().saveViaStream(s, false);
  s << qint32(selectedEffectUnit()) << qint32(currentChannel());
  // The records of the last snapshot, or of the last load.
  const_cast<TEditorUIState&>(m_uiState).saveViaStream(s);
}

bool TMemAPIBasic::readUIBlock(QDataStream& s, TUIBlock& block)
{
  using NS_VariantStream::readVariant;
  block = TUIBlock();
  if (!readVariant(s, block.value1) || !readVariant(s, block.value2))
    return false;
  if (!TSystemPreferences::readStoredValues(s, block.preferences))
    return false;
  s >> block.selectedEffectUnit >> block.currentChannel;
  if (!streamOk(s))
    return false;
  // Window records up to the end record or the end of the stream; a record broken off fails the block.
  return TEditorUIState::readRecords(s, block.windowRecords) && streamOk(s);
}

void TMemAPIBasic::applyUIBlock(TUIBlock& block, bool keepPorts)
{
  QMutexLocker lock(&m_lock);
  prefs().applyStoredValues(block.preferences, keepPorts);
  block.preferences.clear();
  m_ui.value1 = block.value1;
  m_ui.value2 = block.value2;
  // A damaged selection is not taken: the selection stays as the document's device part has it.
  if (fitsParameter(*this, Elem::kBackupKeySelect, kKeySelectEffUnit, block.selectedEffectUnit))
    setIndParam(Elem::kBackupKeySelect, kKeySelectEffUnit, 0, long(block.selectedEffectUnit), dirtyAllFlags(),
                kPostToDevice);
  if (fitsParameter(*this, Elem::kBackupKeySelect, kKeySelectSelCh, block.currentChannel))
    setCurrentChannel(block.currentChannel);
  m_uiState.takeRecords(block.windowRecords);
}

int TMemAPIBasic::saveLoadUIstate(bool load, QDataStream& ds, bool keepPorts)
{
  if (!load) {
    QMutexLocker lock(&m_lock);
    writeUIBlock(ds, m_ui);
    return streamOk(ds) ? 0 : int(E_FAIL);
  }
  TUIBlock block;
  {
    QMutexLocker lock(&m_lock);
    if (!readUIBlock(ds, block))
      return int(E_FAIL);
    applyUIBlock(block, keepPorts);
  }
  // Kept ports are the ports in use already: they are not selected again.
  if (!keepPorts)
    if (TMIDIProxyInOut* io = transport())
      io->selectPorts(prefs().getGUID(false), prefs().getGUID(true));
  return 0;
}

bool TMemAPIBasic::triggerSavedUILoading()
{
  if (m_uiState.isEmpty())
    return false;
  m_uiState.reopeningPosted();
  postToGuiThread(new TMarshallEvent(this, &reopenSavedEditorWindows_bridge));
  return true;
}

bool TMemAPIBasic::reopenSavedEditorWindows()
{
  if (!mainWidget())
    return false;
  closeAllEditors();
  m_uiState.openEditorWindows();
  return true;
}

HRESULT TMemAPIBasic::saveViaStream(QDataStream& stream, int kind)
{
  if (kind != kDocumentFile && kind != kSessionStream)
    return E_FAIL;
  updateUIState();
  QMutexLocker lock(&m_lock);
  NS_VariantStream::writeVariant(stream, QVariant(QString::fromLatin1(kVersionHeader) + QLatin1String(hostAppName())));
  writeUIBlock(stream, m_ui);
  HRESULT result = saveViaStream(stream, kDevicePart);
  NS_VariantStream::writeVariant(stream, QVariant(int(getIndParam(Elem::kBackupEffectKnobLine, kEffectKnobLine, 0))));
  NS_VariantStream::writeVariant(stream, QVariant(int(getIndParam(Elem::kBackupLCDGeneral, kControlChangeSel, 0))));
  if (result == S_OK && !streamOk(stream))
    result = E_FAIL;
  return result;
}

HRESULT TMemAPIBasic::loadViaStream(QDataStream& stream, int kind)
{
  if (kind != kDocumentFile && kind != kSessionStream)
    return E_FAIL;
  HRESULT result = E_FAIL;
  // A document file keeps the MIDI ports in use; the host's session brings its own.
  const bool keepPorts = kind != kSessionStream;
  {
    QMutexLocker lock(&m_lock);
    QVariant header;
    NS_VariantStream::readVariant(stream, header);
    TUIBlock block;
    if (streamOk(stream) && checkFileFormat(1.0f, header) && readUIBlock(stream, block)) {
      // The whole document is read before anything of it is taken over.
      m_staging = true;
      result = loadViaStream(stream, kDevicePart);
      m_staging = false;
      QVariant knobLine, controlChange;
      NS_VariantStream::readVariant(stream, knobLine);
      NS_VariantStream::readVariant(stream, controlChange);
      if (!streamOk(stream))
        result = E_FAIL;
      else if (result != S_OK && !checkFileFormat(QString::fromLatin1(hostAppName()), header))
        result = S_OK;  // another model's document: its device part does not apply here
      if (finishStagedDevicePart(result == S_OK) != S_OK)
        result = E_FAIL;
      if (result == S_OK) {
        applyUIBlock(block, keepPorts);
        if (fitsParameter(*this, Elem::kBackupEffectKnobLine, kEffectKnobLine, knobLine.toInt()))
          setIndParam(Elem::kBackupEffectKnobLine, kEffectKnobLine, 0, knobLine.toInt(), dirtyAllWOsmFlags(),
                      kPostNone);
        if (fitsParameter(*this, Elem::kBackupLCDGeneral, kControlChangeSel, controlChange.toInt()))
          setIndParam(Elem::kBackupLCDGeneral, kControlChangeSel, 0, controlChange.toInt(), dirtyAllWOsmFlags(),
                      kPostNone);
      }
    }
  }
  // The ports of the loaded preferences, selected outside the lock: the host may wait for its MIDI
  // thread, which may be waiting for the lock in read().
  if (result == S_OK && !keepPorts) {
    if (TMIDIProxyInOut* io = transport())
      io->selectPorts(prefs().getGUID(false), prefs().getGUID(true));
  }
  triggerSavedUILoading();
  return result;
}
