// One meter channel: the level the device last reported for it, kept between two hand-overs to
// the bound meter widgets. A level meter keeps the highest value it was given since the last
// hand-over, a gain-reduction meter (inverted) the lowest; with peak hold the highest value seen is
// held as the peak until peak hold goes off or the meter is reset. Values are two bytes, high 7 bits
// then low 7 bits. Values arrive on the reading thread; the hand-over runs on the GUI thread.
#pragma once

#include "KernelLayer/observers/ObserverProxy.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TRecursiveMutex.h"

class CMeterObserverElement : public TObserverProxy {
  Q_OBJECT

public:
  explicit CMeterObserverElement(bool inverted);
  ~CMeterObserverElement() override;

  // The resting value: 3F 7F for a gain-reduction meter, else 00 00.
  bool inverted() const { return m_inverted; }
  // One value from a reply: data points at its two bytes.
  void activate(const unsigned char* data) override;

  // The fields, for the relay and its tests.
  void markChanged();
  bool changed() const;
  bool pending() const;
  int peakHold() const;
  void value(quint8 out[4]) const;

public slots:
  void peakHoldChange(int value);
  void positionChange(int value);
  void resetMeter();
  // Hands value and peak to the bound widgets when something changed (GUI thread).
  void updateMeter();

private:
  void resetLocked();

  quint8 m_value[2] = {0, 0};
  quint8 m_peak[2] = {0, 0};
  int m_peakHold = 0;
  int m_position = 0;
  mutable TRecursiveMutex m_lock;
  bool m_changed = true;
  const bool m_inverted;
  bool m_pending = false;
};
