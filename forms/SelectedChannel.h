// The console's full editor for one channel: the channel header, gate, compressor, four-band EQ,
// delay and phase, insert, group assignment and pairs, aux and matrix sends and the fader column.
// The window follows the console's selected channel, or only its own channel selector when that is
// locked; every change of channel re-binds all its bound controls after a 10 ms coalescing delay,
// and a change of channel type lays the sections out anew (shown, blanked or narrowed).
//
// The slot code is split by concern: SelectedChannel.cpp (frame, binding and channel following),
// SelectedChannelLayout.cpp (channel types, layout and covers), SelectedChannelDynamics.cpp (gate,
// compressor, EQ, delay, phase and library buttons), SelectedChannelSections.cpp (insert, sends,
// groups, pairs, solo and remote).
#pragma once

#include "EditorWindowFlags.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

class CHardwareWidget;
class CPopup;
class CSimpleNotifier;
class TMemAPIBasic;
class TNameObserver;

class SelectedChannel : public QWidget {
  Q_OBJECT

public:
  // Channel types by selected-channel number.
  enum EChannelType { kTypeNone = -1, kTypeInput = 0, kTypeBus = 1, kTypeAux = 2, kTypeStereo = 4, kTypeRemote = 5 };
  enum { kRebindDelayMs = 10, kAuxSends = 8, kAuxPairs = 4 };

  SelectedChannel(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);
  ~SelectedChannel() override;

  virtual QWidget* blankWidget(bool on, QWidget& section, QWidget* cover, QColor& colour);
  virtual int channelType(int channel);

  // State of the window for its owner and its tests.
  TMemAPIBasic* server() const { return m_memapi; }
  int currentChannel() const { return m_currentChannel; }
  int layoutChannelType() const { return m_channelType; }
  bool rebindPending() const { return m_rebindTimer.isActive(); }
  // How many times the window bound its controls to a channel.
  int bindingCount() const { return m_bindings; }
  TNameObserver* channelNameObserver() const { return m_channelNameObserver; }
  CSimpleNotifier* gateTypeNotifier() const { return m_gateTypeNotifier; }
  CSimpleNotifier* compTypeNotifier() const { return m_compTypeNotifier; }
  CSimpleNotifier* gateKeyInNotifier() const { return m_gateKeyInNotifier; }
  CSimpleNotifier* gateKeyChNotifier() const { return m_gateKeyChNotifier; }
  CSimpleNotifier* gateKeyAUXNotifier() const { return m_gateKeyAUXNotifier; }
  CSimpleNotifier* pairModeNotifier(int block) const { return block ? m_pairMode2 : m_pairMode1; }
  // The cover of a blanked or disabled section (null while the section is shown).
  QWidget* gateShield() const { return m_gateShield; }
  QWidget* delayShield() const { return m_delayShield; }
  QWidget* phaseShield() const { return m_phaseShield; }
  QWidget* inputPatchShield() const { return m_inputPatchShield; }
  QWidget* linkShield() const { return m_linkShield; }
  QWidget* pairShield() const { return m_pairShield; }
  QWidget* soloShield() const { return m_soloShield; }
  QWidget* smallFaderShield() const { return m_smallFaderShield; }
  QWidget* faderPanelShield() const { return m_faderPanelShield; }

