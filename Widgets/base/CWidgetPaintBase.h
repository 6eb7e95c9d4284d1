// The one way every widget of the editor draws itself: the widget keeps its whole look in an erase
// picture and its paint handler draws that picture at (0, 0). The picture is drawn over the
// background of the nearest ancestor that has a background picture, at the widget's offset in it,
// so that the form's picture shows through wherever the look leaves it free.
//
// A widget class takes this class with its toolkit base through TPaintedWidget, which hands the
// paint and change events here, and answers lookupPixmapInCache() and repaintScreenPrimitive().
// Window activation never repaints; font, palette and enabled changes redraw the look.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>

class QEvent;
class QObject;
class QPainter;
class QRect;
class QWidget;

class CWidgetPaintBase {
public:
  explicit CWidgetPaintBase(QWidget* self);
  virtual ~CWidgetPaintBase();
  CWidgetPaintBase(const CWidgetPaintBase&) = delete;
  CWidgetPaintBase& operator=(const CWidgetPaintBase&) = delete;

  // The picture of the widget's current look, from the pixmap cache or drawn on demand; a null
  // picture means "draw the look into the erase picture".
  virtual QPixmap lookupPixmapInCache() const;
  // Draws the widget's complete look with the painter; a null clip draws everything.
  virtual void repaintScreenPrimitive(QPainter& painter, const QRect* clip) = 0;

  // With null: the look is drawn into the erase picture (made from the looked-up picture, or new
  // at the widget's size, when the widget has none of its size yet). With a picture: that picture
  // becomes the erase picture and nothing is drawn. Either way the widget is repainted.
  // With lookMarker(): as useLookPixmap().
  void updateErasePixmap(const QPixmap* picture);
  // The marker argument of updateErasePixmap (the value 1, never dereferenced).
  static const QPixmap* lookMarker() { return reinterpret_cast<const QPixmap*>(quintptr(1)); }
  // The looked-up picture of the current look becomes the erase picture, without drawing.
  void useLookPixmap();

  const QPixmap& erasePixmap() const { return m_erase; }
  bool hasErasePixmap() const { return !m_erase.isNull(); }

  // Fills the rectangle (in the widget's coordinates) with the background picture of the nearest
  // ancestor that has one, taken at the widget's offset in that ancestor; with the widget's palette
  // background when no ancestor has one.
  static void drawAncestorBackground(QPainter& painter, const QWidget* widget, const QRect& rect);
  // The one way a form gives a widget (usually itself or a section) a background picture: the
  // widget fills itself with it, and every descendant drawn through this base shows it through.
  // A null picture takes it away.
  static void setBackgroundPicture(QWidget* widget, const QPixmap& picture);
  static QPixmap backgroundPicture(const QWidget* widget);

  // The pixmap-cache key of a widget's look in one state: class name, object name and state joined
  // by "/". Widgets only read the cache under such keys; NS_Utilities::convertOnFly alone stores.
  static QString lookCacheKey(const QObject* widget, const QString& state);

  // What a look that is not in the pixmap cache is drawn over.
  enum class TLookGround {
    NotDrawn,  // nothing: without a stored picture the look is a null picture
    Unfilled,  // a new picture as it comes
    Transparent,  // a clear picture
    Background,  // the background under the widget
  };
  // The body of lookupPixmapInCache for a widget whose looks may be stored: the picture stored
  // under key (an empty key: none is looked up); otherwise the look drawn by
  // repaintScreenPrimitive at the widget's size over the ground, a null picture while the widget
  // has no size.
  QPixmap cachedLook(const QString& key, TLookGround ground) const;

protected:
  // The paint handler of every widget of this base.
  void paintLook();
  // Font, palette, enabled and style changes redraw the look; window activation is swallowed.
  // True when the event was taken here (the toolkit's handler must not run).
  bool lookChangeEvent(QEvent* event);
  QWidget* self() const { return m_self; }

private:
  // Draws the look into the erase picture (the null form of updateErasePixmap, without the repaint).
  void drawLook();
  void setErasePixmap(const QPixmap& picture, bool drawn);
  // Where the widget stands in the ancestor whose picture it shows (none: the palette).
  struct TBackdrop {
    const QWidget* ancestor = nullptr;
    QPoint offset;
    bool operator==(const TBackdrop&) const = default;
  };
  static TBackdrop backdropOf(const QWidget* widget);

  QWidget* m_self;
  QPixmap m_erase;
  // The erase picture was drawn here: it follows the widget's size and the background under it.
  bool m_drawn = false;
  TBackdrop m_drawnOver;
};
