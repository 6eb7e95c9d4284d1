// The picture of the surround mode a window selects: stereo, 3.1, 5.1 or 6.1, at a fixed
// 430 x 482. Tells on every repaint whether the 6.1 picture is the one shown.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QPixmap>
#include <QWidget>

class CSurroundPanel : public TPaintedWidget<QWidget> {
  Q_OBJECT
  Q_PROPERTY(TSorroundMode sorroundMode READ sorroundMode WRITE setSorroundMode)
  Q_PROPERTY(QPixmap imageSt READ imageSt WRITE setImageSt)
  Q_PROPERTY(QPixmap image31 READ image31 WRITE setImage31)
  Q_PROPERTY(QPixmap image51 READ image51 WRITE setImage51)
  Q_PROPERTY(QPixmap image61 READ image61 WRITE setImage61)

public:
  enum TSorroundMode { TStereo = 0, T3_1Channel = 1, T5_1Channel = 2, T6_1Channel = 3 };
  Q_ENUM(TSorroundMode)
  static constexpr int kWidth = 430;
  static constexpr int kHeight = 482;

  explicit CSurroundPanel(QWidget* parent = nullptr, const char* name = nullptr);
  ~CSurroundPanel() override;

  TSorroundMode sorroundMode() const { return m_mode; }
  QPixmap imageSt() const { return m_imageSt; }
  QPixmap image31() const { return m_image31; }
  QPixmap image51() const { return m_image51; }
  QPixmap image61() const { return m_image61; }

  // The mode stored without a range check; a mode outside 0..3 shows no picture.
  virtual void setSorroundMode(TSorroundMode mode);
  // Each picture repaints the panel only while its own mode is shown.
  virtual void setImageSt(QPixmap picture);
  virtual void setImage31(QPixmap picture);
  virtual void setImage51(QPixmap picture);
  virtual void setImage61(QPixmap picture);

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  // Modes 0 to 3 only; any other value is ignored.
  void changeSurroundMode(int mode);

signals:
  void is61CH(bool on);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  void setPicture(QPixmap& field, QPixmap picture, TSorroundMode mode);
  const QPixmap* pictureOf(int mode) const;

  TSorroundMode m_mode = TStereo;
  QPixmap m_imageSt;
  QPixmap m_image31;
  QPixmap m_image51;
  QPixmap m_image61;
};
