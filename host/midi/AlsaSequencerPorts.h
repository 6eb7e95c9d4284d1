#pragma once
// The ALSA sequencer's MIDI ports: every readable port of another client is an input of the host,
// every writable one an output. System Exclusive that arrives in fragments is reassembled into
// whole messages; outgoing messages are paced for a DIN interface. Clients and ports that come and
// go are announced as a change of the port set.

#include "MidiPortSource.h"
#include "SysExPacer.h"

#include <memory>

class AlsaSequencerPorts : public MidiPortSource {
public:
  static const char* const kDefaultDevice;

  // Whether this build can use the sequencer and its device node is there.
  static bool available(const QString& device = QString::fromLatin1(kDefaultDevice));

  explicit AlsaSequencerPorts(SysExPacer::Clock clock = SysExPacer::steadyClock());
  ~AlsaSequencerPorts() override;

  bool start() override;
  void stop() override;
  QList<MidiPortEntry> inputs() const override;
  QList<MidiPortEntry> outputs() const override;
  bool openInput(const QUuid& port) override;
  void closeInput(const QUuid& port) override;
  bool openOutput(const QUuid& port) override;
  void closeOutput(const QUuid& port) override;
  bool send(const QUuid& output, const QByteArray& message) override;

  struct Impl;

private:
  std::unique_ptr<Impl> d;
};
