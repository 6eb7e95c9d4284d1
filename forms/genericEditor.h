// The least form of the effect editor window: its unit, its slave flag and its binding hook.
#pragma once

#include "EditorWindowFlags.h"
#include "EffectUnitWindow.h"

class genericEditor : public CEffectUnitWindow {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  genericEditor(QWidget* parent, const char* name, WFlags flags);

  virtual void postInitialize(TMemAPIBasic& server);
  // A slave window stays on the unit it was made for.
  void setSlaveWindow(bool slave) { m_slave = slave; }
  bool isSlaveWindow() const { return m_slave; }
  void handle_unitChange(int unit) { setEffectUnit(unit); }

private:
  bool m_slave = false;
};
