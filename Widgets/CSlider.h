// The editor's own slider: a value range moved by a thumb along a slide with mouse, wheel and keys.
// Every quantity of the thumb's geometry and the whole value-to-pixel law are virtual, so that a
// subclass draws its own thumb and puts its own law between value and position. A press raises the
// press counter (alternativeDisplayBegin) and re-announces the value (valueChange); every release
// lowers it (alternativeDisplayEnd). A slider that is also a bound parameter object neither pages
// on a click beside the thumb nor snaps back when dragged far outside.
#pragma once

#include "KernelLayer/support/Utilities.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "Widgets/base/TRangeControl.h"

#include <QSizePolicy>
#include <QWidget>

class QStyleOptionSlider;
class QTimer;

struct CSliderPrivate {
  CSliderPrivate() : startValue(0) {}
  int startValue;  // the slider value at the last mouse press
};

class CSlider : public TPaintedWidget<QWidget>, public TRangeControl, public NS_Utilities::TStateCounter {
  Q_OBJECT
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
  Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
  Q_PROPERTY(int value READ value WRITE setValue)
  Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
  Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
  Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
  Q_PROPERTY(TickSetting tickmarks READ tickmarks WRITE setTickmarks)

public:
  enum TickSetting { NoMarks = 0, Above = 1, Left = Above, Below = 2, Right = Below, Both = 3 };
  Q_ENUM(TickSetting)
  enum State { Idle = 0, Dragging = 1, TimingUp = 2, TimingDown = 3 };

  // Times of the paging of a held click beside the thumb.
  static constexpr int kFirstRepeatMs = 300;
  static constexpr int kRepeatMs = 100;

  explicit CSlider(QWidget* parent = nullptr, const char* name = nullptr);
  CSlider(Qt::Orientation orientation, QWidget* parent = nullptr, const char* name = nullptr);
  CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation, QWidget* parent = nullptr,
          const char* name = nullptr);
  ~CSlider() override;

  virtual void setOrientation(Qt::Orientation orientation);
  Qt::Orientation orientation() const { return m_orientation; }
  virtual void setTracking(bool enable) { m_tracking = enable; }
  bool tracking() const { return m_tracking; }
  virtual QRect sliderRect() const;
  virtual void setTickmarks(TickSetting setting);
  TickSetting tickmarks() const { return m_ticks; }
  virtual void setTickInterval(int interval);
  int tickInterval() const { return m_tickInterval; }
  // The thumb's start along the slide, in pixels.
  int sliderStart() const { return m_sliderPos; }
  int sliderValue() const { return m_sliderVal; }
  State state() const { return m_state; }

  void setMinValue(int v) { TRangeControl::setMinValue(v); }
  void setMaxValue(int v) { TRangeControl::setMaxValue(v); }
  void setLineStep(int n) { setSteps(n, pageStep()); }
  void setPageStep(int n) { setSteps(lineStep(), n); }

  virtual int applyFlipedTransformation(int value) const = 0;
  virtual int getSlideLength() const;
  virtual int getSlideThickness() const;
  // The pixels the thumb's start can move.
  virtual int available() const;
  virtual int tableId() const = 0;
  // The range's hooks: the thumb follows the value and valueChanged is emitted; the thumb follows
  // the range.
  void valueChange() override;
  void rangeChange() override;
  virtual int positionFromValue(int value) const;
  virtual int valueFromPosition(int position) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Paints the style's slider over the background (a subclass draws its own thumb).
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

  // The wheel offset that all sliders share (tests start from a clean one).
  static void resetWheelOffset();

public slots:
  virtual void setValue(int value);
  void addStep() { addPage(); }
  void subtractStep() { subtractPage(); }
  void addLine() { TRangeControl::addLine(); }
  void subtractLine() { TRangeControl::subtractLine(); }

signals:
  void valueChanged(int value);
  void sliderPressed();
  void sliderMoved(int value);
  void sliderReleased();
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // The style's description of the slider, in pixels: its span is available(), its position the
  // thumb's start.
  void initStyleOption(QStyleOptionSlider& option) const;
  int goodPart(const QPoint& point) const { return m_orientation == Qt::Horizontal ? point.x() : point.y(); }
  void moveSlider(int position);
  // Places the thumb and redraws the look.
  void reallyMoveSlider(int position);
  void resetState();
  void initTicks();
  bool isBound() const;
  // The style's travel of the thumb (the default of available()).
  int styleAvailable() const;
  bool mirrored() const;

private slots:
  void repeatTimeout();

private:
  void init();

  CSliderPrivate* d;
  QTimer* m_timer = nullptr;
  int m_sliderPos = 0;
  int m_sliderVal = 0;
  int m_clickOffset = 0;
  State m_state = Idle;
  bool m_tracking = true;
  int m_tickOffset = 0;
  TickSetting m_ticks = NoMarks;
  int m_tickInterval = 0;
  Qt::Orientation m_orientation = Qt::Vertical;
};
