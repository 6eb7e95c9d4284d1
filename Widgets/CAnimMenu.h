// A frame that slides a panel open or shut: closed it shows its close picture, open its open
// picture, and in between it rolls the move picture down over the close picture (or back up),
// 2 pixels every 20 ms. It reports every status and tells the form when to show the panel's
// contents (showMenu).
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QFrame>
#include <QPixmap>

class QTimer;

class CAnimMenu : public TPaintedWidget<QFrame> {
  Q_OBJECT
  Q_PROPERTY(QPixmap closeImage READ closeImage WRITE setCloseImage)
  Q_PROPERTY(QPixmap moveImage READ moveImage WRITE setMoveImage)
  Q_PROPERTY(QPixmap openImage READ openImage WRITE setOpenImage)

public:
  enum AnimWindowStatus { AnimClosed = 0, AnimOpening = 1, AnimOpen = 2, AnimClosing = 3 };
  static constexpr int kTickMs = 20;
  static constexpr int kStep = 2;

  explicit CAnimMenu(QWidget* parent = nullptr, const char* name = nullptr);
  ~CAnimMenu() override;

  QPixmap closeImage() const { return m_closeImage; }
  QPixmap moveImage() const { return m_moveImage; }
  QPixmap openImage() const { return m_openImage; }
  bool getOpen() const { return m_status == AnimOpen; }
  AnimWindowStatus status() const { return m_status; }
  int position() const { return m_position; }
  QTimer* timer() const { return m_timer; }
  bool animating() const;
  // Stores the status and reports it.
  void setAnimStatus(AnimWindowStatus status);

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  // Each picture that is not null gives the frame its size.
  void setCloseImage(const QPixmap& picture);
  void setMoveImage(const QPixmap& picture);
  void setOpenImage(const QPixmap& picture);
  // Opens a closed panel, closes an open one; nothing changes during an animation.
  void startAnimation();
  // Jumps to open or closed at once.
  void setOpen(bool open);

signals:
  void stateChanged(CAnimMenu::AnimWindowStatus status);
  void showMenu(bool show);

protected slots:
  void animProc();

private:
  void takeSize(const QPixmap& picture);

  QPixmap m_closeImage;
  QPixmap m_moveImage;
  QPixmap m_openImage;
  QTimer* m_timer = nullptr;  // a child of the frame
  int m_position = 0;
  AnimWindowStatus m_status = AnimClosed;
};
