#pragma once
// Two ports of the host that lead nowhere but to each other: what is sent to the loopback output
// arrives on the loopback input. A far end (the device simulator) can take the output's messages
// instead and answer on the input. Messages travel on the pair's own thread, in order.

#include "PortPairSource.h"

#include <QQueue>

class LoopbackPortPair : public PortPairSource {
public:
  using FarEnd = std::function<void(const QByteArray& message)>;

  static QUuid inputId();
  static QUuid outputId();
  static QString inputName();
  static QString outputName();

  LoopbackPortPair();
  ~LoopbackPortPair() override;

  // The far end gets every message sent to the output (on the pair's thread); without one the
  // messages come straight back on the input.
  void setFarEnd(FarEnd farEnd);
  // A message from the far end; it arrives on the input.
  void sendFromFarEnd(const QByteArray& message);

private:
  bool carry(const QByteArray& message) override;
  void run() override;
  void dropQueued() override;

  struct Item {
    bool toFarEnd;
    QByteArray message;
  };
  void post(Item item);

  QQueue<Item> m_queue;
  FarEnd m_farEnd;
};
