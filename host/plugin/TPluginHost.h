// The host's side of one plug-in instance: loads the bundle, creates the outer component through
// the bundle's factory on the main thread, connects it with the host's client and MIDI output,
// keeps its session in a file, and disconnects and releases it at the end.
#pragma once

#include "platform/com/ComBase.h"

#include <QByteArray>
#include <QString>

class THostMidiDelivery;
class HostMidiPorts;
class IMPInitialise;
class THostAsyncOutput;
class THostClient;
struct __CFBundle;

class TPluginHost {
public:
  explicit TPluginHost(HostMidiPorts* ports = nullptr);
  ~TPluginHost();
  TPluginHost(const TPluginHost&) = delete;
  TPluginHost& operator=(const TPluginHost&) = delete;

  // Without a display (and no platform chosen), the toolkit of the plug-in draws off screen.
  static void chooseWindowSystem();

  // Each step reports its failure in *error.
  bool load(const QString& bundlePath, QString* error);
  bool connect(QString* error);
  // The plug-in's session as the host keeps it (host/session keeps it in a file): handed to the
  // plug-in, and asked of it; the plug-in's result either way.
  HRESULT loadSessionBytes(const QByteArray& bytes, qint64* used = nullptr);
  HRESULT saveSessionBytes(QByteArray* bytes);
  void disconnect();
  // Disconnects if needed and gives back the host's reference on the component.
  void release();

  IMPInitialise* component() const { return m_component; }
  __CFBundle* bundle() const { return m_bundle; }
  THostClient* client() const { return m_client; }
  bool connected() const { return m_connected; }

private:
  HostMidiPorts* m_ports;
  __CFBundle* m_bundle = nullptr;
  IMPInitialise* m_component = nullptr;
  THostClient* m_client = nullptr;
  THostAsyncOutput* m_output = nullptr;
  THostMidiDelivery* m_delivery = nullptr;  // incoming MIDI to the instance's event filter
  bool m_connected = false;
};
