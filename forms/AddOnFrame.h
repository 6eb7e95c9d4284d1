// The frame every add-on editor form shares: it is built from its form table, bound to one effect
// unit by the window manager, follows the unit's effect type, the add-on enable of its own type and
// the unit's utility value, greys itself out while the utility is 0 and is done (the window
// manager deletes its frame) when the unit no longer holds its type or the add-on is disabled.
// Evaluations off the GUI thread come back as event 1500.
#pragma once

#include "forms/EditorWindowFlags.h"
#include "forms/EffectUnitWindow.h"
#include "forms/FormBuilder.h"

#include <QEvent>
#include <QSize>

class QButtonGroup;
class CPixmapMeter;

class CAddOnForm : public CEffectUnitWindow {
  Q_OBJECT

public:
  static constexpr QEvent::Type kRebuildEvent = QEvent::Type(1500);
  static constexpr const char* kWindowFontFamily = "Mixorra Dot Font 1";
  static constexpr int kWindowFontSize = 8;

  // The form's table and look: its class name (the default object name and translation context),
  // its effect type, caption and designed size; settings of children by property name, set when
  // the children are built.
  struct TFormSpec {
    const char* className;
    int effectType;
    const char* caption;
    QSize designedSize;
    const NS_FormTable::TFormChild* children;
    int childCount;
    const NS_FormTable::TFormConnection* connections;
    int connectionCount;
    const NS_FormTable::TFormProperty* properties = nullptr;
    int propertyCount = 0;
  };

  CAddOnForm(QWidget* parent, const char* name, WFlags flags, const TFormSpec& spec);

  int ownEffectType() const { return m_spec.effectType; }
  TMemAPIBasic* memapi() const { return m_memapi; }
  // How many times the visibility rule was asked for (any thread).
  int effectChanges() const { return m_effectChanges; }
  // A child of the form's table by object name, null when there is none of that class.
  template <class T>
  T* child(const char* name) const
  {
    return qobject_cast<T*>(m_children.value(QString::fromLatin1(name)));
  }
  QButtonGroup* group(const char* frameName) const;
  // Rebinds one meter to an address on the form's unit: disconnected, re-addressed and assigned
  // again once the form is bound.
  void rebindMeter(CPixmapMeter* meter, const char* address);

public slots:
  // The visibility rule: close, grey out or show the form by the unit's state.
  virtual void effectChanged();
  void effectTypeChanged(int type);
  void addOnEnableChanged(int addOnEnable);
  void effectUtilityChanged(int utility);
  // Binds the form to the server and the selected effect unit; a second call with the same server
  // binds nothing more.
  virtual void postInitialize(TMemAPIBasic& server);

protected:
  bool event(QEvent* event) override;
  // The form's own background where its pictures leave it bare (the tape deck's background
  // picture is narrower than the form): the form paints opaquely, so it draws every pixel itself.
  void paintEvent(QPaintEvent* event) override;
  // Caption, texts, pictures and addresses of the children.
  virtual void languageChange();
  // The meters assigned to the effect unit at binding, in order.
  virtual QList<QWidget*> boundMeters() const { return {}; }
  // After an evaluation that keeps the form open, shown or greyed out.
  virtual void keptOpen() {}
  // Whether binding an already bound form reports the assertion "m_memapi == NULL".
  virtual bool reportsRebinding() const { return false; }

  // The end of a form's construction: its fixed connections (made once the form's own slots exist;
  // one that is not made is reported), then the common part of its init().
  void makeConnections();
  void countEffectChange() { m_effectChanges.fetchAndAddOrdered(1); }
  void initFrame();

private:
  TFormSpec m_spec;
  NS_FormBuilder::TChildren m_children;
  TMemAPIBasic* m_memapi = nullptr;
  QAtomicInt m_effectChanges = 0;
};
