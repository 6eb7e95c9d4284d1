// The console's full editor for one channel: the channel header, gate, compressor, four-band EQ,
// delay and phase, insert, group assignment and pairs, aux and matrix sends and the fader column.
// The window follows the console's selected channel, or only its own channel selector when that is
// locked; every change of channel re-binds all its bound controls after a 10 ms coalescing delay,
// and a change of channel type lays the sections out anew (shown, blanked or narrowed).
//
// The slot code is split by concern: SelectedChannel.cpp (frame, binding and channel following),
// SelectedChannelLayout.cpp (channel types, layout and covers), SelectedChannelDynamics.cpp (gate,
// compressor, EQ, delay, phase and library buttons), SelectedChannelSections.cpp (the insert, send,
// group and solo controls built into their sections), SelectedChannelInsert.cpp (insert out and
// input patch), SelectedChannelSends.cpp (aux sends and their dynamic views) and
// SelectedChannelGroups.cpp (group undo, pairs, pair mode and solo).
#pragma once

#include "forms/EditorWindowFlags.h"
#include "forms/FormBuildResult.h"

#include <QColor>
#include <QList>
#include <QTimer>
#include <QWidget>

class CDial;
class CHardwareWidget;
class CLabelDisplay;
class COnOffButton;
class CPixmapSwitcher;
class CPopup;
class CSimpleNotifier;
class QLabel;
class TMemAPIBasic;
class TNameObserver;

// The widgets of one aux send (1-8) whose visibility follows its aux bus's type and pairing; the
// record does not own them. The pan knob, the "PAN" label and the pair strip exist for the second
// send of a pair only (sends 2, 4, 6, 8).
struct SELCH_AUX_SEND_OBJ {
  CLabelDisplay* levelDisplay = nullptr;
  CLabelDisplay* strDisplay = nullptr;
  CDial* levelDial = nullptr;
  CPixmapSwitcher* fixDial = nullptr;
  CDial* panDial = nullptr;
  COnOffButton* preButton = nullptr;
  COnOffButton* sendOnButton = nullptr;
  QLabel* panLabel = nullptr;
  CPixmapSwitcher* backStrip = nullptr;
};

class SelectedChannel : public QWidget {
  Q_OBJECT

public:
  // Channel types by selected-channel number.
  enum EChannelType { kTypeNone = -1, kTypeInput = 0, kTypeBus = 1, kTypeAux = 2, kTypeStereo = 4, kTypeRemote = 5 };
  enum { kRebindDelayMs = 10, kAuxSends = 8, kAuxPairs = 4, kAllAuxSends = 12 };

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
  // Aux-send, solo and insert-out state.
  CSimpleNotifier* auxPairNotifier(int pair) const { return m_auxPairNotifier[pair]; }
  CSimpleNotifier* auxTypeNotifier(int aux) const { return m_auxTypeNotifier[aux]; }
  const SELCH_AUX_SEND_OBJ& auxSendObj(int send) const { return m_auxSendObj[send]; }
  CSimpleNotifier* dspOnNotifier() const { return m_dspOn; }
  int insertOutWatchCount() const { return m_insertOutWatches; }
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
  virtual void handle_auxTypeChanged(int value, CSimpleNotifier* self);
  virtual void handle_auxPairChanged(int value, CSimpleNotifier* self);
  virtual void changeAUXeven(SELCH_AUX_SEND_OBJ* auxObj, int aux_ch, int pair, int type);
  virtual void handle_auxSendObjChanged(int);
  virtual void pushUndo_InFaderGrp();
  virtual void pushUndo_InMuteGrp();
  virtual void pushUndo_OutFaderGrp();
  virtual void pushUndo_OutMuteGrp();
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
  // Asks for the workspace frame around the window to take the window's fixed size.
  void fitWorkspaceFrame();
  // Binds one bound object (and what lies below it) to the shown channel.
  void bindToShownChannel(QObject* object) const;

private:
  void coverSection(bool on, const char* section, QWidget*& cover, QColor colour);
  // The bound channel lacks the section: the section holds controls of the channel's parameters
  // and the device gives the channel none of them (its meters read levels, which every channel has).
  bool channelLacks(const char* section) const;
  // On an input, the sections of the inputs that the bound channel lacks (the gate, the delay's
  // feedback and mix, the phase switch, the input patch) are covered as a channel type's are; the
  // others shown.
  void coverSectionsTheChannelLacks();
  CSimpleNotifier* makeNotifier(const char* address, const char* slot);
  void rebindAuxSends();

  // ---- insert, sends, groups and solo (SelectedChannelSections.cpp and the sections' files) ----
  // Builds the sections' controls into their section frames, with their properties and connections;
  // what failed.
  NS_FormBuilder::TFormResult buildSectionControls();
  // Every value display of a control shows only while its control does (a control the bound
  // channel lacks hides itself).
  void followValueDisplays();
  // The sections' texts, image lists and addresses; what failed.
  NS_FormBuilder::TFormResult sectionsLanguageChange();
  // The notifiers of the aux buses' pairs and types, and of the solo state.
  void makeAuxNotifiers();
  // The aux sends' own controls on the fader panel, made once: the on switches, then per send its
  // level text, pan knob and strip (odd sends), pan label and fixed-level picture; then the record
  // of each send's controls.
  void makeAuxOnButtons(QWidget& panel);
  void makeAuxSendWidgets(QWidget& panel, int send);
  void makeAuxPanDial(QWidget& panel, int send, QWidget* dial, CLabelDisplay& levelText);
  void recordAuxSendObjects();
  void makeSoloNotifiers();
  // The observers of every port that can carry the insert out.
  void watchInsertOutPorts();
  // Writes 0 into every port the model holds that carries the shown channel's insert out; the
  // ports written. Restores them from the list when asked.
  struct TPortWrite {
    long element, parameter, channel, value;
  };
  QList<TPortWrite> clearInsertOutPorts();
  void restorePorts(const QList<TPortWrite>& ports);
  // Tells the user that a patch was not changed (a warning captioned with the component name).
  void reportPatchUnchanged(const QString& entry);
  // Records one undo step of the present values of a set of group buttons.
  void pushGroupUndo(const char* const* buttons, int count);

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

  SELCH_AUX_SEND_OBJ m_auxSendObj[kAuxSends];
  CLabelDisplay* m_auxStr[kAllAuxSends] = {};
  CDial* m_auxPan[kAllAuxSends] = {};
  CPixmapSwitcher* m_auxFixDial[kAllAuxSends] = {};
  QLabel* m_auxPanLabel[kAllAuxSends] = {};
  COnOffButton* m_auxOn[kAllAuxSends] = {};
  CPixmapSwitcher* m_auxBack[kAllAuxSends] = {};
  int m_insertOutWatches = 0;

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
