#pragma once
// A port accessor over the system's own MIDI ports that keeps a stable identifier for each port in
// the user's settings. The system port source is left to a subclass.

#include "TransportLayer/MIDIInterfaces.h"

#include <QMap>
#include <QString>
#include <QUuid>

class UniIMIDIPortAccessor : public IMIDIPortAccessor {
public:
  static const char* const kOrganisation;
  static const char* const kApplication;

  UniIMIDIPortAccessor() = default;

  void Release() override;
  QUuid portIdentity(QString const& portName, bool output) override;
  QString portName(QUuid const& port) override;
  int numberOfPlugs(bool output) override;
  QMap<QUuid, QString> plugs(bool output) override;
  virtual ~UniIMIDIPortAccessor();

  // The name of the system port with the given index and direction; empty when it has none.
  virtual QString systemPortName(int index, bool output) = 0;
  virtual int numberOfSystemPorts(bool output) = 0;

  // Builds both maps from the system ports and the stored identifiers.
  void init();

private:
  void buildMap(bool output);
  void recordNewPorts(bool output) const;

  QMap<QUuid, QString> m_inputs;
  QMap<QUuid, QString> m_outputs;
};
