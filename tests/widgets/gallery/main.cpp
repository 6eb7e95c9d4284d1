// The widget gallery as a program: the editor online with the stand-in host's device simulator and
// the gallery's windows bound to it, until the first window is closed or the process is ended.
#include "TMeterGallery.h"
#include "TPictureGallery.h"
#include "TPopupGallery.h"
#include "TSliderGallery.h"
#include "TStripGallery.h"
#include "TWidgetGallery.h"
#include "forms/TimeDisplay.h"

#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "forms/genericEditor.h"
#include "support/HostWithSimulator.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
volatile std::sig_atomic_t s_quit = 0;
void onSignal(int)
{
  s_quit = 1;
}

QWidget* makeTimeCounter(TMemAPIBasic& server)
{
  // The window as the registry binds it, on its own outside a workspace.
  auto* counter = new TimeDisplay;
  server.assignServerChannel(counter, 0);
  return counter;
}

QWidget* makeEffectEditor(TMemAPIBasic& server)
{
  // The effect editor as the registry binds and builds it, on its own outside a workspace.
  auto* editor = new genericEditor(nullptr, nullptr, 0);
  server.assignServerChannel(editor, 0);
  editor->postInitialize(server);
  NS_Utilities::changeFontPointSize(8, 10, editor);
  NS_Utilities::changeFontPointSize(14, 20, editor);
  return editor;
}

// The choice popups' page with the key-in popup's grid open over its live value once it shows.
QWidget* makePopupPage(TMemAPIBasic& server)
{
  auto* page = new TPopupGallery(server);
  QTimer::singleShot(0, page, [page] { page->openKeyInGrid(); });
  return page;
}

template <class Page>
QWidget* makePage(TMemAPIBasic& server)
{
  return new Page(server);
}

// The gallery's pages: the option that shows a page alone (for its screenshot) and whether the
// page is among those shown when no option is given.
struct GalleryPage {
  const char* option;
  QWidget* (*make)(TMemAPIBasic&);
  bool shownByDefault;
};

// clang-format off
const GalleryPage kPages[] = {
    {"--widgets", &makePage<TWidgetGallery>, true},
    {"--sliders", &makePage<TSliderGallery>, true},
    {"--strips", &makePage<TStripGallery>, true},
    {"--pictures", &makePage<TPictureGallery>, true},
    {"--meters", &makePage<TMeterGallery>, false},
    {"--timecode", &makeTimeCounter, false},
    {"--effect", &makeEffectEditor, false},
    {"--popups", &makePopupPage, false},
};
// clang-format on

// The panel fonts the windows name, from the built bundle's resources (TOVRA_BUNDLE_DIR, else the
// bundle of the tree the gallery was built in), as the page makes them known when it loads.
void registerPanelFonts()
{
  QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  if (bundle.isEmpty())
    bundle = QStringLiteral(TOVRA_GALLERY_BUNDLE_DIR);
  if (NS_PanelFonts::registerFonts(bundle + QStringLiteral("/Contents/Resources")) == 0)
    std::fprintf(stderr, "tovra4k-widget-gallery: no panel fonts in %s: the texts are drawn in another font\n",
                 qPrintable(bundle));
}

}  // namespace

// A page's option shows that page alone, else the default pages are shown side by side.
int main(int argc, char** argv)
{
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  const GalleryPage* only = nullptr;
  for (int i = 1; i < argc; ++i)
    for (const GalleryPage& page : kPages)
      if (QByteArray(argv[i]) == page.option)
        only = &page;
  CAppServer* app = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
  registerPanelFonts();
  int result = 0;
  {
    HostWithSimulator host(500);
    if (!host.connected()) {
      std::fprintf(stderr, "tovra4k-widget-gallery: the plug-in did not connect\n");
      result = 1;
    } else {
      // Online first, so that the widgets' values go to the device.
      QElapsedTimer waited;
      waited.start();
      while (!host.server()->isOnlineState() && waited.elapsed() < 10000 && !s_quit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      std::fprintf(stderr, "tovra4k-widget-gallery: %s\n", host.server()->isOnlineState() ? "online" : "offline");
      std::vector<std::unique_ptr<QWidget>> windows;
      for (const GalleryPage& page : kPages) {
        if (only ? &page != only : !page.shownByDefault)
          continue;
        windows.emplace_back(page.make(*host.server()));
        QWidget& w = *windows.back();
        // Side by side, two to a row.
        if (windows.size() > 1) {
          const QWidget& before = *windows[windows.size() - 2];
          if (windows.size() % 2 == 0)
            w.move(before.frameGeometry().right() + 8, before.y());
          else
            w.move(windows[windows.size() - 3]->x(), windows[windows.size() - 3]->frameGeometry().bottom() + 8);
        }
        w.show();
      }
      while (!s_quit && !windows.empty() && windows.front()->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
  }
  app->release();
  return result;
}
