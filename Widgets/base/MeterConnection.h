// The meters' side of the connection to the server: the level request of the meter a control
// shows, and the one connection through which a connected meter follows the device's online state.
#pragma once

#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/values/ServerValues.h"

#include <QObject>

// Asks for the meter's levels (on), or lets go of them, when the device has that meter.
inline void requestMeterLevels(TMemProxy& meter, TServerValues& meters, bool on)
{
  const int element = meter.elementNumber();
  if (element >= 0 &&
      TMeterObserverProxy::hasMeterChannel(quint32(element), quint32(meter.mem_index()), meter.mem_channel()))
    meters.reqMeterData(on, &meter, quint32(element), quint32(meter.mem_index()), meter.mem_channel());
}

// A connected meter asks for its levels and follows the online state through connection, which
// replaces the one it held; whether the meter is connected.
template <class TMeter>
bool connectMeterOnline(TMeter* meter, TServerValues* server, QMetaObject::Connection& connection)
{
  if (!meter->connected())
    return false;
  if (server)
    requestMeterLevels(*meter, *server, true);
  QObject::disconnect(connection);
  connection = QObject::connect(server, &TServerValues::onlineChanged, meter, &TMeter::onlineChange);
  return true;
}
