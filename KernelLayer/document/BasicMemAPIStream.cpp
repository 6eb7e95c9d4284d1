// The device server's document as one stream: the version header, the user-interface block (the
// preferences, the selection and the saved editor windows), the device part and the two values kept
// after it; in the host's session, after them, the marks that the device may lack what the editor
// shows, when there are any; and the saved windows opened again once a document or session is read.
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

// The marks of the session: a map of its own version and the two marks, written only when one is
// set, so that a session without them keeps the bytes it always had. A session without the map, or
// with one of another version, starts without marks.
constexpr int kMarksVersion = 1;
const QString kMarksVersionKey = QStringLiteral("device marks");
const QString kCableMark = QStringLiteral("edits may not have reached the device");
const QString kOfflineMark = QStringLiteral("edits made offline");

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

void TMemAPIBasic::writeDeviceMarks(QDataStream& stream) const
{
  const TDeviceMarks marks{m_cableDoubt.load(), m_offlineEdits.load()};
  if (!marks.cableDoubt && !marks.offlineEdits)
    return;
  QVariantMap map;
  map.insert(kMarksVersionKey, kMarksVersion);
  map.insert(kCableMark, marks.cableDoubt);
  map.insert(kOfflineMark, marks.offlineEdits);
  NS_VariantStream::writeVariant(stream, QVariant(map));
}

TMemAPIBasic::TDeviceMarks TMemAPIBasic::readDeviceMarks(QDataStream& stream)
{
  if (stream.atEnd())
    return {};
  QVariant stored;
  // Bytes that are no marks are left as an older editor leaves them: they fail nothing.
  if (!NS_VariantStream::readVariant(stream, stored)) {
    stream.resetStatus();
    return {};
  }
  const QVariantMap map = stored.toMap();
  if (stored.typeId() != QMetaType::QVariantMap || map.value(kMarksVersionKey).typeId() != QMetaType::Int ||
      map.value(kMarksVersionKey).toInt() != kMarksVersion)
    return {};
  TDeviceMarks marks;
  marks.cableDoubt = map.value(kCableMark).toBool();
  marks.offlineEdits = map.value(kOfflineMark).toBool();
  // An edit made offline is always in doubt as well.
  marks.cableDoubt = marks.cableDoubt || marks.offlineEdits;
  return marks;
}

void TMemAPIBasic::takeDeviceMarks(const TDeviceMarks& marks)
{
  m_offlineEdits = marks.offlineEdits;
  m_cableDoubt = marks.cableDoubt;
  showCableNote();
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
  if (kind == kSessionStream)
    writeDeviceMarks(stream);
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
  TDeviceMarks marks;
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
      // What may follow the two values in a session: the marks, which an older editor ignores.
      if (kind == kSessionStream && result == S_OK)
        marks = readDeviceMarks(stream);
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
  // A session brings its own marks (one without them starts clean), shown outside the lock.
  if (result == S_OK && kind == kSessionStream)
    takeDeviceMarks(marks);
  // The ports of the loaded preferences, selected outside the lock: the host may wait for its MIDI
  // thread, which may be waiting for the lock in read().
  if (result == S_OK && !keepPorts) {
    if (TMIDIProxyInOut* io = transport())
      io->selectPorts(prefs().getGUID(false), prefs().getGUID(true));
  }
  triggerSavedUILoading();
  return result;
}
