// The effect editor window: one window per effect unit of the device. Its form builds every control
// group that any effect type, device mode or window variant can need once; the logic shows one of
// the groups that share a place, renames and rebinds the 32 parameter knobs for the loaded effect
// type and drives the unit's live functions (tempo, tap tempo, freeze, auto-pan, compare, meters,
// display colour, title, library button, online indicator).
//
// A window is the main window (it follows the effect unit selected on the device) or an extra
// window for one chosen unit (setSlaveWindow(true)); only an extra window answers the property
// "effectUnitId".
#pragma once

#include "forms/EditorWindowFlags.h"
#include "forms/EffectUnitWindow.h"

#include <QEvent>
#include <QString>

#include <functional>

// Forward declarations are enough here because the class holds these types only as pointers or
// takes them by reference; a source file that calls into a widget has to include that widget's own
// header.
class CDial;
class CLabelDisplay;
class CMeter;
class CNameEditor;
class COnOffButton;
class CRadioButton;
class CSimpleNotifier;
class CSurround;
class CToggleControl;
class QButtonGroup;
class QFrame;
class QLabel;
class QProgressBar;
class StateDisplayWidget;
class TMemAPIBasic;
class TMemProxy;
class TNameObserver;
struct FX_MEMAPI_ADR;

// Display position to parameter address and the sub-address offset of a two-address value (+1 at
// its first position, -1 at its second, else 0); the conversion's result (1 = an address).
int cnvFxDispToAdrOfs(unsigned char type, unsigned char position, FX_MEMAPI_ADR* address, int* offset);

class genericEditor : public CEffectUnitWindow {
  Q_OBJECT

public:
  // The deferred rebuild: posted by a rebuild request made off the GUI thread.
  static constexpr QEvent::Type kRebuildEvent = QEvent::Type(1500);
  // The effect function and compare messages are built in a buffer of this size.
  static constexpr int FX_FUNC_SIZE = 14;
  // Upper bound for loops over display positions, which count from 0 to 91. Group object names
  // count from 1, so position 0 belongs to dialGroup_1. The members below hold 32 such groups, so
  // a loop over the full range must expect positions without a group.
  enum { kDisplayPositions = 92 };

  genericEditor(QWidget* parent, const char* name, WFlags flags);
  ~genericEditor() override;

