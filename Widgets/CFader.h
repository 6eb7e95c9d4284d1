// The fader of the editor windows: a slider bound to one parameter. It draws only its thumb picture
// over the background behind it, places the thumb through the device server's fader law, can work
// on the parameter upside down (flipValues: the maximum at the top of a vertical fader), writes
// every move to the server and announces the value as text from a display table.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/CSlider.h"

#include <QPixmap>

class CFader : public CSlider, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
  Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)

public:
  // The range and value of an unbound fader, replaced by the first refresh after binding.
  static constexpr int kPlaceholderMin = int(0xDEADBEAFu);
  static constexpr int kPlaceholderMax = 0x7EADBEEF;

  explicit CFader(QWidget* parent = nullptr, const char* name = nullptr);
  ~CFader() override;

  QPixmap thumbImage() const { return m_thumb; }
  bool flipValues() const { return m_flip; }
  int tableId() const override { return m_tableId; }

  // The slider value of a parameter value and back (each case is its own inverse).
  int applyFlipedTransformation(int value) const override;
  // The text the fader announces for a parameter value: its display table's string, or the
  // plain number on the channels that show one.
  QString textOfParameter(int parameter) const;
  QRect sliderRect() const override;
  int getSlideLength() const override;
  int getSlideThickness() const override;
  int available() const override;
  void valueChange() override;
  int positionFromValue(int value) const override;
  int valueFromPosition(int position) const override;
  QSize sizeHint() const override;

  void connectMemAPI() override;

  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;
  // The cache key of the look: "CFader/<name>/<thumb position>".
  QString classifyState() const;

public slots:
  void setThumbImage(const QPixmap& picture) { m_thumb = picture; }
  void setFlipValues(bool flip);
  void setTableId(int table) { m_tableId = table; }

signals:
  void textualValueChange(const QString& text);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QPixmap m_thumb;
  bool m_flip = false;
  int m_tableId = 5;
};
