// Shows a parameter's value as one of up to nine pictures (a lamp, a state symbol, a mode picture).
// A display: it never writes on its own, takes no part in undo, ignores reset, paste and copy, and
// only reports clicks. A state without a picture shows the placeholder "pello.png".
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QFrame>
#include <QPixmap>
#include <QStringList>

class StateDisplayWidget : public TPaintedWidget<QFrame>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(bool booleanLogic READ booleanLogic WRITE setBooleanLogic)

public:
  enum { kPictures = 9, kLoadedNames = 8 };
  static constexpr int kUnsetValue = int(0xDEADBEEF);
  static const char* const kPlaceholder;

  explicit StateDisplayWidget(QWidget* parent = nullptr, const char* name = nullptr);
  ~StateDisplayWidget() override;

  QString imageList() const { return m_names.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  bool booleanLogic() const { return m_booleanLogic != 0; }
  int value() const { return m_value; }
  // The picture a value shows: with booleanLogic any value but 0 is 1; clamped to 0..8.
  int pictureIndex(int value) const;
  QPixmap pixmapObject(int value) const { return m_images[pictureIndex(value)]; }

  QSize sizeHint() const override;
  void connectMemAPI() override;
  QPixmap lookupPixmapInCache() const override { return pixmapObject(m_value); }
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setImageList(const QString& text);
  void setPathPrefix(const QString& text);
  void setValue(int value);
  // Writes the value to the bound parameter.
  void setValueFromData(int value);
  void setBooleanLogic(bool on) { m_booleanLogic = on ? 1 : 0; }

signals:
  // A left click on the widget, with the bound absolute channel.
  void clicked(int channel);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void loadImages();

  QStringList m_names;
  QString m_pathPrefix;
  QPixmap m_images[kPictures];
  int m_value = kUnsetValue;
  int m_booleanLogic = 0;
  int m_pressed = 0;
};
