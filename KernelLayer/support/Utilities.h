// Shared helpers of the plug-in: the GUI-thread test, delays, widget trees, greying out a window,
// modifier keys, pixmaps by image name, the bundle's resources, small value
// functions and the big-endian integers of host streams.
#pragma once

#include "platform/cf/CoreServices.h"
#include "platform/com/IStream.h"

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <cstdint>
#include <functional>

class QThread;
class QWidget;

namespace NS_Utilities {

// The GUI thread, recorded when the framework starts.
extern QThread* s_guiThread;
void setGuiThread(QThread* thread);

// True on the GUI thread.
bool mainThreadRunning();
// Blocks the calling thread.
void milisecondDelay(long ms);

// Sets every own font of the tree whose point size is oldSize (any size for 0) to newSize.
void changeFontPointSize(int oldSize, int newSize, QWidget* widget);
// Closes the active popup (GUI thread only); true when none is active afterwards.
bool cancelPopupWidgets();
// Widget descendants of the widget (all levels), or all widgets of the application for null.
int numberOfWidgets(QWidget* widget);
QWidget* checkForSystemLimit(QWidget* widget, const char* text);
void dumpStatistics(QWidget* widget);

// The cover of a greyed-out window and the levels of its dimmed snapshot.
extern const char* const kDisabledCoverName;
constexpr float kDisabledSaturationFactor = 0.85f;
constexpr float kDisabledValueFactor = 0.65f;

void hideShowWidgets(bool disable, QWidget* window, bool final);
void createDisabledImage(QWidget* widget, QPixmap* out);
// Every pixel in HSV: s' = s - trunc(s * saturationFactor), v' = v + trunc((255 - v) * valueFactor),
// hue kept, written back opaque.
void adjustImageLevels(QPixmap& source, QPixmap& target, float saturationFactor, float valueFactor);
// One pixel of the above, for its arithmetic.
QRgb adjustPixelLevels(QRgb pixel, float saturationFactor, float valueFactor);

// Button-state bits of the held modifiers: Shift 0x100, Control 0x200, Option (Alt) 0x400; the
// Command (Meta) key gives nothing; while the secondary mouse button is held, Control counts as held.
constexpr int kShiftState = 0x100;
constexpr int kControlState = 0x200;
constexpr int kOptionState = 0x400;
int modifierState();
int modifierStateFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The built-in image of that name, else the file folder + name (folder "./images/" when none).
extern const char* const kFallbackImageFolder;
QPixmap loadPixmap(QString& name, const QString* folder = nullptr);
// The same for a name given as Latin-1 text, from the fallback folder.
QPixmap loadPixmap(const char* name);
bool getPixmapRef(QPixmap& pixmap, const QString& key);
void convertOnFly(QPixmap& out, const QPixmap& reference, const QPixmap& source, const QString& key);

// Path of the resources folder of the bundle with that identifier, or of the main bundle.
QString moduleLocation(QString* bundleId);
// The bundle identifier of this plug-in.
extern const char* const kPluginBundleIdentifier;
bool isPanther();

template <class T>
int clip(T value, const T& low, const T& high)
{
  if (value < low)
    value = low;
  if (value > high)
    value = high;
  return int(value);
}

template <class T>
int sign(const T& value)
{
  return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

template <class T>
T yabs(const T& value)
{
  return value > -value ? value : -value;
}

const char* trueOrFalse(bool value);

// Nulls the pointer first, then deletes what it held.
template <class T>
void safe_delete1(T*& pointer)
{
  if (pointer) {
    T* taken = pointer;
    pointer = nullptr;
    delete taken;
  }
}

class TStateCounter {
public:
  void enable() const { ++m_count; }
  void disable() const { --m_count; }
  int count() const { return m_count; }

private:
  mutable int m_count = 0;
};

// The four bytes in reverse order.
template <class T>
T convert_int4(T value)
{
  static_assert(sizeof(T) == 4);
  auto v = static_cast<std::uint32_t>(value);
  v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
  return static_cast<T>(v);
}

// Four bytes of a host stream, most significant first. A stream that ends inside them gives
// E_FAIL when the stream itself reported no failure.
template <class T>
HRESULT read_int4(IStream* stream, T& value)
{
  static_assert(sizeof(T) == 4);
  std::uint8_t bytes[4] = {};
  ULONG done = 0;
  HRESULT hr = stream->Read(bytes, 4, &done);
  if (SUCCEEDED(hr) && done != 4)
    hr = E_FAIL;
  if (SUCCEEDED(hr))
    value = static_cast<T>((std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                           (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]));
  return hr;
}

template <class T>
HRESULT write_int4(IStream* stream, T value)
{
  static_assert(sizeof(T) == 4);
  const auto v = static_cast<std::uint32_t>(value);
  const std::uint8_t bytes[4] = {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
  ULONG done = 0;
  HRESULT hr = stream->Write(bytes, 4, &done);
  if (SUCCEEDED(hr) && done != 4)
    hr = E_FAIL;
  return hr;
}

}  // namespace NS_Utilities

using NS_Utilities::mainThreadRunning;
using NS_Utilities::safe_delete1;
