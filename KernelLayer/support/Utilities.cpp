/*
 * Holds the shared helpers for threads, widgets and pixmaps. mainThreadRunning depends on
 * setGuiThread having run first. Greying a window runs from hideShowWidgets through
 * createDisabledImage and adjustImageLevels to adjustPixelLevels, and the resulting picture is
 * painted on a cover child that later calls find again by its object name. Pictures come from the
 * image factory or a file, and scaled ones are shared through the toolkit's pixmap cache.
 */
#include "KernelLayer/support/Utilities.h"

#include "KernelLayer/support/AssertSources.h"
#include "imagelibrary/TMimeSourceFactory.h"
#include "platform/cf/CFBundle.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/files/RegularFileRead.h"

#include <QApplication>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QThread>
#include <QTransform>
#include <QUrl>
#include <QWidget>

#include <atomic>

namespace NS_Utilities {
namespace {

// The copy mainThreadRunning reads, atomic because it may be asked from any thread; setGuiThread
// keeps it equal to the plain pointer.
std::atomic<QThread*> s_guiThreadAtomic{nullptr};

}  // namespace

QThread* s_guiThread = nullptr;
const char* const kDisabledCoverName = "1976_disabled_widget_name_1965";
const char* const kFallbackImageFolder = "./images/";
const char* const kPluginBundleIdentifier = "com.corvane.mixorra2.tovra4kplixeditor";

void setGuiThread(QThread* thread)
{
  s_guiThread = thread;
  s_guiThreadAtomic.store(thread);
}

// False on every thread until setGuiThread has recorded one.
bool mainThreadRunning()
{
  QThread* gui = s_guiThreadAtomic.load();
  return gui && QThread::currentThread() == gui;
}

void milisecondDelay(long ms)
{
  // A negative delay cast to unsigned would become an enormous sleep.
  if (ms > 0)
    QThread::msleep(static_cast<unsigned long>(ms));
}

void changeFontPointSize(int oldSize, int newSize, QWidget* w)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kUtilities, w && newSize > 0, "w && newSize > 0"))
    return;
  // Children go first, so each is compared by its size before the parent's new font can pass down
  // to it.
  const QList<QWidget*> children = w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* child : children)
    changeFontPointSize(oldSize, newSize, child);
  // Widgets that merely inherit their font are left alone and follow their parent. A font set in
  // pixels has point size -1, so only oldSize 0 reaches it.
  if (w->testAttribute(Qt::WA_SetFont)) {
    QFont font = w->font();
    if (oldSize == 0 || font.pointSize() == oldSize) {
      font.setPointSize(newSize);
      w->setFont(font);
    }
  }
}

bool cancelPopupWidgets()
{
  if (!qApp)
    return true;
  // The application's own thread also counts, which covers calls made before setGuiThread. Other
  // threads close nothing and only learn whether a popup is active.
  if (mainThreadRunning() || QThread::currentThread() == qApp->thread()) {
    if (QWidget* popup = QApplication::activePopupWidget())
      popup->close();
  }
  return QApplication::activePopupWidget() == nullptr;
}

int numberOfWidgets(QWidget* widget)
{
  if (!widget)
    return int(QApplication::allWidgets().size());
  return int(widget->findChildren<QWidget*>().size());
}

QWidget* checkForSystemLimit(QWidget* widget, const char*)
{
  // Null is reported but still returned to the caller.
  SYS_ASSERT_IN(NS_AssertSources::kUtilities, widget, "widget");
  return widget;
}

void dumpStatistics(QWidget*) {}

// With the disabled factors, s = 200 loses 170 and becomes 30, while v = 100 gains trunc(155 *
// 0.65) = 100 and becomes 200. A grey has hue -1, which fromHsv accepts back.
QRgb adjustPixelLevels(QRgb pixel, float saturationFactor, float valueFactor)
{
  int h = 0, s = 0, v = 0;
  QColor(pixel).getHsv(&h, &s, &v);
  s = s - int(float(s) * saturationFactor);
  v = v + int(float(255 - v) * valueFactor);
  s = clip(s, 0, 255);
  v = clip(v, 0, 255);
  return QColor::fromHsv(h, s, v).rgb() | 0xFF000000u;
}

void adjustImageLevels(QPixmap& source, QPixmap& target, float saturationFactor, float valueFactor)
{
  // This format holds one QRgb per pixel, as the cast of the scan line requires. Working on an
  // image of its own lets source and target be the same pixmap.
  QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      line[x] = adjustPixelLevels(line[x], saturationFactor, valueFactor);
  }
  target = QPixmap::fromImage(image);
}

void createDisabledImage(QWidget* widget, QPixmap* out)
{
  if (!widget || !out)
    return;
  // The window's picture as it shows: its look (palette, style sheet) applied to it and its
  // children, also before it has first shown.
  widget->ensurePolished();
  QPixmap grab = widget->grab();
  adjustImageLevels(grab, *out, kDisabledSaturationFactor, kDisabledValueFactor);
}

