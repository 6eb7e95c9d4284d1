// The level meter bar, in the least form the effect editor needs until the meters are built: it
// carries its bar and reduction pictures (the bar's size and direction follow the bar picture),
// its gain-reduction mode and its meter address, and shows the bar picture unlit. It takes no
// meter data yet.
#pragma once

#include "MemProxy.h"
#include "base/CWidgetPaintBase.h"

#include <QPixmap>
#include <QWidget>

class CMeter : public QWidget, public TMemProxy, public CWidgetPaintBase {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QPixmap meterImage READ meterImage WRITE setMeterImage)
  Q_PROPERTY(QPixmap reductionImage READ reductionImage WRITE setReductionImage)
  Q_PROPERTY(bool reductionMode READ reductionMode WRITE setReductionMode)

public:
  explicit CMeter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CMeter() override;

  QPixmap meterImage() const { return m_meterImage; }
  QPixmap reductionImage() const { return m_reductionImage; }
  bool reductionMode() const { return m_reductionMode; }
  bool vertical() const { return m_vertical; }
  // Level meters bind by channel up to the 58 meter channels.
  int meterChannelLimit() const override { return 58; }

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setMeterImage(const QPixmap& picture);
  void setReductionImage(const QPixmap& picture) { m_reductionImage = picture; }
  void setReductionMode(bool on) { m_reductionMode = on; }

protected:
  void paintEvent(QPaintEvent*) override { paintLook(); }

private:
  QPixmap m_meterImage;
  QPixmap m_reductionImage;
  bool m_reductionMode = false;
  bool m_vertical = true;
};
