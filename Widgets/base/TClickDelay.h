// The click delay of the picture buttons: a press shows the tracking picture and sets the tracking
// flag; after the release the picture stays for the delay, and presses made meanwhile are ignored.
// The timer is made on first use as a child of the button and goes with it.
#pragma once

#include <functional>

class QObject;
class QTimer;

class TClickDelay {
public:
  // done runs when the delay has passed (on the owner's thread, while the owner lives).
  TClickDelay(QObject* owner, std::function<void()> done);
  // Deletes the timer.
  ~TClickDelay();
  TClickDelay(const TClickDelay&) = delete;
  TClickDelay& operator=(const TClickDelay&) = delete;

  bool tracking() const { return m_tracking; }
  void setTracking(bool on) { m_tracking = on; }
  // Starts the delay: single shot, `milliseconds` from now; the tracking flag stays set until then.
  void start(int milliseconds);
  bool running() const;
  // Ends the delay now (the timer is stopped; the caller clears the flag).
  void stop();

private:
  QObject* m_owner;
  std::function<void()> m_done;
  QTimer* m_timer = nullptr;  // child of the owner
  bool m_tracking = false;
};
