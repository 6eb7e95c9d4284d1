/*
 * Drives a plug-in instance through its life: load, connect, session exchange, disconnect,
 * release. load leaves a component reference that the later steps work on; connect builds the
 * client and output, then hooks port messages and port changes to the instance. Teardown runs the
 * other way, cutting the callbacks before the component is disconnected. A failed step may leave
 * objects behind, which release and the destructor give back.
 */
#include "TPluginHost.h"

#include "BundleFactories.h"
#include "HostMidiPorts.h"
#include "SessionBytes.h"
#include "THostAsyncOutput.h"
#include "THostClient.h"
#include "THostMidiDelivery.h"
#include "platform/cf/CFPlugIn.h"
#include "platform/com/InterfaceIds.h"
#include "platform/com/PluginInterfaces.h"
#include "session/HostResultTexts.h"

#include <QUuid>

#include <cstdio>

namespace {

// An interface identifier as the bundle's description writes it.
QString uuidText(const CFUUIDBytes& bytes)
{
  return uuidFromBytes(bytes).toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace

TPluginHost::TPluginHost(HostMidiPorts* ports) : m_ports(ports) {}

// The component's code lives in the bundle's module, so the component is released while the host
// still holds the bundle.
TPluginHost::~TPluginHost()
{
  release();
  if (m_bundle)
    CFRelease(m_bundle);
}

void TPluginHost::chooseWindowSystem()
{
  // The plug-in's toolkit needs a window system; without a display it draws off screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    // This changes the environment of the whole process, and only when all three variables are
    // empty; a platform already chosen is kept.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::fprintf(stderr, "tovra4k-host: no display; the plug-in's windows are drawn off screen\n");
  }
}

bool TPluginHost::load(const QString& bundlePath, QString* error)
{
  // Must come before the module is loaded, because Qt reads QT_QPA_PLATFORM when its application
  // object is created.
  chooseWindowSystem();
  m_bundle = CFBundleCreate(kCFAllocatorDefault, bundlePath, error);
  if (!m_bundle)
    return false;
  QString loadError;
  if (!CFBundleLoadExecutable(m_bundle, &loadError)) {
    // Without a module path the bundle itself is what cannot be loaded.
    const QString module = CFBundleCopyExecutablePath(m_bundle);
    *error = QStringLiteral("cannot load %1: %2")
                 .arg(module.isEmpty() ? QStringLiteral("the bundle at %1").arg(bundlePath) : module, loadError);
    return false;
  }
  const QString factory = factoryForType(m_bundle, IID_IMPInitialise);
  if (factory.isEmpty()) {
    *error = QStringLiteral("the bundle offers no factory for %1").arg(uuidText(IID_IMPInitialise));
    return false;
  }
  IUnknown* unknown = createInstanceOfType(factory, IID_IMPInitialise);
  if (!unknown) {
    *error = QStringLiteral("the factory %1 made no component").arg(factory);
    return false;
  }
  const HRESULT hr = unknown->QueryInterface(IID_IMPInitialise, reinterpret_cast<void**>(&m_component));
  // The factory's reference is given back whether or not the query succeeded; on success
  // m_component holds its own.
  unknown->Release();
  if (FAILED(hr) || !m_component) {
    m_component = nullptr;
    *error = QStringLiteral("the component does not answer IMPInitialise");
    return false;
  }
  return true;
}

bool TPluginHost::connect(QString* error)
{
  if (!m_component) {
    *error = QStringLiteral("no component to connect");
    return false;
  }
  m_client = new THostClient(m_ports);
  m_output = new THostAsyncOutput(m_ports);
  ULONG flags = kMPConnectKeepFlag;
  const HRESULT hr =
      m_component->MPConnect(static_cast<IMPClientServices*>(m_client), m_output, MPINIT_NORMAL, 0, &flags);
  // The client and output stay in their members for release() to free; m_connected stays false, so
  // MPDisconnect is not called for this attempt.
  if (FAILED(hr)) {
    *error = QStringLiteral("the editor did not connect: %1").arg(hostResultText(hr));
    return false;
  }
  m_connected = true;
  // Incoming MIDI goes through the host's event queue to the instance's event filter, and a change
  // of the port set is announced to the instance.
  if (m_ports) {
    IMPEventFilter* filter = nullptr;
    if (SUCCEEDED(m_component->QueryInterface(IID_IMPEventFilter, reinterpret_cast<void**>(&filter))) && filter) {
      m_delivery = new THostMidiDelivery(*m_ports, filter);
      // The delivery took its own reference, so the one from QueryInterface is no longer needed.
      filter->Release();
    }
    // The handler holds a plain pointer without a reference, so it must be cleared before the
    // client is released; disconnect() does that.
    THostClient* client = m_client;
    m_ports->setPortsChangedHandler([client] { client->portsChanged(); });
  }
  return true;
}

HRESULT TPluginHost::loadSessionBytes(const QByteArray& bytes, qint64* used)
{
  // The leading :: reaches the free function; unqualified, the name would find this member, which
  // takes no component.
  return ::loadSessionBytes(m_component, bytes, used);
}

HRESULT TPluginHost::saveSessionBytes(QByteArray* bytes)
{
  return ::saveSessionBytes(m_component, bytes);
}

void TPluginHost::disconnect()
{
  // Incoming MIDI stops first, so no event reaches the filter during or after MPDisconnect.
  // Cleared pointers and flags make a second call harmless, which release() relies on.
  delete m_delivery;
  m_delivery = nullptr;
  if (m_ports)
    m_ports->setPortsChangedHandler({});
  if (m_component && m_connected)
    m_component->MPDisconnect();
  m_connected = false;
}

void TPluginHost::release()
{
  disconnect();
  // The component goes first, while the host's references still keep the client and output alive
  // for its last calls.
  if (m_component) {
    m_component->Release();
    m_component = nullptr;
  }
  if (m_client) {
    m_client->shutdown();
    m_client->Release();
    m_client = nullptr;
  }
  if (m_output) {
    m_output->Release();
    m_output = nullptr;
  }
}
