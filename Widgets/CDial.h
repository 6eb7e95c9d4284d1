// The rotary knob: a dial bound to one parameter, drawn wholly from pictures (one per position, or
// one strip of rows x columns cells), turned by dragging around its centre, by the wheel (one step
// a notch) and by the keys. A knob pressed or turned by the wheel takes the keys, whatever its
// focus policy (a form's knobs that Tab passes by among them), so that the arrow and page keys go
// on where the mouse left off. Every change is written and announced as the value, its text or its
// picture. It can watch a neighbouring parameter too, switch to an alternative parameter index, and
// carry the on/off switch of a second parameter that a click without a move toggles.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QDial>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QStringList>

class CSimpleNotifier;

class CDial : public TPaintedWidget<QDial>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(QString altNamedAddress READ altNamedAddress WRITE setAltNamedAddress)
  Q_PROPERTY(int tblLookup READ tblLookup WRITE setTblLookup)
  Q_PROPERTY(int altAddress READ altAddress WRITE setAltAddress)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
  Q_PROPERTY(bool imageLookup READ imageLookup WRITE setImageLookup)
  Q_PROPERTY(bool disableDblBuffering READ disableDblBuffering WRITE setDisableDblBuffering)
  Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
  Q_PROPERTY(QPixmap disabledState READ disabledState WRITE setDisabledState)

public:
  static constexpr int kPlaceholderMin = int(0xDEADBEAFu);
  static constexpr int kPlaceholderMax = 0x7EADBEEF;
  // The knob's travel in degrees either side of straight up.
  static constexpr double kTravel = 135.0;
  // What the knob reads while the on switch it carries is off, whatever its level.
  static constexpr const char* kOffText = "Off";

  explicit CDial(QWidget* parent = nullptr, const char* name = nullptr);
  ~CDial() override;

  QString imageList() const { return m_imageNames.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  QString altNamedAddress() const { return m_altNamedAddress; }
  int tblLookup() const { return m_tblLookup; }
  int altAddress() const { return m_altAddress; }
  int tableId() const { return m_tableId; }
  int nSubImages() const { return m_nSubImages; }
  int nImageCategories() const { return m_nImageCategories; }
  bool imageLookup() const { return m_imageLookup; }
  bool disableDblBuffering() const { return m_disableDblBuffering; }
  bool disableAutoHide() const override { return m_disableAutoHide; }
  QPixmap disabledState() const { return m_disabledState; }
  int imageCategory() const { return m_imageCategory; }
  int imageCount() const { return int(m_images.size()); }
  CSimpleNotifier* altNotifier() const { return m_altNotifier; }
  bool altAddressModeOn() const { return m_altMode; }
  int secondIndex() const { return m_secondIndex; }

  // table[offset + value], or the value without a table; a value outside 0..45 with a table is
  // reported and kept as it is (nothing outside the table is read).
  static int translateValue(int value, const int* table, int offset);
  // The picture to draw: proportional to the value, or the attenuator index; never above the last.
  int currentIndex() const;
  // The attenuator picture (0 to 30) of a value.
  int getAttKnobIndex(int value) const;
  const int* translationTable() const { return m_table; }
  // The parameter value a value of the knob's range stands for (through its translation table).
  long parameterOf(int value) const;
  // The display text of a parameter value as the knob shows it while the on switch it carries is
  // on and its alternative mode is off, and the picture the knob shows in its place where its
  // table gives one.
  QString textOfParameter(long parameter, QPixmap& picture) const;

  void connectMemAPI() override;
  void disconnectMemAPI() override;
  void emitValueChanges(bool write);

  QSize sizeHint() const override;
  QString classifyState() const;
  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void addLine() { step(singleStep()); }
  void subtractLine() { step(-singleStep()); }
  void addPage() { step(pageStep()); }
  void subtractPage() { step(-pageStep()); }
  void setAltNamedAddress(const QString& text);
  void handle_changeAltNamedValue(int) { emitValueChanges(false); }
  void setImageList(const QString& text);
  void setPathPrefix(const QString& prefix);
  void setTblLookup(int mode) { m_tblLookup = mode; }
  void setAltAddress(int index) { m_altAddress = index; }
  void setTableId(int table) { m_tableId = table; }
  void setImageLookup(bool on);
  void setnSubImages(int n);
  void setnImageCategories(int n);
  void setDisabledState(const QPixmap& picture) { m_disabledState = picture; }
  void setDisableDblBuffering(bool on) { m_disableDblBuffering = on; }
  void changeAltAddressMode(bool on);
  void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
  void setSubAddressOffset(int offset) { m_subAddressOffset = offset; }
  void setCurrentImage(int category);

signals:
  void altAddressMode(bool atMinimum);
  void memoryAPIValueChange(int value);
  void textualValueChange(const QString& text);
  void pixmapValueChange(const QPixmap& picture);
  void dialPressed();
  void dialMoved(int value);
  void dialReleased();

protected:
  void sliderChange(SliderChange change) override;
  virtual void valueChange();
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void adjustParams();
  void step(int amount);
  // Gives the knob the keyboard focus, when it has not got it.
  void takeKeys();
  void mousePressMoveStart(const QPointF& global, double minimumDegrees, double maximumDegrees);
  double mousePressMoveTrace(const QPointF& global);
  void setValueFromAngle(double degrees);
  QPointF handPoint() const;

  QString m_altNamedAddress;
  CSimpleNotifier* m_altNotifier = nullptr;
  int m_primaryIndex = -1;
  bool m_indexSwapped = false;  // the parameter index holds the alternative address
  int m_secondIndex = -1;
  int m_subAddressOffset = 0;
  QStringList m_imageNames;
  QString m_pathPrefix;
  QList<QPixmap> m_images;
  int m_imageCategory = -1;
  int m_tblLookup = 0;
  const int* m_table = nullptr;
  int m_altAddress = -1;
  int m_tableId = 0;
  bool m_altMode = false;
  bool m_refreshPending = false;
  bool m_imageLookup = false;
  bool m_disableDblBuffering = false;
  bool m_mouseIsDown = false;
  bool m_disableAutoHide = false;
  int m_nSubImages = 0;
  unsigned m_nImageCategories : 3;
  bool m_tracking = false;
  QPixmap m_disabledState;
  // Drag geometry: global pixels and radians clockwise from straight up.
  QPointF m_centre;
  double m_minAngle = 0.0;
  double m_maxAngle = 0.0;
  double m_startAngle = 0.0;
  double m_traceAngle = 0.0;
  QPointF m_pressPoint;
  QPointF m_hand;
  QPointF m_last;
};
