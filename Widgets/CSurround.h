// The surround panner: a square pad drawn from a background picture on which the user drags a
// puck to set the left/right and front/rear position of one source. It is bound to a pair of
// parameters and keeps them in step both ways: a drag writes both as one change, and a change of
// either moves the puck. The position goes out as a point and as a short text (L12 F30) for a
// label beside the pad. An input channel of the console (InChSurr) keeps x and -y in the
// channel's surround element; an effect (FxSurr) keeps x + 63 and y + 63 in the bound parameter
// and the next one.
//
// The pad also carries a trail of ghost positions behind the puck (capacity, timer interval and
// picture as properties); the pad's own paths never add to it.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "memAPI2/MemParamNumbers.h"

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

class CSurround : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QPixmap m_imageBgnd READ pixmapBgnd WRITE setPixmapBgnd)
  Q_PROPERTY(QPixmap m_imageMain READ pixmapMain WRITE setPixmapMain)
  Q_PROPERTY(QPixmap m_imageGhst READ pixmapGhst WRITE setPixmapGhst)
  Q_PROPERTY(int m_maxGhosts READ ghosts WRITE setGhosts)
  Q_PROPERTY(int interval READ interval WRITE setInterval)
  Q_PROPERTY(surrKind surroundKind READ surroundKind WRITE setSurroundKind)

public:
  enum surrKind { InChSurr = 0, FxSurr = 1 };
  Q_ENUM(surrKind)
  // The console's surround element of an input channel: indices of x and y.
  enum { kInChXIndex = Param::kInputSurround::kSurroundX, kInChYIndex = Param::kInputSurround::kSurroundY };

  explicit CSurround(QWidget* parent = nullptr, const char* name = nullptr);
  ~CSurround() override;

  QPixmap pixmapBgnd() const { return m_imageBgnd; }
  QPixmap pixmapMain() const { return m_imageMain; }
  QPixmap pixmapGhst() const { return m_imageGhst; }
  int ghosts() const { return m_maxGhosts; }
  int interval() const { return m_interval; }
  surrKind surroundKind() const { return m_kind; }

  // The logical position (-63..63 each way) and the trail.
  QPoint position() const { return m_positions[0]; }
  int ghostCount() const { return m_ghostCount; }
  bool dragging() const { return m_dragging; }
  QSize travel() const { return m_travel; }
  QSize halfMain() const { return QSize(m_halfMain[0], m_halfMain[1]); }
  float scaleX() const { return m_scaleX; }
  float scaleY() const { return m_scaleY; }

  // The text of a position: side letter and magnitude, a blank, front/rear letter and magnitude.
  static QString positionText(const QPoint& p);
  // The conversions between the logical position and the pad.
  QPoint translateToUIspace(const QPoint& p) const;
  QPoint translateFromUIspace(const float& x, const float& y) const;
  QPoint calcOrigin(int i) const;
  QPoint scrnPos2LogicalPos(const QPoint& pointer) const;

  void connectMemAPI() override;
  void disconnectMemAPI() override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setPixmapBgnd(const QPixmap& picture);
  void setPixmapMain(const QPixmap& picture);
  void setPixmapGhst(const QPixmap& picture);
  void setGhosts(int count);
  void setInterval(int milliseconds);
  void setSurroundKind(surrKind kind) { m_kind = kind; }

signals:
  void positionChange(const QPoint& position);
  void textualPositionChange(const QString& text);

protected:
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void reAdjust();
  void emitValueChanged(bool trail);
  void trailStep();
  // The parameter indices of x and y, and the stored values of a position.
  int xIndex() const;
  int yIndex() const;
  long storedX(const QPoint& p) const;
  long storedY(const QPoint& p) const;
  QPoint fromStored(long x, long y) const;
  void redraw() { updateErasePixmap(nullptr); }

  static const QSize s_defaultSize;
  static const char* const s_lr[3];
  static const char* const s_fb[3];

  QPixmap m_imageBgnd;
  QPixmap m_imageMain;
  QPixmap m_imageGhst;
  int m_maxGhosts = 0;
  int m_interval = 50;
  int m_halfMain[2] = {0, 0};
  QSize m_travel;
  QPoint* m_positions = nullptr;
  int m_ghostCount = 0;
  int m_ghostHold = 0;
  bool m_dragging = false;
  float m_scaleX = 1.0f;
  float m_scaleY = 1.0f;
  surrKind m_kind = InChSurr;
  int m_timerId = 0;
};
