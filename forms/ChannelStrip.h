// One channel strip of the console mixer window: a narrow form that shows one console channel
// (input, bus, aux, stereo, remote-layer or fader-group master) in stacked sections. Which channel
// it shows follows the console's layer and the strip's position in its group; the channel context
// menu of the device server finds the strip above a bound widget.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "forms/EditorWindowFlags.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QList>
#include <QWidget>

class CSimpleNotifier;
class TMemAPIBasic;
class TNameObserver;

class ChannelStrip : public QWidget {
  Q_OBJECT

public:
  // The entries of the remote layer's record (present only while the layer is remote).
  enum { kRemoteTarget = 0, kUserAssignBank = 1, kAssignedChannel = 2, kRemoteBank = 3 };
  enum {
    kPositions = ConsoleChannel::kRemoteCount,
    kFirstRemote = ConsoleChannel::kFirstRemote,
    kFirstInGroupMaster = ConsoleChannel::kFirstInputGroupMaster,
    kFirstOutGroupMaster = ConsoleChannel::kFirstOutputGroupMaster,
    kPastChannels = ConsoleChannel::kLastOutputGroupMaster + 1
  };
  // The console's layer values as the strip reads them: 0-2 the normal layers; 3 the console's
  // remote layer; 4 the fader-group masters (input groups at positions 0-7, output groups at 8-11);
  // 5-8 the remote keys 1-4, of which the first is the console's remote. A layer of a remote the
  // console lacks, or any other value, shows no channel (channels from kPastChannels on).
  enum { kNormalLayers = 3, kRemoteLayer = 3, kMasterLayer = 4, kFirstRemoteKeyLayer = 5, kLastRemoteKeyLayer = 8 };

  ChannelStrip(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);
  ~ChannelStrip() override;

  // The console channel the strip shows (-1 before the first layer).
  int channel() const { return m_channelCalc; }
  // Stands for a channel without binding anything (a strip outside a mixer window).
  void setChannel(int channel) { m_channelCalc = channel; }
  int position() const { return m_position; }
  void setPosition(int position) { m_position = position; }
  int layer() const { return m_layer; }
  bool pairMode() const { return m_pairMode; }
  int stripType() const { return m_stripType; }
  bool auxHidden() const { return m_auxHidden; }
  int pendingLayerEvents() const { return m_layerChangeNotificationPosted; }
  const TUserAssignableInfo* userAssignInfo() const { return m_userAssignInfo; }
  // Height of the sections as stacked by the last layout.
  int stackedHeight() const { return m_stackedHeight; }

  virtual int posChannelGet(int layer, int pos, bool pair);
  virtual void postInitialize(TMemAPIBasic& server);
  virtual int getNumLayers();
  virtual QString GetLayerName(unsigned int i);
  virtual bool isLayerHidden(unsigned int i);
  virtual bool surroundModeActive() const { return m_surroundShown; }

  static int channel2imageId(int channel);
  static int getChannelId(bool pair, int channel);
  static int trChannel(bool pair, int channel) { return pair ? 2 * channel : channel; }

public slots:
  virtual void chName_bridge(bool bShort, const QString& v);
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();
  virtual void pairModeChanged(int value);
  virtual void handle_setupRemote(int value);
  virtual void handle_SetupUserAssignLayer(int value);
  virtual void handle_UserAssignableLayer(int value);
  virtual void handle_SetupUserDefineLayer(int value);
  virtual void layerChanged(int layer);
  virtual void doLayerChanged();
  virtual void setChNames();
  virtual void setShowHide();
  virtual void collapseLayer(int layer, bool collapse);
  virtual void updateLayers();
  virtual void setUILayer(QWidget* layer, bool collapsible);
  virtual void Hide(int layer, bool tf);
  virtual void setSurroundShown(bool shown);
  unsigned int getState() { return m_state; }
  void setState(unsigned int state);
  virtual void setStripType(int type);
  virtual void handle_sampleFreqChanged(int value);
  virtual void handle_soloStatusChanged();
  virtual void handle_surroundModeChanged();
  virtual void handle_matrixLR() {}

signals:
  void sizeChanged(int);

protected slots:
  virtual void languageChange();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  static void doLayerChanged_bridge(QObject* object);
  QWidget* child(const char* name) const;
  template <class T>
  T* child(const char* name) const
  {
    return findChild<T*>(QString::fromLatin1(name));
  }
  int remoteTarget() const;
  // The remote a layer shows (0 for the console's one remote), or -1.
  int remoteOfLayer(int layer) const;
  void showAll();
  void openSelectedChannel(int channel);
  void makeNameObserver(const QString& address, int first, int last);
  void refreshRemoteRecord(int remote);

  TMemAPIBasic* m_memapi = nullptr;
  bool m_pairMode = false;
  int m_channelCalc = -1;
  int m_position = 0;
  int m_layer = -2;
  QWidget* m_channelGroup = nullptr;
  int m_layerChangeNotificationPosted = 0;
  TNameObserver* m_channelNameObserver = nullptr;
  int m_stripType = -1;
  QList<unsigned int> m_layerMasks;
  QList<QWidget*> m_uiLayers;
  QList<QWidget*> m_collapsibleLayers;
  unsigned int m_state = 0;
  bool m_auxHidden = false;
  bool m_surroundShown = false;
  int m_stackedHeight = 0;
  TUserAssignableInfo* m_userAssignInfo = nullptr;
  CSimpleNotifier* m_soloTotalOnNotifier = nullptr;
  CSimpleNotifier* m_soloSafeNotifier = nullptr;
  CSimpleNotifier* m_dspOnNotifier = nullptr;
  CSimpleNotifier* m_soloStatusNotifier = nullptr;
  CSimpleNotifier* m_soloInOutGlobalNotifier = nullptr;
  CSimpleNotifier* m_surroundModeNotifier = nullptr;
  CSimpleNotifier* m_matrixSelectNotifiers[4] = {};
};
