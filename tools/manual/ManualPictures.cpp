// Takes the pictures of the user's manual from the product itself: the plug-in's editor page in a
// host window, online with the device simulator over the host's MIDI ports, and each editor window
// and dialog the manual shows, drawn by the toolkit under its offscreen platform and written as PNG
// files. Each picture is of its window alone: a window that leaves pixels inside its frame undrawn
// (they would show what lies beneath it) fails the tool with a sentence naming the picture. The
// build runs it, so the pictures always show the windows as they are: in parts side by side, each
// its own host online with its own simulator (--part K/N: the Kth of N runs of the list in a row,
// counted from 0; the whole list without it).
//
//   tovra-manual-pictures --bundle DIR --out DIR [--library-file FILE] [--part K/N]
#include "ManualPictureList.h"

#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "SimulatorPresets.h"
#include "appserver/CAppServer.h"
#include "forms/Library.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/carbon/NativeWindow.h"
#include "platform/cf/CFBundle.h"
#include "platform/com/PluginInterfaces.h"
#include "support/HostWithSimulator.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using namespace NS_ManualPictures;

constexpr int kPageWidth = 996;
constexpr int kPageHeight = 716;
// The simulator's presence replies, as often as the stand-in host's.
constexpr int kPresenceIntervalMs = 1000;
// Bounds of the waits: the device's answers have stopped for kQuietMs, never longer than kSettleMs.
constexpr int kQuietMs = 150;
constexpr int kSettleMs = 4000;
constexpr int kOnlineBoundMs = 30000;
// The channel whose pairing the pairing dialog shows.
constexpr int kPairingChannel = 4;

// Delivers posted events, timers and window-system events on this (the GUI) thread for a while.
void pump(int ms)
{
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::yieldCurrentThread();
  } while (clock.elapsed() < ms);
}

bool pumpUntil(const std::function<bool()>& done, int boundMs)
{
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > boundMs)
      return false;
    pump(5);
  }
  return true;
}

// Lets the window take what the device answers: until no answer has come for a moment.
void settle(HostWithSimulator& host)
{
  QElapsedTimer clock;
  clock.start();
  int answered = host.device().requestsAnswered();
  QElapsedTimer quiet;
  quiet.start();
  while (clock.elapsed() < kSettleMs && quiet.elapsed() < kQuietMs) {
    pump(10);
    const int now = host.device().requestsAnswered();
    if (now != answered) {
      answered = now;
      quiet.restart();
    }
  }
}

// The host's window with the editor page of the plug-in instance active in it.
class ActivePage {
public:
  explicit ActivePage(HostWithSimulator& host)
  {
    const Rect bounds{30, 20, 30 + kPageHeight, 20 + kPageWidth};
    CreateNewWindow(&bounds, &m_window);
    CFUUIDRef id = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IPropertyPage);
    m_page = dynamic_cast<CompIPropertyPage*>(static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, id)));
    CFRelease(id);
    if (!m_page)
      return;
    IUnknown* objects[] = {static_cast<IMPInitialise*>(host.outer())};
    m_page->SetObjects(1, objects);
    const tagRECT rect{0, 0, kPageWidth, kPageHeight};
    m_activated = m_page->Activate(reinterpret_cast<void**>(m_window), &rect, false) == S_OK;
  }
  ~ActivePage()
  {
    if (m_page) {
      m_page->Deactivate();
      pump(20);
      m_page->Release();
    }
    DisposeWindow(m_window);
  }
  ActivePage(const ActivePage&) = delete;
  ActivePage& operator=(const ActivePage&) = delete;
  bool activated() const { return m_activated; }

private:
  WindowRef m_window = 0;
  CompIPropertyPage* m_page = nullptr;
  bool m_activated = false;
};

// The window as the editor shows it: with its frame and title in the workspace, or with the dock
// window that holds it.
QWidget* framed(QWidget* window)
{
  for (QWidget* w = window; w; w = w->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(w) || qobject_cast<QDockWidget*>(w))
      return w;
  return window;
}

