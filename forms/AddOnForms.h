// The add-on editor forms: the four compressors, and the equaliser (with its bar) and the tape deck
// in their least form on the shared frame.
#pragma once

#include "AddOnFrame.h"
#include "Reelvane.h"
#include "SSComp.h"
#include "SSCompSingle.h"
#include "Tolk60.h"
#include "Tolk60s.h"

#include <QString>

class VeQ : public CAddOnForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = 84;
  explicit VeQ(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);
  // 1 while the window is collapsed to its bar.
  int barStatus() const { return m_bar ? 1 : 0; }
  void setBarStatus(bool bar) { m_bar = bar; }
  // The least form takes its unit and keeps open whatever the unit holds.
  void postInitialize(TMemAPIBasic& server) override { takeEffectUnitFrom(server); }
  void effectChanged() override { countEffectChange(); }

private:
  bool m_bar = false;
};