// Without final, disable covers the window and hides its children, and enable reverses that. With
// final, the cover is deleted first; then disable schedules the window's deletion and enable shows
// the window itself.
void hideShowWidgets(bool disable, QWidget* window, bool final)
{
  if (!window)
    return;
  QWidget* cover = window->findChild<QWidget*>(QLatin1String(kDisabledCoverName));
  if (final && cover) {
    delete cover;
    cover = nullptr;
  }
  // Listed after the cover may have been deleted, so that no dangling pointer is in the list.
  const QList<QWidget*> children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  if (!disable) {
    if (final) {
      window->show();
      return;
    }
    if (cover)
      cover->hide();
    for (QWidget* child : children)
      if (child != cover)
        child->show();
    return;
  }
  if (final) {
    // Deletion waits for the event loop, so a handler of the window itself can still return.
    window->deleteLater();
    return;
  }
  if (!cover) {
    cover = new QWidget(window);
    cover->setObjectName(QLatin1String(kDisabledCoverName));
  }
  // Greyed already, also while the window itself is not shown yet (each change of the device
  // may ask again before it first shows): a snapshot now would be one of the cover, faded again.
  // A cover shown and not hidden since; a new one (not yet shown) is not.
  if (cover->testAttribute(Qt::WA_WState_ExplicitShowHide) && !cover->isHidden())
    return;
  QPixmap snapshot;
  // Taken while the children still show and the cover does not; hiding them first would leave them
  // out of the picture.
  createDisabledImage(window, &snapshot);
  cover->setGeometry(0, 0, window->width(), window->height());
  QPalette palette = cover->palette();
  palette.setBrush(QPalette::Window, QBrush(snapshot));
  cover->setPalette(palette);
  cover->setAutoFillBackground(true);
  cover->show();
  cover->raise();
  for (QWidget* child : children)
    if (child != cover)
      child->hide();
}

// Shift with the right button gives 0x300; Control with the right button is still just 0x200.
int modifierStateFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
  int state = 0;
  if (modifiers & Qt::ShiftModifier)
    state |= 0x100;
  if ((modifiers & Qt::ControlModifier) || (buttons & Qt::RightButton))
    state |= 0x200;
  if (modifiers & Qt::AltModifier)
    state |= 0x400;
  return state;
}

int modifierState()
{
  return modifierStateFrom(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons());
}

QPixmap loadPixmap(QString& name, const QString* folder)
{
  QPixmap pixmap;
  const QImage builtIn = TMimeSourceFactory::defaultFactory()->data(name);
  if (!builtIn.isNull())
    pixmap = QPixmap::fromImage(builtIn);
  if (pixmap.isNull()) {
    // A picture of the folder is read as any outside file: only a regular file, to its bound.
    constexpr qint64 kMaxPictureBytes = qint64(16) << 20;
    // Folder and name are joined as they stand, so the folder must end in a slash.
    const QString path = (folder ? *folder : QString::fromLatin1(kFallbackImageFolder)) + name;
    const FileRead read = readRegularFile(path, kMaxPictureBytes);
    if (read.ok())
      pixmap.loadFromData(read.bytes);
    else if (read.result != FileReadResult::Missing)
      qWarning("%s.", qPrintable(read.sentence(path)));
  }
  // Also reached when the bytes read are no decodable picture. A missing file is reported only
  // here, and an empty name not at all.
  if (pixmap.isNull() && !name.isEmpty())
    qWarning("The picture \"%s\" is missing.", qPrintable(name));
  return pixmap;
}

QPixmap loadPixmap(const char* name)
{
  QString n = QString::fromLatin1(name);
  return loadPixmap(n);
}

bool getPixmapRef(QPixmap& pixmap, const QString& key)
{
  return QPixmapCache::find(key, &pixmap);
}

void convertOnFly(QPixmap& out, const QPixmap& reference, const QPixmap& source, const QString& key)
{
  if (reference.size() == source.size()) {
    out = source;
    return;
  }
  // A hit is returned without comparing sizes, so the key must tell apart both the picture and the
  // wanted size.
  if (getPixmapRef(out, key))
    return;
  // A reference of 50x20 and a source of 100x40 give 0.5 on both axes; a null reference keeps the
  // scale at 1.
  float sx = 1.0f, sy = 1.0f;
  if (!reference.isNull() && source.width() > 0 && source.height() > 0) {
    sx = float(reference.width()) / float(source.width());
    sy = float(reference.height()) / float(source.height());
  }
  out = source.transformed(QTransform::fromScale(double(sx), double(sy)), Qt::SmoothTransformation);
  QPixmapCache::insert(key, out);
}

QString moduleLocation(QString* bundleId)
{
  // A null, empty or unknown identifier falls back to the main bundle.
  CFBundleRef bundle = nullptr;
  if (bundleId && !bundleId->isEmpty())
    bundle = CFBundleGetBundleWithIdentifier(QString::fromLatin1(bundleId->toLatin1()));
  if (!bundle)
    bundle = CFBundleGetMainBundle();
  if (!SYS_ASSERT_IN(NS_AssertSources::kUtilities, bundle, "bundle"))
    return QString();
  const QString path = CFBundleCopyResourcesDirectoryPath(bundle);
  if (!SYS_ASSERT_IN(NS_AssertSources::kUtilities, !path.isEmpty(), "resPathCFString"))
    return QString();
  return path;
}

bool isPanther()
{
  // Gestalt gives the version in binary-coded decimal: 0x1030 is 10.3.0. Later systems pass too,
  // and a failed query counts as 0, hence false.
  SInt32 version = 0;
  if (Gestalt(gestaltSystemVersion, &version) != noErr)
    version = 0;
  return version >= 0x1030;
}

const char* trueOrFalse(bool value)
{
  // The leading space makes both words five characters wide.
  return value ? " TRUE" : "FALSE";
}

}  // namespace NS_Utilities
