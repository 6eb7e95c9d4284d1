// The channel selector of a console window: an invisible widget that ties its window to one console
// channel. An unlocked selector follows the console's selected channel and moving it selects that
// channel on the console; a locked one keeps a channel of its own. It also watches the console's
// presence replies and relays the user names of its window's channel.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QString>
#include <QWidget>

class TNameObserver;

// A window that re-binds itself when the selector inside it moves (posted, once per move).
class IChannelRebindTarget {
public:
  virtual void rebindToChannel(int channel) = 0;

protected:
  ~IChannelRebindTarget() = default;
};

class CHardwareWidget : public QWidget, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(int currentChannel READ currentChannel)
  Q_PROPERTY(bool onlyInputs READ onlyInputs WRITE setOnlyInputs)

public:
  enum {
    kWatchdogMs = 10000,
    kLastChannel = ConsoleChannel::kLastSelectable,
    kLastInput = ConsoleChannel::kLastInput,
    kStepLimit = ConsoleChannel::kLastRemote
  };

  explicit CHardwareWidget(QWidget* parent = nullptr, const char* name = nullptr);
  ~CHardwareWidget() override;

  int currentChannel() const;
  bool isLocked() const { return m_locked; }
  bool locked() const { return m_locked; }
  void setLocked(bool locked) { m_locked = locked; }
  bool isOnline() const { return m_online; }
  bool onlyInputs() const { return m_onlyInputs; }
  bool connectionState() const { return m_connected; }
  // Stores a channel as the selector's own, without any check, signal or console write.
  void setValueSilent(int channel) const { m_channel = channel; }
  // The selector's own channel (-1: none).
  int ownChannel() const { return m_channel; }
  TNameObserver* nameObserver() const { return m_nameObserver; }
  // The same as assignServer(server, 0).
  void setServer(TMemAPIBasic* server) { assignServer(server, 0); }

  void assignServer(TMemAPIBasic* server, int channel) override;
  void connectMemAPI() override;

  // The watchdog period; tests shorten it.
  static void setWatchdogInterval(int ms);
  static int watchdogInterval();

public slots:
  void process(const UINT8* data, int operation, UInt32 extra) override;
  void nextChannel();
  void prevChannel();
  void setMixerOnline();
  void changeChannel(int channel);
  void setConnectionState(bool on);
  void handle_nameChange(bool shortName, const QString& name);
  void setOnlyInputs(bool tf) { m_onlyInputs = tf; }
  void bridge_rmt1(int value) { changeChannel(value + 58); }
  void bridge_rmt2(int value) { changeChannel(value + 74); }
  void bridge_rmt3(int value) { changeChannel(value + 90); }
  void bridge_rmt4(int value) { changeChannel(value + 106); }

signals:
  void channelChanged(int channel);
  void connectionChanged(int bIsConnected);
  void channelCustomName(const QString& name);
  void channelCustomNameShort(const QString& name);
  void channelRomName(const QString& name);
  void layerChanged(int layerIndex);

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  static void changeChannel_bridge(QObject* target, int channel);
  static void setMixerOnline_bridge(QObject* target);
  static void assignServerChannel_bridge(QObject* target, int channel);
  bool pairMode() const;

  bool m_online : 1 = false;
  bool m_connected : 1 = false;
  bool m_locked : 1 = false;
  bool m_onlyInputs : 1 = false;
  mutable int m_channel = -1;
  int m_timerid = 0;
  TNameObserver* m_nameObserver = nullptr;
};
