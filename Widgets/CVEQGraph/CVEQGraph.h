// The response graph of the vintage equaliser editor: a picture label bound to the effect element of
// one effect unit. It keeps an equaliser model of its own, reloads it from the 26 observed effect
// parameters whenever one of them changes, and draws the summed and per-band responses with a
// point for every switched-on band; dragging a point writes the band's gain and frequency back.
// It also carries the editor's flat and default actions, follows the device's sample rate, and gives
// copy, paste and reset the frequency and gain of the six bands.
//
// GUI thread only; an update that arrives elsewhere is posted back as one observer event.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class CVEQ;
class QPainter;
class VEQParam;

class CVEQGraph : public TPaintedWidget<QLabel>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  static constexpr int kObservedPositions = 26;  // kEffectParam1..kEffectParam26

  // One mark of a scale: its position (y of a level mark, x of a frequency mark, in widget
  // coordinates), its length and its label (empty for an unlabelled mark).
  struct TScaleMark {
    int position;
    int length;
    QString text;
  };

  explicit CVEQGraph(QWidget* parent = nullptr, const char* name = nullptr);
  ~CVEQGraph() override;

  // Registers the 26 observed keys (each once, however often it runs) and follows the sample rate.
  void connectMemAPI() override;
  // Builds the 26 converters from the server's ranges while there are none.
  void InitialiseEffect(TMemAPIBasic& server);
  // The model's initial preset.
  void setDefault();
  // Writes the current tag and value through its converter.
  void valueChanged();
  void SetVolatileData(long tag, float value);
  void GetVolatileData(long& tag, float& value) const;

  static qint32 GetFreqTag(short band);
  static qint32 GetLevTag(short band);
  static qint32 GetQTag(short band);
  // The model index of an effect parameter position 0..25.
  static qint32 memAPI2Effect(int position);
  // The first position 0..25 that drives the model index, -1 for none.
  static int effect2MemAPI(int modelIndex);

  // Coordinate conversions (truncating toward zero; n is a number of pixels).
  static short FreqToBin(double frequency, double low, double high, short n);
  static double BinToFreq(short bin, double low, double high, short n);
  static short LevToBin(double level, double top, double bottom, short n);
  static double BinToLev(short bin, double top, double bottom, short n);

  // The level window.
  void ZoomIn();
  void ZoomOut();
  void ShiftUp();
  void ShiftDown();
  // The right edge follows the model's sample rate.
  void ChangeHighFreq();

  // The marks of the level and frequency scales of the graph area; the points of one band's curve
  // (0: the sum) in the coordinates of the inside of the graph area.
  QList<TScaleMark> levelScale() const;
  QList<TScaleMark> frequencyScale() const;
  QPolygon curvePoints(short band) const;

  QSize sizeHint() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

  // State, for the form and the tests.
  CVEQ* model() const { return m_model.get(); }
  int converterCount() const { return int(m_converters.size()); }
  VEQParam* converter(int position) const;
  QRect graphArea() const { return m_graphArea; }
  double lowFrequency() const { return m_lowFreq; }
  double highFrequency() const { return m_highFreq; }
  double topLevel() const { return m_topLevel; }
  double bottomLevel() const { return m_bottomLevel; }
  int selectedBand() const { return m_selectedBand; }
  bool dragging() const { return m_dragging != 0; }
  bool levelDragAllowed() const { return m_levelDragAllowed; }
  int g1Status() const { return m_g1Status; }
  int g6Status() const { return m_g6Status; }
  const QPixmap& pointerImage() const { return m_pointer; }
  // How many changes of the sample rate the graph has followed.
  int rateChanges() const { return m_rateChanges; }

public slots:
  void doFlat();
  void doDefault();
  void handle_sampleFreqChange(int newVal);
  void doZoomIn();
  void doZoomOut();
  void setG1Status(int type);
  void setG6Status(int type);

signals:
  void setEq1SelDisabled(bool disable);
  void setEq6SelDisabled(bool disable);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  void drawVerticalScale(QPainter* painter, QRect& area);
  void drawHorizontalScale(QPainter* painter, QRect& area);
  void drawGraph(QPainter* painter, QRect& area);
  void SearchPoint(const QPoint& position, short band);

private:
  // The look is drawn again at the next paint.
  void refreshLook();
  void write(int index, long value);
  // E and C of the address.
  quint32 effectElement() const { return quint32(elementNumber()); }
  unsigned long keyOf(int position) const;
  void drawCurve(QPainter* painter, short band);

  QRect m_graphArea{28, 21, 474, 140};
  double m_lowFreq = 20.0;
  double m_highFreq = 20000.0;
  double m_topLevel = 18.0;
  double m_bottomLevel = -18.0;
  quint16 m_selectedBand = 0;
  std::unique_ptr<CVEQ> m_model;
  qint32 m_g1Status = 1;
  qint32 m_g6Status = 1;
  QPixmap m_pointer;
  std::vector<std::unique_ptr<VEQParam>> m_converters;
  long m_currentTag = -1;
  float m_currentValue = 0.0f;
  qint32 m_candFreqTag = -1;
  float m_candFreq = 0.0f;
  qint32 m_candLevTag = -1;
  float m_candLev = 0.0f;
  qint32 m_candQTag = -1;
  float m_candQ = -1.0f;
  bool m_levelDragAllowed = false;
  qint32 m_dragging = 0;
  QPoint m_pressPos;
  float m_pressFreq = 0.0f;
  float m_pressLev = 0.0f;
  float m_pressQ = 0.0f;
  bool m_lookStale = true;
  int m_rateChanges = 0;
};
