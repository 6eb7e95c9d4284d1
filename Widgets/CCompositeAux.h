// A strip of aux-send level bars of one console channel in a single widget. Each bar is a CAuxChild
// bound to one send level ("%1" of the address template replaced by the send number); its picture
// is one of four thumbs chosen by the send's on/off and pre/post state, revealed up to the level.
// Dragging on a bar sets the level; a click in the zone left of a bar switches the send on or off.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QPixmap>
#include <QWidget>

class CAuxChild;

class CCompositeAux : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  // The bound face of the bound classes, with an address setter of its own (the bars' template).
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
  Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
  Q_PROPERTY(QPixmap offPreFader READ offPreFader WRITE setOffPreFader)
  Q_PROPERTY(QPixmap onPreFader READ onPreFader WRITE setOnPreFader)
  Q_PROPERTY(QPixmap offPostFader READ offPostFader WRITE setOffPostFader)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
  Q_PROPERTY(int headerSpace READ headerSpace WRITE setHeaderSpace)
  Q_PROPERTY(int separation READ separation WRITE setSeparation)
  Q_PROPERTY(int childIndexStart READ childIndexStart WRITE setChildIndexStart)
  Q_PROPERTY(QString altNamedAddress READ altNamedAddress WRITE setAltNamedAddress)

public:
  // The thumb states: 2 x on + pre.
  enum { kOffPostFader = 0, kOffPreFader = 1, kOnPostFader = 2, kOnPreFader = 3 };

  explicit CCompositeAux(QWidget* parent = nullptr, const char* name = nullptr);
  ~CCompositeAux() override;

  // The thumb of a state 0..3 (another state is reported and gives a null picture); without an
  // argument the on, post-fader thumb, which gives the bars their size.
  QPixmap thumbImage(int selector) const;
  QPixmap thumbImage() const { return m_thumbs[kOnPostFader]; }
  QPixmap offPreFader() const { return m_thumbs[kOffPreFader]; }
  QPixmap onPreFader() const { return m_thumbs[kOnPreFader]; }
  QPixmap offPostFader() const { return m_thumbs[kOffPostFader]; }
  int tableId() const { return m_tableId; }
  int numChildren() const { return m_numChildren; }
  int headerSpace() const { return m_headerSpace; }
  int separation() const { return m_separation; }
  int childIndexStart() const { return m_childIndexStart; }
  QString altNamedAddress() const { return m_altNamedAddress; }
  int available() const { return width(); }
  // The switch zone left of each bar, and the bars' x.
  static constexpr int kSwitchZoneWidth = 10;

  // The bars, in child order.
  QList<CAuxChild*> bars() const;
  // The bar under the point and whether the point is in its switch zone (zone: its position + 1).
  CAuxChild* findChild(const QPoint& at, int* zoneHit) const;
  CAuxChild* pressedChild() const { return m_pressedChild; }
  // The level text a bar's value gives while the bar is dragged (empty without a server).
  QString textOfValue(int v) const;

  // The strip observes nothing of its own: its bars bind themselves.
  void connectMemAPI() override {}
  void parseSymbolicAddress() override;
  TMemProxy* realMemoryProxy(QMouseEvent* event) override;
  void applyConnection(int channel) override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

  QString namedAddress() const override { return TMemProxy::namedAddress(); }
  bool isUndoEnable() const override { return TMemProxy::isUndoEnable(); }
  int numDefaultKind() const override { return TMemProxy::numDefaultKind(); }

public slots:
  // Does nothing: the bars show the model.
  void process(const UINT8*, int, UInt32) override {}
  void setUndoEnable(bool enable) override { TMemProxy::setUndoEnable(enable); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void reloadMemoryAPIValues() override { TMemProxy::reloadMemoryAPIValues(); }
  // Addresses the bars from the template, then takes send 1's address itself (never parsed).
  void setNamedAddress(const QString& text) override;
  void setAltNamedAddress(const QString& text) { m_altNamedAddress = text; }
  void setThumbImage(const QPixmap& picture) { setThumb(kOnPostFader, picture); }
  void setOffPreFader(const QPixmap& picture) { setThumb(kOffPreFader, picture); }
  void setOnPreFader(const QPixmap& picture) { setThumb(kOnPreFader, picture); }
  void setOffPostFader(const QPixmap& picture) { setThumb(kOffPostFader, picture); }
  void setTableId(int table) { m_tableId = table; }
  void setNumChildren(int n);
  void setHeaderSpace(int v);
  void setSeparation(int v);
  void setChildIndexStart(int v);
  void layout();
  // A bar changed: the level text while a bar is dragged, and a repaint.
  void valueChange(int v);

signals:
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();
  void textualValueChange(const QString& text);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void setThumb(int selector, const QPixmap& picture);
  bool inZone(const CAuxChild* bar, const QPoint& at) const;

  QPixmap m_thumbs[4];
  int m_tableId = 5;
  int m_headerSpace = 0;
  int m_separation = 8;
  int m_zoneHit = 0;
  CAuxChild* m_pressedChild = nullptr;
  int m_numChildren = 0;
  int m_childIndexStart = 1;
  QString m_altNamedAddress;
};
