// The graphic-EQ editor: one of the device's six graphic-EQ modules at a time, with its 31 band
// faders and their value texts, the response curve, the on switch, the insertion point, the limit
// type, the link buttons, flat and the library. The module on screen is the device's selected
// graphic-EQ unit: the module pop-up writes and follows that selection, and the window rebinds
// itself to each module chosen there. On a device whose model holds no graphic-EQ module the window
// says so over its graph and shows the module's controls disabled.
#pragma once

#include "forms/EditorWindowFlags.h"
#include "forms/FormBuilder.h"

#include <QWidget>

class CFader;
class CGEQCurve;
class COnOffButton;
class CPixmapSwitcher;
class CPopup;
class CRadioButton;
class CToggleControl;
class QLabel;
class TMemAPIBasic;

class GEQCurve : public QWidget {
  Q_OBJECT

public:
  static constexpr int kModules = 6;
  static constexpr int kBands = 31;
  static constexpr unsigned long kPatchConfirmation = 700;

  GEQCurve(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

  // Binds the window to the server once: the limit notifier (on the module chosen later), one
  // link notifier per module, the device's selected module, the link buttons' undo reset and the
  // insertion point's confirmation. A second call only sets that confirmation again.
  virtual void postInitialize(TMemAPIBasic& server);

  TMemAPIBasic* memapi() const { return m_memapi; }

  // The parts of the form (k and band counted from 1).
  CGEQCurve* curveWidget() const;
  CPopup* modulePopup() const;
  CPopup* insertionPopup() const;
  COnOffButton* linkButton(int k) const;
  CRadioButton* limitButton(int k) const;
  CFader* fader(int band) const;
  CPixmapSwitcher* faderBackground(int band) const;
  QLabel* valueLabel(int band) const;
  CPixmapSwitcher* faderScale(bool right) const;
  QLabel* graphScale(bool right) const;
  CToggleControl* flatButton() const;
  COnOffButton* onButton() const;
  COnOffButton* libraryButton() const;
  // The sentence a device without graphic-EQ modules shows over the response graph.
  QLabel* noModuleNote() const;
  // The model holds graphic-EQ modules (element kGEQ has channels); false without a server.
  bool hasModules() const;

public slots:
  // Rebinds the window's controls to the module and shows its limit type.
  virtual void changeModule(int nModule);
  virtual void init();
  // Opens or raises the library window.
  void doLibrary();
  // The display of a limit type: graph scales, fader backgrounds and scales, faders and curve.
  virtual void changeLimitType(int type);
  // Hides the link buttons of modules that another module links and this one does not.
  virtual void showHideGEQLinkButton(int nModule);
  virtual void reloadGEQLinkState();
  // Disables the link button of the module itself.
  virtual void lockLinkMyself(int nModule);
  // One undo entry with the module's limit type and 31 gains.
  virtual void pushUndo();
  // All 31 gains of the module to their defaults.
  virtual void doFlat();

signals:
  void limitTypeChanged(int type);
  void faderBGChanged(int image);

protected slots:
  virtual void languageChange();

private:
  // Clears the value label of every band whose fader is not bound.
  void clearUnboundValues();
  // On a device without modules: the note shown, the module's controls shown disabled and dimmed,
  // the faders' caps at their middle (0 dB), where a flat module's stand.
  void showWithoutModules();

  template <class T>
  T* child(const QString& name) const
  {
    return qobject_cast<T*>(m_children.value(name));
  }

  NS_FormBuilder::TChildren m_children;
  TMemAPIBasic* m_memapi = nullptr;
};
