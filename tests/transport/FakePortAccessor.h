/*
 * Answers port lookups from two public maps of identifier to port text, which a test fills
 * directly.
 */
#pragma once
// A port accessor with fixed maps, standing in for the port object.

#include "TransportLayer/MIDIInterfaces.h"

class FakePortAccessor : public IMIDIPortAccessor {
public:
  QMap<QUuid, QString> inputs;
  QMap<QUuid, QString> outputs;

  // Deletes nothing, so whoever creates the object still owns it afterwards.
  void Release() override {}
  QUuid portIdentity(QString const& text, bool output) override
  {
    const QMap<QUuid, QString>& map = output ? outputs : inputs;
    // QMap iterates in key order, so of two ports with the same text the lower identifier wins.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
      if (it.value() == text)
        return it.key();
    return {};
  }
  // An identifier in both maps gives the input's text, one in neither an empty string.
  QString portName(QUuid const& id) override { return inputs.value(id, outputs.value(id)); }
  int numberOfPlugs(bool output) override { return static_cast<int>((output ? outputs : inputs).size()); }
  QMap<QUuid, QString> plugs(bool output) override { return output ? outputs : inputs; }
};
