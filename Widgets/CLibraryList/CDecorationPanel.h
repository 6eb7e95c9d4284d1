// The painted background of the Library window: a main area with bevelled top and bottom edges
// and, on its right, a 56-pixel strip behind the command buttons with a recessed frame around each
// switch. It can follow its parent's size, and a left press on its own surface is reported.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QWidget>

class CDecorationPanel;

// Keeps the panel as large as its parent while the panel aligns to it; never consumes an event.
class TParentEater : public QObject {
public:
  explicit TParentEater(CDecorationPanel* panel) : m_panel(panel) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  CDecorationPanel* m_panel;
};

class CDecorationPanel : public TPaintedWidget<QWidget> {
  Q_OBJECT
  Q_PROPERTY(QColor area1BGColor READ area1BGColor WRITE setArea1BGColor)
  Q_PROPERTY(QColor area2BGColor READ area2BGColor WRITE setArea2BGColor)
  Q_PROPERTY(bool area2visible READ area2visible WRITE setArea2visible)
  Q_PROPERTY(bool alignClient READ alignClient WRITE setAlignClient)
  Q_PROPERTY(bool storeSwVisible READ storeSwVisible WRITE setStoreSwVisible)

public:
  static constexpr int kStripWidth = 56;
  // The y positions of the switch frames: store, recall, clear, undo and the colour box.
  static constexpr int kStoreFrameY = 83;
  static constexpr int kRecallFrameY = 115;
  static constexpr int kClearFrameY = 171;
  static constexpr int kUndoFrameY = 204;
  static constexpr int kColourFrameY = 248;

  explicit CDecorationPanel(QWidget* parent, const char* name = nullptr);
  ~CDecorationPanel() override;

  virtual void setArea1BGColor(QColor colour);
  virtual void setArea2BGColor(QColor colour);
  virtual void setArea2visible(bool visible);
  virtual void setAlignClient(bool align);
  QColor area1BGColor() const { return m_area1; }
  QColor area2BGColor() const { return m_area2; }
  bool area2visible() const { return m_area2Visible; }
  bool alignClient() const { return m_alignClient; }
  bool storeSwVisible() const { return m_storeSwVisible; }
  bool undoSwVisible() const { return m_undoSwVisible; }

  const QPixmap& upperPix();
  const QPixmap& lowerPix();
  const QPixmap& decPix();
  const QPixmap& upperBound();
  const QPixmap& lowerBound();

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  virtual void setStoreSwVisible(bool visible);
  void setStoreSwVisible(int visible) { setStoreSwVisible(visible != 0); }
  virtual void setStoreSwHidden(bool hidden);
  virtual void setUndoSwVisible(bool visible);
  virtual void setUndoSwHidden(bool hidden);

signals:
  void mousePressed();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  void redraw();

  bool m_alignClient = false;
  // Both areas on the panel face of the editor's look.
  QColor m_area1{0x1C, 0x1F, 0x24};
  QColor m_area2{0x1C, 0x1F, 0x24};
  bool m_area2Visible = true;
  bool m_storeSwVisible = true;
  bool m_undoSwVisible = true;
  TParentEater* m_eater = nullptr;
  QPixmap m_upper, m_lower, m_frame, m_upperStrip, m_lowerStrip;
};
