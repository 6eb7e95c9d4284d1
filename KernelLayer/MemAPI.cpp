/*
 * Owns the mixer model and the effect display built on its elements, and moves the device memory
 * image in and out of document streams. Construction and reset2defaults() bring the model to its
 * defaults with notifications suspended. A load replaces the image at once or, while a document is
 * staged, parks it until finishStagedDevicePart() accepts or drops it. m_lock guards both images
 * and the model's reset; nested calls take it again on the same thread, so it must be recursive.
 */
#include "MemAPI.h"

#include "CElement.h"
#include "CMixerMemory.h"
#include "EffectDisp/CEffectDisp.h"
#include "MemAPITask.h"
#include "meters/MeterObserverProxy.h"

#include "SystemAssert.h"
#include "Utilities.h"
#include "VariantStream.h"

#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>

#include <utility>

namespace {

constexpr const char* kAssertSource = "KernelLayer/MemAPI";
constexpr const char* kDeviceHeader = "Tovra4000 - Binary Data";
// A device memory image larger than this is not one of this device.
constexpr quint32 kMaxDeviceImage = 16u << 20;

}  // namespace

TMemAPI::TMemAPI(IMIDIPortAccessor* ports) : TMemAPIBasic(ports, "Tovra4000")
{
  QMutexLocker lock(&m_lock);
  m_mixer = new CMixerMemory();
  connectValueTables();
  suspendNotifications();
  m_mixer->Initialize();
  // Locks m_lock and suspends notifications a second time, so both have to nest.
  reset2defaults();
  resumeNotifications();
  m_mop = new TMeterObserverProxy(this);
}

TMemAPI::~TMemAPI()
{
  // Comes first, while the relay, the effect display and the mixer still exist for whatever is
  // still running.
  requestTermination();
  // The relay belongs to the GUI thread: deleted there, or later by it.
  if (TMeterObserverProxy* relay = std::exchange(m_mop, nullptr)) {
    if (mainThreadRunning() || !NS_Utilities::s_guiThread)
      delete relay;
    else
      relay->deleteLater();
  }
  QMutexLocker lock(&m_lock);
  // The effect display was built on the mixer's element array, so it goes before the mixer.
  delete m_effectDisp;
  m_effectDisp = nullptr;
  delete m_mixer;
  m_mixer = nullptr;
}

CElement** TMemAPI::elements() const
{
  return m_mixer ? m_mixer->GetElements() : nullptr;
}

void TMemAPI::reset2defaults()
{
  TMemAPIBasic::reset2defaults();
  // The task scans the elements for dirty entries, so it is ended before the model is reset.
  terminateMemApiTaskObject();
  {
    QMutexLocker lock(&m_lock);
    suspendNotifications();
    if (SYS_ASSERT(m_mixer, "mixer()")) {
      m_mixer->PowerOnReset();
      delete m_effectDisp;
      m_effectDisp = nullptr;
      fx_displibInit(&m_effectDisp, m_mixer->GetElements());
      // No dirty bit survives the reset.
      for (int e = int(m_mixer->GetNumElements()) - 1; e >= 0; --e)
        if (CElement* el = m_mixer->GetElement(quint32(e)))
          el->ResetAllParamDirty(dirtyAllFlags());
    }
    m_internalLayer = 0;
    resumeNotifications();
  }
  notifyTaskObject(-1, mainThreadRunning());
}

QByteArray TMemAPI::deviceImage() const
{
  QMutexLocker lock(&m_lock);
  return m_deviceImage;
}

void TMemAPI::setDeviceImage(const QByteArray& image)
{
  QMutexLocker lock(&m_lock);
  m_deviceImage = image;
}

HRESULT TMemAPI::saveViaStream(QDataStream& stream, int kind)
{
  // No meter replies while the document is written.
  TMeterHaltGuard halt(m_mop);
  if (kind < 1)
    return TMemAPIBasic::saveViaStream(stream, kind);
  if (kind > 2)
    return E_FAIL;
  QMutexLocker lock(&m_lock);
  const QByteArray image = m_deviceImage;
  if (kind == 1) {
    // Kind 1 has no length field, so the image must come last in the stream: loading takes all
    // that is left.
    stream.writeRawData(image.constData(), int(image.size()));
  } else {
    NS_VariantStream::writeVariant(stream, QVariant(QString::fromLatin1(kDeviceHeader)));
    stream.writeBytes(image.constData(), uint(image.size()));
  }
  return stream.status() == QDataStream::Ok ? S_OK : E_FAIL;
}

HRESULT TMemAPI::loadViaStream(QDataStream& stream, int kind)
{
  TMeterHaltGuard halt(m_mop);
  if (kind < 1)
    return TMemAPIBasic::loadViaStream(stream, kind);
  if (kind > 2)
    return E_FAIL;
  QByteArray image;
  if (kind == 1) {
    QIODevice* device = stream.device();
    // With nothing left to read the load still succeeds and both images stay as they were.
    if (!SYS_ASSERT(device && device->bytesAvailable() > 0, "cb > 0"))
      return S_OK;
    image = device->readAll();
  } else {
    QVariant header;
    NS_VariantStream::readVariant(stream, header);
    quint32 length = 0;
    stream >> length;
    // Checked before resize(), so a damaged length cannot ask for gigabytes; exactly 16 << 20 =
    // 16777216 bytes still pass.
    if (stream.status() != QDataStream::Ok || length > kMaxDeviceImage)
      return E_FAIL;
    if (length != 0xFFFFFFFFu) {
      image.resize(qsizetype(length));
      if (stream.readRawData(image.data(), int(length)) != int(length)) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return E_FAIL;
      }
    }
  }
  // A staged load leaves m_deviceImage alone, so a document that is refused later has changed
  // nothing here.
  if (stagingDocument()) {
    QMutexLocker lock(&m_lock);
    m_pendingImage = image;
  } else {
    setDeviceImage(image);
  }
  return S_OK;
}

void TMemAPI::finishStagedDevicePart(bool accept)
{
  QMutexLocker lock(&m_lock);
  if (accept)
    m_deviceImage = m_pendingImage;
  m_pendingImage.clear();
}

TMemAPIBasic* MemAPIBasicInstance(IMIDIPortAccessor* ports)
{
  auto* server = new TMemAPI(ports);
  if (!SYS_ASSERT(server, "server"))
    return nullptr;
  // The model starts at 96 kHz without a message to the device.
  const long hr = server->setIndParam(291, 0, 0, 3L, TMemAPIBasic::dirtyAllWOkarvFlags(), kPostNone);
  SYS_ASSERT(hr == 0, "hr == noErr");
  server->InitDocument();
  return server;
}
