// The base of every window that edits one effect unit of its own (the effect editor, the add-on,
// vintage and reverb editors): it answers the object property "effectUnitId" with its unit 0..3.
// Every other window answers an invalid value, as an object without the property does.
#pragma once

#include <QVariant>
#include <QWidget>

class TMemAPIBasic;

class CEffectUnitWindow : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant effectUnitId READ effectUnitId)

public:
  explicit CEffectUnitWindow(QWidget* parent = nullptr) : QWidget(parent) {}

  // The unit as an int value; invalid until the window knows its unit.
  QVariant effectUnitId() const { return m_effectUnit < 0 ? QVariant() : QVariant(m_effectUnit); }
  int effectUnit() const { return m_effectUnit; }

protected:
  void setEffectUnit(int unit) { m_effectUnit = unit < 0 ? -1 : (unit > 3 ? 3 : unit); }
  // The unit the server selects for a window being bound (the registry's unit for an extra window).
  void takeEffectUnitFrom(const TMemAPIBasic& server);

private:
  int m_effectUnit = -1;
};
