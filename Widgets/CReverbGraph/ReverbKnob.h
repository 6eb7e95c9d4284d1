// One draggable value marker of the reverb graph: a picture with the parameter's name and a value
// box, placed where the parameter puts it on the graph. Not a widget: a QObject child of its graph,
// bound to one effect parameter. The graph finds it under the pointer and hands it the mouse, paints
// it through DrawPrimitive, and gets every value change the server reports through SetParameter.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class CReverbGraph;
class QMouseEvent;
class QPainter;
class RevShape;

// The colour of a knob being dragged and of the graph's edit marker.
extern const QColor kEditLineColor;

class ReverbKnob : public QObject, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  using StringConvert = void (*)(float, char*);

  ReverbKnob(long tag, const QPoint& trackStart, const QPoint& trackEnd, const QPoint& textPos, int textWidth,
             const char* imageName, bool hasDisable, QObject* parent, const char* name);
  ~ReverbKnob() override;

  void setMinValue(float v) { m_min = v; }
  void setMaxValue(float v) { m_max = v; }
  float minValue() const { return m_min; }
  float maxValue() const { return m_max; }
  void setKnobWidth(int w) { m_knobWidth = w; }
  void setKnobHeight(int h) { m_knobHeight = h; }
  int knobWidth() const { return m_knobWidth; }
  int knobHeight() const { return m_knobHeight; }
  void setStringConvert(StringConvert f) { m_convert = f; }
  StringConvert stringConvert() const { return m_convert; }
  long getTag() const { return m_tag; }
  int currentValue() const { return m_value; }
  int serverMinimum() const { return m_serverMin; }
  int serverMaximum() const { return m_serverMax; }
  bool hasDisableFrame() const { return m_hasDisable; }
  int drawState() const { return m_drawState; }
  bool isDragging() const { return m_dragging != 0; }

  // The knob's rectangle in graph pixels (right and bottom inclusive), computed anew each time.
  QRect& GetKnobRect(QRect& r) const;
  // Draws the knob with its top-left corner at the painter's origin.
  void DrawPrimitive(QPainter* p);
  bool IsEnabled() const;
  void initValue(int v);

  // Called by the graph for the knob hit by a left press, then for the moves and the release.
  void mousePressEvent(QMouseEvent* e);
  void mouseMoveEvent(QMouseEvent* e);
  void mouseReleaseEvent(QMouseEvent* e);

  void connectMemAPI() override;

  // The graph zoom saved while the initial-delay knob is dragged (-1: none); shared by all knobs.
  static int savedZoom() { return m_sSavedZoom; }

public Q_SLOTS:
  void setValue(float newVal);

private:
  CReverbGraph* getParent() const;
  RevShape* getCurrentShape() const;
  int getZoom() const;
  float Pos2Sec(const QPoint& p) const;
  float Pos2Freq(const QPoint& p) const;
  // The position in ms of a time knob (tags 1, 3, 6, 7, 8, 9) and its inverse.
  float timePosition(RevShape* shape) const;
  float fromTime(RevShape* shape, float ms) const;

  QPixmap m_image;
  int m_drawState = 0;
  int m_dragging = 0;
  bool m_hasDisable;
  QPoint m_trackStart;
  QPoint m_trackEnd;
  long m_tag;
  QPoint m_textPos;
  int m_textWidth;
  int m_value = 0;
  StringConvert m_convert = nullptr;
  QPoint m_pressPos;
  float m_min = 0;
  float m_max = 0;
  int m_serverMin = 0;
  int m_serverMax = 0;
  int m_knobWidth = 0;
  int m_knobHeight = 0;
  QRect m_pressRect;

  static int m_sSavedZoom;
};