// The window drawn by itself, from its frame's corner, on a ground of one colour.
QImage drawnOver(QWidget* widget, const QColor& ground)
{
  const qreal ratio = widget->devicePixelRatioF();
  QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(ground);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

// The pixels of a window's frame that the window leaves, in part or whole, to what lies beneath
// it: those that differ between its pictures over two grounds, all of a size.
std::vector<char> undrawn(const QImage& black, const QImage& white)
{
  std::vector<char> open(size_t(black.width()) * size_t(black.height()), 0);
  for (int y = 0; y < black.height(); ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(black.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(white.constScanLine(y));
    for (int x = 0; x < black.width(); ++x)
      open[size_t(y) * size_t(black.width()) + size_t(x)] = lineA[x] != lineB[x];
  }
  return open;
}

// The undrawn pixels inside the window's outline: those not reached from the frame's edge through
// undrawn pixels (the rounded corners of a title bar lie outside it). Their extent, or an empty
// rectangle.
QRect holes(std::vector<char> open, int width, int height)
{
  std::vector<QPoint> reach;
  auto enter = [&](int x, int y) {
    char& pixel = open[size_t(y) * size_t(width) + size_t(x)];
    if (pixel == 1) {
      pixel = 2;
      reach.push_back({x, y});
    }
  };
  for (int x = 0; x < width; ++x) {
    enter(x, 0);
    enter(x, height - 1);
  }
  for (int y = 0; y < height; ++y) {
    enter(0, y);
    enter(width - 1, y);
  }
  while (!reach.empty()) {
    const QPoint p = reach.back();
    reach.pop_back();
    if (p.x() > 0)
      enter(p.x() - 1, p.y());
    if (p.x() + 1 < width)
      enter(p.x() + 1, p.y());
    if (p.y() > 0)
      enter(p.x(), p.y() - 1);
    if (p.y() + 1 < height)
      enter(p.x(), p.y() + 1);
  }
  QRect area;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (open[size_t(y) * size_t(width) + size_t(x)] == 1)
        area |= QRect(x, y, 1, 1);
  return area;
}

// A picture of the window alone: what the window draws within its frame, and nothing else. The
// window is drawn over a black and over a white ground: a pixel inside its outline that differs is
// one the window leaves to whatever lies beneath it, and the picture is refused. What lies outside
// the outline stays clear.
bool save(QWidget* widget, const QString& path)
{
  const QString name = QFileInfo(path).completeBaseName();
  const QImage black = drawnOver(widget, Qt::black);
  const QImage white = drawnOver(widget, Qt::white);
  if (black.isNull() || black.size() != white.size()) {
    std::fprintf(stderr, "tovra-manual-pictures: the window of the picture %s could not be drawn\n", qPrintable(name));
    return false;
  }
  if (const QRect foreign = holes(undrawn(black, white), black.width(), black.height()); !foreign.isEmpty()) {
    std::fprintf(stderr,
                 "tovra-manual-pictures: the picture %s is not of its window alone: the window (%d x %d) leaves "
                 "the pixels from (%d, %d) to (%d, %d) to what lies beneath it\n",
                 qPrintable(name), black.width(), black.height(), foreign.left(), foreign.top(), foreign.right(),
                 foreign.bottom());
    return false;
  }
  if (!drawnOver(widget, Qt::transparent).save(path, "PNG")) {
    std::fprintf(stderr, "tovra-manual-pictures: could not write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

class PictureTaker {
public:
  PictureTaker(HostWithSimulator& host, QString out, QString libraryFile)
      : m_host(host), m_out(std::move(out)), m_libraryFile(std::move(libraryFile))
  {
  }

  bool take(const TPicture& picture)
  {
    const QString path = QDir(m_out).filePath(QString::fromLatin1(picture.file) + QStringLiteral(".png"));
    switch (picture.shows) {
    case EShows::Page:
      return save(server().mainWidget()->window(), path);
    case EShows::Window:
    case EShows::AddOnWindow:
      return window(picture, path);
    case EShows::Dialog:
      return dialog(picture.opener, path);
    }
    return false;
  }

private:
  TMemAPI& server() { return *m_host.server(); }

  QWidget* open(const TPicture& picture)
  {
    TMemAPI& s = server();
    switch (picture.opener) {
    case EOpener::EffectEditor:
      return s.editor_generic_helper(-1, -1);
    case EOpener::Library: {
      QWidget* w = s.open_any_editor(TMemAPIBasic::kEditorEffectLibrary, nullptr, 0);
      if (auto* library = qobject_cast<Library*>(w); library && !m_libraryFile.isEmpty())
        library->openLibraryFile(m_libraryFile);
      return w;
    }
    case EOpener::GraphicEQ:
      return s.editor_geq_helper(-1);
    case EOpener::Mixer:
      return s.editor_mixer_helper(-1, nullptr);
    case EOpener::Stereo:
      return s.editor_stereo_helper(-1);
    case EOpener::Surround:
      return s.editor_surround_helper(-1);
    case EOpener::SelectedChannel:
      return s.editor_selectedChannel_helper(-1);
    case EOpener::TimeCode:
      return s.editor_timecode_helper(-1);
    case EOpener::MeterWindow:
      return s.editor_meterWindow_helper(-1);
    default:
      break;
    }
    if (picture.shows == EShows::AddOnWindow)
      return s.open_any_editor(TMemAPIBasic::EEditorIdentifier(picture.editor), nullptr, 0);
    return nullptr;
  }

  // The device's effect unit 0 takes the add-on type as the device does on a type change (with the
  // type's own starting words; every add-on is installed from power-on) and is switched on, as the
  // device itself reports it. A type the device refuses is said in its sentence.
  bool loadAddOn(int type)
  {
    const QString effect = QString::number(Elem::kEffect) + QLatin1Char(',');
    const QString typeValue = effect + QString::number(Param::kEffect::kEffectType) + QStringLiteral(",0=");
    const QString utilityValue = effect + QString::number(Param::kEffect::kEffectUtility) + QStringLiteral(",0=1");
    const SimulatorPresets presets =
        SimulatorPresets::parse({QStringLiteral("--sim-value"), typeValue + QString::number(type),
                                 QStringLiteral("--sim-value"), utilityValue});
    for (const QString& refused : presets.refusals())
      std::fprintf(stderr, "tovra-manual-pictures: %s\n", qPrintable(refused));
    presets.apply(m_host.simulator());
    return pumpUntil(
        [&] {
          return server().getIndParam(Elem::kEffect, Param::kEffect::kEffectType, 0) == type &&
                 server().getIndParam(Elem::kEffectAddOnEnable, Param::kEffectAddOnEnable::kAddOnEnable, type) == 1 &&
                 server().getIndParam(Elem::kEffect, Param::kEffect::kEffectUtility, 0) == 1;
        },
        kOnlineBoundMs);
  }

  bool window(const TPicture& picture, const QString& path)
  {
    if (picture.shows == EShows::AddOnWindow && !loadAddOn(picture.type)) {
      std::fprintf(stderr, "tovra-manual-pictures: the device did not take effect type %d\n", picture.type);
      return false;
    }
    QPointer<QWidget> w = open(picture);
    if (!w) {
      std::fprintf(stderr, "tovra-manual-pictures: no window for %s\n", picture.file);
      return false;
    }
    settle(m_host);
    if (!w) {
      std::fprintf(stderr, "tovra-manual-pictures: the window for %s closed\n", picture.file);
      return false;
    }
    QPointer<QWidget> frame = framed(w);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame.data()); sub && sub->mdiArea())
      sub->mdiArea()->setActiveSubWindow(sub);
    frame->raise();
    pump(20);
    const bool ok = save(frame, path);
    if (frame)
      frame->close();
    pump(20);
    return ok;
  }

  // Runs the dialog's command; from the dialog's own event loop, once it has settled, the dialog
  // is drawn and closed.
  bool dialog(EOpener opener, const QString& path)
  {
    bool saved = false;
    QElapsedTimer shown;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible())
        return;
      if (!shown.isValid())
        shown.start();
      if (shown.elapsed() < 2 * kQuietMs)
        return;
      watcher.stop();
      saved = save(modal, path);
      modal->close();
    });
    watcher.start();
    TMemAPI& s = server();
    switch (opener) {
    case EOpener::SystemSetup:
      s.askUser2systemSetup();
      break;
    case EOpener::DeviceSetup:
      s.askUser2consoleSetup();
      break;
    case EOpener::Synchronization:
      s.askUser2sync();
      break;
    case EOpener::Pairing:
      s.doPairingDialog(kPairingChannel, s.mainWidget());
      break;
    case EOpener::About:
      s.doAbout();
      break;
    default:
      break;
    }
    watcher.stop();
    pump(20);
    return saved;
  }

  HostWithSimulator& m_host;
  QString m_out;
  QString m_libraryFile;
};

