// The text or picture label beside a control. Controls feed it through its slots; it keeps a normal
// and an alternate content and shows the alternate one while a control is touched (between
// altDisplayBegin and altDisplayEnd, nested), returning to the normal content a moment after the
// last touch has ended.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

class CLabelDisplay : public TPaintedWidget<QLabel> {
  Q_OBJECT

public:
  // How long the alternate content stays after a touch ends.
  static constexpr int kAltDisplayReturnMs = 700;
  // The text put in place of the stored one to force the next refresh.
  static const char* const kForceRefreshText;

  explicit CLabelDisplay(QWidget* parent = nullptr, const char* name = nullptr);
  ~CLabelDisplay() override;

  // 1 while the alternate display is on (its count is not 0), else 0.
  int mode() const { return m_altMode != 0 ? 1 : 0; }
  // The stored text and picture of a mode.
  QString modeText(int mode) const { return m_texts[mode & 1]; }
  QPixmap modePicture(int mode) const { return m_pictures[mode & 1]; }
  bool showsPicture() const { return m_pictureShown; }
  // The delay of the return to the normal content (tests shorten it).
  void setAltDisplayReturnDelay(int milliseconds) { m_returnDelay = milliseconds; }

  // The picture, or the text in the contents: a single centred line starts on a whole pixel and
  // never left of the contents.
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void altDisplayBegin();
  void altDisplayEnd();
  // The first "INF" of the text is shown as the infinity sign.
  virtual void setText(const QString& text);
  virtual void setPixmap(const QPixmap& picture);
  // The text without its last two characters (the unit).
  virtual void setTextNoUnit(const QString& text);

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  int m_altMode = 0;
  QString m_texts[2];
  QPixmap m_pictures[2];
  bool m_pictureShown = false;
  int m_returnDelay = kAltDisplayReturnMs;
};