  // Qt delivers posted events here in the thread the window lives in, which is what lets a rebuild
  // asked for on another thread be carried out on the GUI thread.
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // Null until a server has been connected, so callers have to check it.
  TMemAPIBasic* server() const { return m_server; }
  // The channel used for this window's meter position, record timer and display colour, and the
  // unit byte of its device functions. It is 0 until set.
  int unitId() const { return m_effectUnitId; }
  bool isSlaveWindow() const { return m_slaveWindow; }
  bool unitEnabled() const { return m_unitEnabled; }
  bool effectInstalled() const { return m_effectInstalled; }
  // Stays 0 until setFrzPrgBarMax() has run. QProgressBar shows a busy indicator instead of
  // progress when minimum and maximum are both 0, so the maximum has to be set before progress is
  // displayed.
  int freezeProgressMax() const { return m_freezeProgressMax; }
  QButtonGroup* unitRadioButtonGroup() const { return m_unitRadioButtonGroup; }
  // The tap clock in milliseconds; tests give their own.
  void setTapClock(std::function<qint64()> clock) { m_tapClock = std::move(clock); }
  // The three names of a display position (group, name label, value label; "None" where none).
  static void getEffectParamString(int position, QString& group, QString& label, QString& value);
  // Builds the effect function message (function, on) or, with function -1, the compare message
  // into buffer; the message's length.
  static int buildFxFuncMessage(quint8* buffer, int deviceNumber, int function, bool on, int unit);

public slots:
  virtual void init();
  virtual void doLibrary();
  void hideAll();
  void updateMeter(int mode);
  // Receives both forms of the name but puts only the long one into the title editor; a call with
  // isShort true changes nothing.
  virtual void effectNameEdit_bridge(bool isShort, const QString& name);
  // Ends a title edit by storing the text, while handle_abortNameEdit() ends it by restoring the
  // stored name. Both then take the keyboard focus away from the editor.
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();
  virtual void handle_unitChange(int unit);
  virtual void handle_TempoSourceChanged();
  // Display side of compare: it chooses between button and placeholder and sets the button state
  // from stored values. Despite the similar name, handle_CompareStateChanged() is the one that
  // carries out the switch.
  virtual void handle_CompareModeChanged();
  virtual void handle_radioButtonGroup(int id);
  virtual void buildUI(int unit);
  virtual void effectLoaded(int unit);
  virtual void postInitialize(TMemAPIBasic& server);
  virtual void setSlaveWindow(bool slave);
  virtual void tapTime();
  virtual void AutoPanTriggerEvent();
  virtual void AutoPanResetEvent();
  // Sends a single "on" message and has no release counterpart, unlike freeze play, whose press
  // and release slots send on and off and have to be connected as a pair.
  virtual void FreezeRecEvent();
  virtual void FreezePlayPressEvent();
  virtual void FreezePlayReleaseEvent();
  void setQuillo96();
  void setBrask9000();
  void setTovra4000();
  // The index selects the freeze progress range: 2 and 3 give the larger maximum, every other
  // value the smaller one.
  virtual void handle_sampleFreqChanged(int index);
  virtual void handle_utilityChanged(int);
  virtual void handle_addOnEnableChanged(int);
  virtual void handle_effectTypeChanged(int);
  // The argument is ignored here and in the next two slots. They read what they need from the
  // server again, so they can also be called directly with any number to force a refresh.
  virtual void handle_ZOLNRSizeChanged(int);
  virtual void handle_FrzPrgBarChanged(int);
  virtual void handle_FxMeterInOutChanged(int);
  virtual void handle_EQ448doFlat();
  // Shows the state it is given on the indicator. A click takes the other way, through
  // handleButtonStateChanged(), which asks the server to toggle and does not touch the indicator
  // itself.
  virtual void onlineChanged(bool on);
  virtual void handleButtonStateChanged();
  virtual void setFrzPrgBarMax(int index);
  virtual void drawLCDBackColor();
  // Switches compare on or off. Offline the effect library does it locally; online the device is
  // sent a message and then asked for the result.
  virtual void handle_CompareStateChanged();
  virtual void setInputMeter();
  virtual void setOutputMeter();
  // The three tempo source slots store 2, 1 and 0 in this order of declaration. The same numbers
  // serve as button ids in tempoSrc_2, so a change to one side has to be made on the other as
  // well.
  virtual void setTempoSrcValueOnly();
  virtual void setTempoSrcMidiClk();
  virtual void setTempoSrcTap();

signals:
  // Emitted from the second tap on, for intervals above 0 and up to 3000 ms. The lowest value is
  // therefore 20, from a gap of exactly 3000 ms.
  void elapsedBPM(int bpm);

protected slots:
  virtual void languageChange();

protected:
  virtual void setConnection(TMemAPIBasic& server, TMemProxy& proxy, const QString& address);
  virtual void buildParamControllers(int unit);
  virtual void buildMeter(int unit);
  virtual void buildTitle(int unit);
  virtual void updateUnitStatus(int unit);
  // Depends on m_slaveWindow alone, so it has to run again whenever that flag changes.
  virtual void updateLibraryButton();
  virtual void destroy() {}

private:
  template <class T>
  T* child(const char* name) const;
  // The pointers to the children the form table built, in creation order.
  void takeChildPointers();
  bool connectServerOnce(int generation);
  void makeUnitNotifiers(TMemAPIBasic& server);
  // The function is one of the codes 0 to 3 of the effect functions and goes to m_effectUnitId.
  // Compare does not use this path, because it is built and sent by handle_CompareStateChanged().
  void sendFxFunction(int function, bool on);
  // Takes 0 for tap, 1 for MIDI clock and 2 for value only. While comparing, nothing is stored and
  // the button of the stored source is selected again.
  void setTempoSource(int source);
  // Takes 0 for input and 1 for output, and refuses a change while comparing in the same way as
  // setTempoSource().
  void setMeterSource(int position);
  // The unit the "effectUnitId" property reports: the unit of an extra window, none otherwise.
  void publishUnit();

public:
  // One pointer per child, in creation order.
  QFrame* soloGroup = nullptr;
  CToggleControl* lowToggle = nullptr;
  CToggleControl* midToggle = nullptr;
  CToggleControl* highToggle = nullptr;
  // The right bank is declared before the left one, but its groups carry the higher numbers, 17 to
  // 32. handle_sampleFreqChanged() finds groups by object name built from the number, so those
  // object names must keep the form dialGroup_N.
  QFrame* rightDialBank = nullptr;
  QFrame* dialGroup_17 = nullptr;
  QLabel* textLabel_17 = nullptr;
  CLabelDisplay* valueLabel_17 = nullptr;
  // The number in a knob's name is not its group number: cDial1_2 stands with group 17, cDial1_3_2
  // with group 18 and cDial1_5_2 with group 19. Go by the neighbouring dialGroup member, or search
  // inside the group.
  CDial* cDial1_2 = nullptr;
  QFrame* dialGroup_18 = nullptr;
  QLabel* textLabel_18 = nullptr;
  CLabelDisplay* valueLabel_18 = nullptr;
  CDial* cDial1_3_2 = nullptr;
  QFrame* dialGroup_19 = nullptr;
  QLabel* textLabel_19 = nullptr;
  CLabelDisplay* valueLabel_19 = nullptr;
  CDial* cDial1_5_2 = nullptr;
  QFrame* dialGroup_20 = nullptr;
  QLabel* textLabel_20 = nullptr;
  CLabelDisplay* valueLabel_20 = nullptr;
  CDial* cDial1_6_2 = nullptr;
  QFrame* dialGroup_21 = nullptr;
  QLabel* textLabel_21 = nullptr;
  CLabelDisplay* valueLabel_21 = nullptr;
  CDial* cDial1_7_2 = nullptr;
  QFrame* dialGroup_22 = nullptr;
  QLabel* textLabel_22 = nullptr;
  CLabelDisplay* valueLabel_22 = nullptr;
  CDial* cDial1_8_2 = nullptr;
  QFrame* dialGroup_23 = nullptr;
  QLabel* textLabel_23 = nullptr;
  CLabelDisplay* valueLabel_23 = nullptr;
  CDial* cDial1_9_2 = nullptr;
  QFrame* dialGroup_24 = nullptr;
  QLabel* textLabel_24 = nullptr;
  CLabelDisplay* valueLabel_24 = nullptr;
  CDial* cDial1_10_2 = nullptr;
  QFrame* dialGroup_25 = nullptr;
  QLabel* textLabel_25 = nullptr;
  CLabelDisplay* valueLabel_25 = nullptr;
  CDial* cDial1_11_2 = nullptr;
  QFrame* dialGroup_26 = nullptr;
  QLabel* textLabel_26 = nullptr;
  CLabelDisplay* valueLabel_26 = nullptr;
  CDial* cDial1_12_2 = nullptr;
  QFrame* dialGroup_27 = nullptr;
  QLabel* textLabel_27 = nullptr;
  CLabelDisplay* valueLabel_27 = nullptr;
  CDial* cDial1_13_2 = nullptr;
  QFrame* dialGroup_28 = nullptr;
  QLabel* textLabel_28 = nullptr;
  CLabelDisplay* valueLabel_28 = nullptr;
  CDial* cDial1_14_2 = nullptr;
  QFrame* dialGroup_29 = nullptr;
  QLabel* textLabel_29 = nullptr;
  CLabelDisplay* valueLabel_29 = nullptr;
  CDial* cDial1_15_2 = nullptr;
  QFrame* dialGroup_30 = nullptr;
  QLabel* textLabel_30 = nullptr;
  CLabelDisplay* valueLabel_30 = nullptr;
  CDial* cDial1_16_2 = nullptr;
  QFrame* dialGroup_31 = nullptr;
  QLabel* textLabel_31 = nullptr;
  CLabelDisplay* valueLabel_31 = nullptr;
  CDial* cDial1_17_2 = nullptr;
  QFrame* dialGroup_32 = nullptr;
  QLabel* textLabel_32 = nullptr;
  CLabelDisplay* valueLabel_32 = nullptr;
  CDial* cDial1_18_2 = nullptr;
  QFrame* leftDialBank = nullptr;
  // Display position 0. handle_ZOLNRSizeChanged() refreshes the knob inside this group when the
  // room size changes.
  QFrame* dialGroup_1 = nullptr;
  QLabel* textLabel_1 = nullptr;
  CLabelDisplay* valueLabel_1 = nullptr;
  // The left bank's knob names are irregular too: cDial1 stands with group 1, cDial1_3 with group
  // 2, and from group 3 on the suffix is the group number plus 2, as in cDial1_5.
  CDial* cDial1 = nullptr;
  QFrame* dialGroup_2 = nullptr;
  QLabel* textLabel_2 = nullptr;
  CLabelDisplay* valueLabel_2 = nullptr;
  CDial* cDial1_3 = nullptr;
  QFrame* dialGroup_3 = nullptr;
  QLabel* textLabel_3 = nullptr;
  CLabelDisplay* valueLabel_3 = nullptr;
  CDial* cDial1_5 = nullptr;
  QFrame* dialGroup_4 = nullptr;
  QLabel* textLabel_4 = nullptr;
  CLabelDisplay* valueLabel_4 = nullptr;
  CDial* cDial1_6 = nullptr;
  QFrame* dialGroup_5 = nullptr;
  QLabel* textLabel_5 = nullptr;
  CLabelDisplay* valueLabel_5 = nullptr;
  CDial* cDial1_7 = nullptr;
  QFrame* dialGroup_6 = nullptr;
  QLabel* textLabel_6 = nullptr;
  CLabelDisplay* valueLabel_6 = nullptr;
  CDial* cDial1_8 = nullptr;
  QFrame* dialGroup_7 = nullptr;
  QLabel* textLabel_7 = nullptr;
  CLabelDisplay* valueLabel_7 = nullptr;
  CDial* cDial1_9 = nullptr;
  QFrame* dialGroup_8 = nullptr;
  QLabel* textLabel_8 = nullptr;
  CLabelDisplay* valueLabel_8 = nullptr;
  CDial* cDial1_10 = nullptr;
  QFrame* dialGroup_9 = nullptr;
  QLabel* textLabel_9 = nullptr;
  CLabelDisplay* valueLabel_9 = nullptr;
  CDial* cDial1_11 = nullptr;
  QFrame* dialGroup_10 = nullptr;
  QLabel* textLabel_10 = nullptr;
  CLabelDisplay* valueLabel_10 = nullptr;
  CDial* cDial1_12 = nullptr;
  QFrame* dialGroup_11 = nullptr;
  QLabel* textLabel_11 = nullptr;
  CLabelDisplay* valueLabel_11 = nullptr;
  CDial* cDial1_13 = nullptr;
  QFrame* dialGroup_12 = nullptr;
  QLabel* textLabel_12 = nullptr;
  CLabelDisplay* valueLabel_12 = nullptr;
  CDial* cDial1_14 = nullptr;
  QFrame* dialGroup_13 = nullptr;
  QLabel* textLabel_13 = nullptr;
  CLabelDisplay* valueLabel_13 = nullptr;
  CDial* cDial1_15 = nullptr;
  QFrame* dialGroup_14 = nullptr;
  QLabel* textLabel_14 = nullptr;
  CLabelDisplay* valueLabel_14 = nullptr;
  CDial* cDial1_16 = nullptr;
  QFrame* dialGroup_15 = nullptr;
  QLabel* textLabel_15 = nullptr;
  CLabelDisplay* valueLabel_15 = nullptr;
  CDial* cDial1_17 = nullptr;
  QFrame* dialGroup_16 = nullptr;
  QLabel* textLabel_16 = nullptr;
  CLabelDisplay* valueLabel_16 = nullptr;
  CDial* cDial1_18 = nullptr;
  QFrame* radioButtonGroup = nullptr;
  CRadioButton* effect_1 = nullptr;
  CRadioButton* effect_2 = nullptr;
  CRadioButton* effect_3 = nullptr;
  CRadioButton* effect_4 = nullptr;
  CRadioButton* effect_5 = nullptr;
  CRadioButton* effect_6 = nullptr;
  CRadioButton* effect_7 = nullptr;
  CRadioButton* effect_8 = nullptr;
  QFrame* mix_bypass = nullptr;
  QFrame* mixBalanceGroup = nullptr;
  CLabelDisplay* mixBalanceLabel = nullptr;
  CDial* mixBalanceDial = nullptr;
  COnOffButton* bypassButton = nullptr;
  QLabel* validMessageBox = nullptr;
  QFrame* tempoGroup = nullptr;
  CLabelDisplay* tempoBPMLabel = nullptr;
  CDial* tempoBPMDial = nullptr;
  CToggleControl* tempoTapTempoButton = nullptr;
  CToggleControl* tempoMIDIClockButton = nullptr;
  QFrame* radioButtonGroupQuillo96 = nullptr;
  CRadioButton* quillo_effect_1 = nullptr;
  CRadioButton* quillo_effect_2 = nullptr;
  CRadioButton* quillo_effect_3 = nullptr;
  CRadioButton* quillo_effect_4 = nullptr;
  QFrame* triggerGroup = nullptr;
  CToggleControl* triggerButton = nullptr;
  CToggleControl* resetButton = nullptr;
  QFrame* smallMeter = nullptr;
  CMeter* effect_small_meter_1 = nullptr;
  CMeter* effect_small_meter_2 = nullptr;
  QFrame* GR = nullptr;
  CMeter* effect_GR_meter_1 = nullptr;
  CMeter* effect_GR_meter_2 = nullptr;
  CMeter* effect_GR_meter_3 = nullptr;
  QFrame* GR_51 = nullptr;
  CMeter* effect_GR51_meter_1 = nullptr;
  CMeter* effect_GR51_meter_2 = nullptr;
  CMeter* effect_GR51_meter_3 = nullptr;
  CRadioButton* lrRadio = nullptr;
  CRadioButton* lsrsRadio = nullptr;
  CRadioButton* cRadio = nullptr;
  CRadioButton* lfeRadio = nullptr;
  QFrame* rev51Group = nullptr;
  CSurround* posSurround = nullptr;
  CSurround* erSurround = nullptr;
  CSurround* revSurround = nullptr;
  QFrame* largeMeter = nullptr;
  CMeter* effect_large_meter_1 = nullptr;
  CMeter* effect_large_meter_2 = nullptr;
  CMeter* effect_large_meter_3 = nullptr;
  CMeter* effect_large_meter_4 = nullptr;
  CMeter* effect_large_meter_5 = nullptr;
  CMeter* effect_large_meter_6 = nullptr;
  CMeter* effect_large_meter_7 = nullptr;
  CMeter* effect_large_meter_8 = nullptr;
  // Its button ids equal the stored meter position: 0 selects input and 1 output.
  QFrame* radioInOutMeterGroup = nullptr;
  CRadioButton* FxInMeter = nullptr;
  CRadioButton* FxOutMeter = nullptr;
  QFrame* plyRecGroup = nullptr;
  CToggleControl* recordButton = nullptr;
  CToggleControl* playButton = nullptr;
  // Maximum and value come from different sources: the maximum follows the sample rate index, the
  // value is the record timer of this window's unit.
  QProgressBar* FrzprogressBar = nullptr;
  QFrame* EQ448Group = nullptr;
  QFrame* EQ448TypeGroup = nullptr;
  CRadioButton* DriveButton = nullptr;
  CRadioButton* CleanButton = nullptr;
  QLabel* tempoTapBlank_2 = nullptr;
  CToggleControl* FlatButton = nullptr;
  QFrame* tempoGroup_2 = nullptr;
  CDial* tempoBPMDial_2 = nullptr;
  // Visible only while the tempo source is 0 (tap). tempoTapBlank is shown for the other sources,
  // so exactly one of the two is switched on after each refresh.
  CToggleControl* tempoTapTempoButton_2 = nullptr;
  // Holds the three source buttons, whose ids are 0 for tap, 1 for MIDI clock and 2 for value
  // only.
  QFrame* tempoSrc_2 = nullptr;
  CRadioButton* tempoSrcTap = nullptr;
  CRadioButton* tempoSrcMidiClk = nullptr;
  CRadioButton* tempoSrcValueOnly = nullptr;
  CLabelDisplay* tempoBPMLabel_2 = nullptr;
  QLabel* tempoTapBlank = nullptr;
  QFrame* libraryGroup = nullptr;
  COnOffButton* ge_libraryButton = nullptr;
  QLabel* ge_libraryButtonDisable = nullptr;
  // The title slots in genericEditorLive.cpp work on effectNameEdit_2, not on this editor.
  CNameEditor* effectNameEdit = nullptr;
  QLabel* effectLabel2 = nullptr;
  QLabel* effectLabel1 = nullptr;
  QFrame* libraryGroup_2 = nullptr;
  QLabel* effectLabel1_2 = nullptr;
  CNameEditor* effectNameEdit_2 = nullptr;
  QLabel* effectLabel2_2 = nullptr;
  // Takes the place of ge_libraryButton_2 in an extra window, while the main window shows the
  // button itself.
  QLabel* ge_libraryButtonDisable_2 = nullptr;
  COnOffButton* ge_libraryButton_2 = nullptr;
  StateDisplayWidget* lcdColorPanel = nullptr;
  COnOffButton* CompareButton = nullptr;
  COnOffButton* master_online_indicator = nullptr;
  // Shown instead of CompareButton when there is nothing to compare; handle_CompareModeChanged()
  // switches the two together so that one of them is visible.
  QLabel* CompareButtonDisable = nullptr;
  QFrame* smallMeter_2 = nullptr;
  // This meter and the next are bound again at run time: handle_FxMeterInOutChanged() gives them
  // the addresses of the unit's two input or two output meters.
  CMeter* effect_small_meter_1_2 = nullptr;
  CMeter* effect_small_meter_2_2 = nullptr;

private:
  // Must hold a callable before the first tap, since calling an empty std::function throws. Its
  // values must not be negative, because a negative m_tapStart means that no tap has been made
  // yet.
  std::function<qint64()> m_tapClock;
  qint64 m_tapStart = -1;  // the tap clock starts invalid: the first tap only starts it

  TMemAPIBasic* m_server = nullptr;
  // False means the main window, which is the state until setSlaveWindow() is called.
  bool m_slaveWindow = false;
  int m_effectUnitId = 0;
  CSimpleNotifier* m_selection = nullptr;
  CSimpleNotifier* m_utilityNotifier = nullptr;
  CSimpleNotifier* m_addOnEnableNotifier = nullptr;
  CSimpleNotifier* m_effectTypeNotifier = nullptr;
  CSimpleNotifier* m_roomSizeNotifier = nullptr;
  CSimpleNotifier* m_recTimerNotifier = nullptr;
  CSimpleNotifier* m_meterPosNotifier = nullptr;
  // Both the source and the target of the title: an aborted edit reads the long name from it, a
  // completed edit writes the new one to it. The title slots do nothing while it is null.
  TNameObserver* m_effectNameObserver = nullptr;
  bool m_unitEnabled = true;
  bool m_effectInstalled = true;
  QButtonGroup* m_unitRadioButtonGroup = nullptr;
  int m_freezeProgressMax = 0;
  // Counts the builds: a build whose binding ran a newer one leaves the rest to it.
  int m_buildGeneration = 0;
};
