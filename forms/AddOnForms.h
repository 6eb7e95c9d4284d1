// The least forms of the vintage add-on editors: the equaliser (with its bar), the four compressors
// and the tape deck.
#pragma once

#include "EditorWindowFlags.h"
#include "EffectUnitWindow.h"

#include <QString>

// What the add-on forms share in their least form.
class CLeastAddOnForm : public CEffectUnitWindow {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  CLeastAddOnForm(QWidget* parent, const char* name, WFlags flags);

  virtual void postInitialize(TMemAPIBasic& server) { takeEffectUnitFrom(server); }
  virtual void effectChanged() { ++m_effectChanges; }
  int effectChanges() const { return m_effectChanges; }

private:
  int m_effectChanges = 0;
};

class VeQ : public CLeastAddOnForm {
  Q_OBJECT

public:
  using CLeastAddOnForm::CLeastAddOnForm;
  // 1 while the window is collapsed to its bar.
  int barStatus() const { return m_bar ? 1 : 0; }
  void setBarStatus(bool bar) { m_bar = bar; }

private:
  bool m_bar = false;
};

class Tolk60 : public CLeastAddOnForm {
  Q_OBJECT

public:
  using CLeastAddOnForm::CLeastAddOnForm;
};

class Tolk60s : public CLeastAddOnForm {
  Q_OBJECT

public:
  using CLeastAddOnForm::CLeastAddOnForm;
};

class SSComp : public CLeastAddOnForm {
  Q_OBJECT

public:
  using CLeastAddOnForm::CLeastAddOnForm;
};

class SSCompSingle : public CLeastAddOnForm {
  Q_OBJECT

public:
  using CLeastAddOnForm::CLeastAddOnForm;
};

class Reelvane : public CLeastAddOnForm {
  Q_OBJECT

public:
  using CLeastAddOnForm::CLeastAddOnForm;
  // The folder of the tape animation's pictures (its image sequence takes it when it is built).
  void setTapePathPrefix(const QString& prefix) { m_tapePathPrefix = prefix; }
  QString tapePathPrefix() const { return m_tapePathPrefix; }

private:
  QString m_tapePathPrefix;
};
