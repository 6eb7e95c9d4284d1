// The observer registration of the controls that watch a fixed set of keys of the model: every key
// observed under a raised silent count, and every key no longer observed when the control goes.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/values/ServerValues.h"

#include <QtGlobal>

#include <cstddef>

// Registers the object with the server for each key, in order, delivered through the queue; the
// object's silent count is raised meanwhile.
template <std::size_t N>
void observeKeys(TMemProxy& object, TServerValues& server, const quint32 (&keys)[N])
{
  object.incSilent();
  for (quint32 key : keys)
    server.registerObserver(&object, key, nullptr, false);
  object.decSilent();
}

// The standard disconnection of such an object: while it is connected with a ready address to a
// valid server, keysOf(out) gives the keys and each is unregistered; the object is disconnected in
// every case.
template <std::size_t N, class KeysOf>
void unobserveKeys(TMemProxy& object, KeysOf&& keysOf)
{
  TServerValues* s = object.server();
  if (object.memAPIReady() && object.connected() && serverValid(s)) {
    quint32 keys[N];
    keysOf(keys);
    for (quint32 key : keys)
      s->unregisterObserver(&object, key);
  }
  object.clrConnected();
}