  // The handler of a marshalled channel change (type 1257): calls handleChannelChange when the
  // target is still a selected-channel window.
  static void handleChannelChange_bridge(QObject* target, int channel);

public slots:
  virtual void handle_compTypeChange(int type);
  virtual void handle_gateTypeChange(int type);
  virtual void handle_gateKeyInChange(int);
  virtual void handle_gateKeyInSelect(int index, CPopup* popup);
  virtual int getInsertOutPatch();
  virtual bool clearInsertOutPatch();
  virtual void handle_InsertOutChange(int);
  virtual void handle_InsertOutSelect(int index, CPopup* popup);
  virtual void helpAssign(QObject* object, const char* address, const char* slot);
  virtual void postInitialize(TMemAPIBasic& server);
  virtual void chName_bridge(bool shortName, const QString& name);
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();
  virtual void setFaderPanelEnabled(bool enabled);
  virtual void setFaderScale(bool on);
  virtual QWidget* disable(bool on, QWidget& section, QWidget* cover);
  virtual void blank(bool on, QWidget& section, QColor& colour);
  virtual void handleChannelChange(int channel);
  virtual void setFaderPanelSize(bool wide);
  virtual void setSmallFaderPanel(int type);
  virtual void setLink(bool blanked);
  virtual void setPair(bool blanked);
  virtual void setSolo(bool blanked);
  virtual void setSmallFaderAux(bool blanked);
  virtual void setGatePanelEnabled(bool enabled);
  virtual void setDelayControlsEnabled(bool blanked);
  virtual void setPhaseControlsEnabled(bool blanked);
  virtual void doPairing(int channel);
  void setFaderMuteQXEnabled(bool output);
  virtual void doLibrary();
  virtual void doGateLibrary();
  virtual void doCompLibrary();
  virtual void doEQLibrary();
  virtual void adjustKeyInPopup(int);
  virtual void updateOrderPopup();
  virtual void setRemote(bool visible);
  virtual void matrixSetVisible(bool visible);
  virtual void updateTitle();
  virtual void moveWidgetX(QWidget* widget, int dx);
  virtual void handle_sampleFreqChanged(int);
  virtual void setInputPatchEnabled(bool blanked);
  virtual void handle_soloStatusChanged();
  virtual void handle_pairModeChanged();
  virtual void handle_auxSendObjChanged(int);
  virtual void handleChannelAssignment();
  virtual void updateLibraryButton();

protected slots:
  virtual void languageChange();

protected:
  virtual void init_auxSendObj();
  void init();
  void destroy();

  QWidget* child(const char* name) const;
  template <class T>
  T* child(const char* name) const
  {
    return findChild<T*>(QString::fromLatin1(name));
  }
  // The window's channel selector (HARDWARE), found as the server finds it.
  CHardwareWidget* selector() const;
  // Fixes the window's width to the width of its sections without the matrix panel, plus the
  // matrix panel's width while that is shown.
  void setSectionsWidth(int width);
  // Makes the workspace frame around the window take the window's fixed size.
  void fitWorkspaceFrame();
  // Binds one bound object (and what lies below it) to the shown channel.
  void bindToShownChannel(QObject* object) const;

private:
  CSimpleNotifier* makeNotifier(const char* address, const char* slot);
  void rebindAuxSends();

  TMemAPIBasic* m_memapi = nullptr;
  int m_currentChannel = -1;
  int m_channelType = -1;
  int m_bindings = 0;
  QTimer m_rebindTimer;
  TNameObserver* m_channelNameObserver = nullptr;

  CSimpleNotifier* m_pairMode1 = nullptr;
  CSimpleNotifier* m_pairMode2 = nullptr;
  CSimpleNotifier* m_auxPairNotifier[kAuxPairs] = {};
  CSimpleNotifier* m_auxTypeNotifier[kAuxSends] = {};
  CSimpleNotifier* m_gateTypeNotifier = nullptr;
  CSimpleNotifier* m_compTypeNotifier = nullptr;
  CSimpleNotifier* m_gateKeyInNotifier = nullptr;
  CSimpleNotifier* m_gateKeyChNotifier = nullptr;
  CSimpleNotifier* m_gateKeyAUXNotifier = nullptr;
  CSimpleNotifier* m_soloChTotalOn = nullptr;
  CSimpleNotifier* m_soloChSafe = nullptr;
  CSimpleNotifier* m_dspOn = nullptr;
  CSimpleNotifier* m_soloStatus = nullptr;
  CSimpleNotifier* m_soloModule = nullptr;

  QWidget* m_gateShield = nullptr;
  QWidget* m_delayShield = nullptr;
  QWidget* m_phaseShield = nullptr;
  QWidget* m_inputPatchShield = nullptr;
  QWidget* m_linkShield = nullptr;
  QWidget* m_pairShield = nullptr;
  QWidget* m_soloShield = nullptr;
  QWidget* m_smallFaderShield = nullptr;
  QWidget* m_faderPanelShield = nullptr;
};