// The editor's debugging notes stay out of the build's output; warnings go to it.
void quietDebugOutput(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type == QtDebugMsg || type == QtInfoMsg || message.contains(QLatin1String("propagateSizeHints")))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

QString argument(const QStringList& args, const QString& name)
{
  const qsizetype at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// The part of the picture list a run takes: [first, end).
struct TPart {
  size_t first = 0;
  size_t end = std::size(kPictures);
};

// "K/N", 0 <= K < N <= the number of pictures; false for anything else.
bool parsePart(const QString& text, TPart& part)
{
  const QStringList numbers = text.split(QLatin1Char('/'));
  bool okIndex = false;
  bool okCount = false;
  const qsizetype index = numbers.size() == 2 ? numbers[0].toLongLong(&okIndex) : -1;
  const qsizetype count = numbers.size() == 2 ? numbers[1].toLongLong(&okCount) : 0;
  const auto pictures = qsizetype(std::size(kPictures));
  if (!okIndex || !okCount || count < 1 || count > pictures || index < 0 || index >= count)
    return false;
  part.first = size_t(index * pictures / count);
  part.end = size_t((index + 1) * pictures / count);
  return true;
}

int run(const QString& bundlePath, const QString& out, const QString& libraryFile, const TPart& part)
{
  CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, bundlePath);
  if (!bundle) {
    std::fprintf(stderr, "tovra-manual-pictures: no plug-in bundle at %s\n", qPrintable(bundlePath));
    return 1;
  }
  int failures = 0;
  {
    HostWithSimulator host(kPresenceIntervalMs);
    if (!host.connected()) {
      std::fprintf(stderr, "tovra-manual-pictures: the plug-in did not connect\n");
      CFRelease(bundle);
      return 1;
    }
    ActivePage page(host);
    if (!page.activated() || !pumpUntil([&] { return host.server()->isOnlineState(); }, kOnlineBoundMs)) {
      std::fprintf(stderr, "tovra-manual-pictures: the editor page did not come online with the simulator\n");
      CFRelease(bundle);
      return 1;
    }
    // The page's default windows, with what the device reports.
    settle(host);
    PictureTaker taker(host, out, libraryFile);
    for (size_t i = part.first; i < part.end; ++i)
      if (!taker.take(kPictures[i]))
        ++failures;
    host.server()->window_closeAll(0);
    pump(20);
  }
  CFRelease(bundle);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
  // The toolkit draws without a display; the settings the editor keeps go to a folder of this run.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  QTemporaryDir home;
  if (!home.isValid())
    return 1;
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));

  QStringList args;
  for (int i = 1; i < argc; ++i)
    args << QString::fromLocal8Bit(argv[i]);
  const QString bundlePath = argument(args, QStringLiteral("--bundle"));
  const QString out = argument(args, QStringLiteral("--out"));
  const QString libraryFile = argument(args, QStringLiteral("--library-file"));
  const QString partText = argument(args, QStringLiteral("--part"));
  TPart part;
  if (bundlePath.isEmpty() || out.isEmpty() ||
      (args.contains(QStringLiteral("--part")) && !parsePart(partText, part))) {
    std::fprintf(stderr, "usage: tovra-manual-pictures --bundle DIR --out DIR [--library-file FILE] [--part K/N]\n");
    return 2;
  }
  if (!QDir().mkpath(out))
    return 1;

  qInstallMessageHandler(quietDebugOutput);
  CAppServer* app = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
  const int result = run(bundlePath, out, libraryFile, part);
  app->release();
  return result;
}
