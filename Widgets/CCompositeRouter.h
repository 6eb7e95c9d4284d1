// A grid of picture buttons in one widget, each a CRouterChild bound to one on/off parameter
// (typically a channel's assignment to a bus: the strip's address followed by the child prefix with
// "%1" the button number from 1). Buttons show the plain picture set, one picture per button; in a
// surround mode of the scene the first buttons show the surround picture of the channel their bus
// carries, by the console's surround bus assignment.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QWidget>

class CRouterChild;
class CSimpleNotifier;

class CCompositeRouter : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  // The bound face of the bound classes, with an address setter of its own (the buttons').
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
  Q_PROPERTY(int headerSpace READ headerSpace WRITE setHeaderSpace)
  Q_PROPERTY(int margin READ margin WRITE setMargin)
  Q_PROPERTY(int paddingH READ paddingH WRITE setPaddingH)
  Q_PROPERTY(int paddingV READ paddingV WRITE setPaddingV)
  Q_PROPERTY(int numColumns READ numColumns WRITE setNumColumns)
  Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
  Q_PROPERTY(int bitMask READ bitMask WRITE setBitMask)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
  Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode)
  Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
  Q_PROPERTY(QString offImageList READ offImageList WRITE setOffImageList)
  Q_PROPERTY(QString onImageList READ onImageList WRITE setOnImageList)
  Q_PROPERTY(QString trackingImageList READ trackingImageList WRITE setTrackingImageList)
  Q_PROPERTY(QString offImageList2 READ offImageList2 WRITE setOffImageList2)
  Q_PROPERTY(QString onImageList2 READ onImageList2 WRITE setOnImageList2)
  Q_PROPERTY(QString trackingImageList2 READ trackingImageList2 WRITE setTrackingImageList2)
  Q_PROPERTY(QString childNamedAddressPrefix READ childNamedAddressPrefix WRITE setChildNamedAddressPrefix)
  Q_PROPERTY(QSize childSize READ childSize WRITE setChildSize)

public:
  // The picture lists: the plain set (0..2) and the surround set (3..5).
  enum EList { kOn = 0, kOff, kTracking, kOn2, kOff2, kTracking2, kLists };

  explicit CCompositeRouter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CCompositeRouter() override;

  QString namedAddress() const override { return TMemProxy::namedAddress(); }
  bool isUndoEnable() const override { return TMemProxy::isUndoEnable(); }
  int numDefaultKind() const override { return TMemProxy::numDefaultKind(); }

  int tableId() const { return m_tableId; }
  int numChildren() const { return m_numChildren; }
  int headerSpace() const { return m_headerSpace; }
  int margin() const { return m_margin; }
  int paddingH() const { return m_paddingH; }
  int paddingV() const { return m_paddingV; }
  int numColumns() const { return m_numColumns; }
  int boolClipValue() const { return m_boolClipValue; }
  int bitMask() const { return m_bitMask; }
  int clickDelay() const { return m_clickDelay; }
  bool selectMode() const { return m_selectMode; }
  bool invertedLogic() const { return m_invertedLogic; }
  QSize childSize() const { return m_childSize; }
  QString childNamedAddressPrefix() const { return m_childNamedAddressPrefix; }
  QString offImageList() const { return m_names[kOff].join(';'); }
  QString onImageList() const { return m_names[kOn].join(';'); }
  QString trackingImageList() const { return m_names[kTracking].join(';'); }
  QString offImageList2() const { return m_names[kOff2].join(';'); }
  QString onImageList2() const { return m_names[kOn2].join(';'); }
  QString trackingImageList2() const { return m_names[kTracking2].join(';'); }
  int available() const { return width(); }

  QList<CRouterChild*> buttons() const;
  CRouterChild* findChild(const QPoint& at) const;
  // The picture of a button in a state, by the surround mode and the bus assignments; null when
  // the list has none.
  QPixmap getImage(bool on, bool tracking, int number) const;

  // Not meant to run (the buttons bind themselves); addresses and binds them when it does.
  void connectMemAPI() override;
  TMemProxy* realMemoryProxy(QMouseEvent* event) override;
  void applyConnection(int channel) override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  // Does nothing: the buttons show the model.
  void process(const UINT8*, int, UInt32) override {}
  void setUndoEnable(bool enable) override { TMemProxy::setUndoEnable(enable); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void reloadMemoryAPIValues() override { TMemProxy::reloadMemoryAPIValues(); }
  // Addresses the buttons (never parsed for the strip itself).
  void setNamedAddress(const QString& text) override;
  void setChildNamedAddressPrefix(const QString& prefix);
  void setTableId(int v) { m_tableId = v; }
  void setNumChildren(int n);
  void setHeaderSpace(int v);
  void setMargin(int v);
  void setPaddingH(int v);
  void setPaddingV(int v);
  void setNumColumns(int v);
  void setOffImageList(const QString& names) { setImageList(kOff, names); }
  void setOnImageList(const QString& names) { setImageList(kOn, names); }
  void setTrackingImageList(const QString& names) { setImageList(kTracking, names); }
  void setOffImageList2(const QString& names) { setImageList(kOff2, names); }
  void setOnImageList2(const QString& names) { setImageList(kOn2, names); }
  void setTrackingImageList2(const QString& names) { setImageList(kTracking2, names); }
  void setSelectMode(bool on) { m_selectMode = on; }
  void setInvertedLogic(bool on) { m_invertedLogic = on; }
  void setBoolClipValue(int v) { m_boolClipValue = v; }
  void setBitMask(int v) { m_bitMask = v; }
  void setClickDelay(int ms) { m_clickDelay = ms; }
  void setChildSize(QSize size) { m_childSize = size; }
  void layout();
  void valueChange(int);
  void handle_surroundModeChange(int);

signals:
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();
  void textualValueChange(const QString& text);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent*) override {}

private:
  void setImageList(EList list, const QString& names);
  QString childAddress(int k) const;

  int m_tableId = 5;
  int m_margin = 2;
  int m_headerSpace = 0;
  int m_paddingH = 2;
  int m_paddingV = 2;
  int m_numChildren = 0;
  int m_numColumns = 1;
  CRouterChild* m_pressedChild = nullptr;
  QStringList m_names[kLists];
  QList<QPixmap> m_images[kLists];
  bool m_selectMode = false;
  bool m_invertedLogic = false;
  int m_boolClipValue = 0;
  int m_bitMask = 0;
  int m_clickDelay = 100;
  QSize m_childSize{10, 10};
  QString m_childNamedAddressPrefix;
  CSimpleNotifier* m_notifier = nullptr;
};
