// The animated picture toggle: a label bound to one parameter that shows one frame of its image
// list. It works as a two-position switch that is clicked or dragged (horizontal or vertical), as a
// click toggle, as a momentary push button (which may instead step a counter of out states) or as
// a momentary button that animates into a held position. A change of state steps through the
// frames between the off and the on picture, one frame a frame delay, and is written at the end.
//
// The frame list may hold several image categories one after the other; the current image picks
// the category every picture is taken from.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QStringList>

class QTimer;

class CToggleControl : public TPaintedWidget<QLabel>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(operMode operation READ operation WRITE setOperation)
  Q_PROPERTY(int currentImage READ currentImage WRITE setCurrentImage)
  Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
  Q_PROPERTY(int frameDelay READ frameDelay WRITE setFrameDelay)
  Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
  Q_PROPERTY(int trackingStateIndex READ trackingStateIndex WRITE setTrackingStateIndex)
  Q_PROPERTY(TMemLinkMode memLinkMode READ memLinkMode WRITE setMemLinkMode)
  Q_PROPERTY(int outStateNum READ outStateNum WRITE setOutStateNum)

public:
  enum operMode { HorizontalSwitch = 0, VerticalSwitch = 1, Simple = 2, Push = 3, Simple2 = 4 };
  Q_ENUM(operMode)
  enum TMemLinkMode { ButtonState = 0, OutState = 1 };
  Q_ENUM(TMemLinkMode)

  explicit CToggleControl(QWidget* parent = nullptr, const char* name = nullptr);
  ~CToggleControl() override;

  QString imageList() const { return m_imageNames.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  operMode operation() const { return m_operation; }
  int currentImage() const { return m_currentImage; }
  int nImageCategories() const { return m_nImageCategories; }
  int frameDelay() const { return m_frameDelay; }
  QPixmap trackingState() const { return m_trackingState; }
  int trackingStateIndex() const { return m_trackingStateIndex; }
  TMemLinkMode memLinkMode() const { return m_memLinkMode; }
  int outStateNum() const { return m_outStateNum; }
  int currentOutState() const { return m_outState; }
  bool getState() const { return m_state != 0; }
  bool isTracking() const { return m_tracking != 0; }

  // Frames per image category; 0 when the list cannot be divided (no category or too few frames).
  int framesPerCategory() const;
  // The frame shown within the current category, and the picture shown now.
  int currentFrame() const { return m_currentFrame; }
  const QPixmap& shownPixmap() const { return m_shown; }
  const QList<QPixmap>& frames() const { return m_frames; }
  bool animationRunning() const;
  bool pressAnimationRunning() const;
  // The switch region under a point: 0 .. frames per category - 1 (the top is the on end of a
  // vertical switch).
  int clickedRegion(const QPoint& point) const;

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setImageList(const QString& text);
  void setPathPrefix(const QString& text);
  void setOperation(const operMode mode) { m_operation = mode; }
  void setCurrentImage(int image);
  void setnImageCategories(int count) { m_nImageCategories = count; }
  void setFrameDelay(int milliseconds) { m_frameDelay = milliseconds; }
  void setTrackingState(const QPixmap& picture) { m_trackingState = picture; }
  void setTrackingStateIndex(int index) { m_trackingStateIndex = index; }
  void setState(bool on);
  void toggleState() { setState(!getState()); }
  void animProc();
  void UpdateAnim(int frame);
  void animProcToTrackingState();
  void UpdateAnimToTrackingState(int frame);
  void setStateUnderTracking(bool on);
  void setOutStateNum(int count) { m_outStateNum = count; }
  void setMemLinkMode(const TMemLinkMode mode) { m_memLinkMode = mode; }
  void setCurrentOutState(int state);
  void toggleOutState();

signals:
  void stateChanged(bool on);
  void pushed();
  void pressed();
  void released();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void updateInternal();
  void adjustParams();
  void updateState(int region);
  void startAnimation(int delay, bool towardsOn);
  void startAnimationToTrackingState(int delay, bool unused);
  // Shows frame index of the whole list when it is a picture; false otherwise.
  bool showFrame(int index, bool takeSize);
  void showPicture(const QPixmap& picture);
  bool isSwitch() const { return m_operation == HorizontalSwitch || m_operation == VerticalSwitch; }

  QStringList m_imageNames;
  QString m_pathPrefix;
  QList<QPixmap> m_frames;
  int m_currentImage = 0;
  int m_state = 0;
  int m_tracking = 0;
  operMode m_operation = HorizontalSwitch;
  int m_nImageCategories = 1;
  int m_region = 0;
  QTimer* m_timer = nullptr;
  int m_animTarget = 0;
  int m_currentFrame = 0;
  int m_frameDelay = 50;
  QPixmap m_trackingState;
  int m_trackingStateIndex = 0;
  QTimer* m_timer2 = nullptr;
  int m_trackingTarget = 0;
  int m_outStateNum = 2;
  TMemLinkMode m_memLinkMode = ButtonState;
  int m_outState = 0;
  QPixmap m_shown;
};
