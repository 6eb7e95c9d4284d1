// The widget gallery as a program: the editor online with the stand-in host's device simulator and
// the gallery window bound to it, until the window is closed or the process is ended.
#include "TMeterGallery.h"
#include "TSliderGallery.h"
#include "TimeDisplay.h"
#include "TWidgetGallery.h"

#include "CAppServer.h"
#include "Utilities.h"
#include "support/HostWithSimulator.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {
volatile std::sig_atomic_t s_quit = 0;
void onSignal(int)
{
  s_quit = 1;
}
}  // namespace

// "--sliders" shows the slider family's page alone (for its screenshot), "--meters" the meters' page
// alone, "--timecode" the Timecode Counter window, else the gallery and the slider page.
int main(int argc, char** argv)
{
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  bool slidersOnly = false;
  bool metersOnly = false;
  bool timeCodeOnly = false;
  for (int i = 1; i < argc; ++i) {
    timeCodeOnly = timeCodeOnly || QByteArray(argv[i]) == "--timecode";
    slidersOnly = slidersOnly || QByteArray(argv[i]) == "--sliders";
    metersOnly = metersOnly || QByteArray(argv[i]) == "--meters";
  }
  CAppServer* app = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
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
      if (timeCodeOnly) {
        // The window as the registry binds it, on its own outside a workspace.
        TimeDisplay counter;
        host.server()->assignServerChannel(&counter, 0);
        counter.show();
        while (!s_quit && counter.isVisible())
          QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
      } else if (metersOnly) {
        TMeterGallery meters(*host.server());
        meters.show();
        while (!s_quit && meters.isVisible())
          QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
      } else {
        TWidgetGallery gallery(*host.server());
        // The slider family's page, a window of its own beside the gallery.
        TSliderGallery sliders(*host.server());
        QWidget& first = slidersOnly ? static_cast<QWidget&>(sliders) : gallery;
        if (!slidersOnly) {
          gallery.show();
          sliders.move(gallery.frameGeometry().right() + 8, gallery.y());
        }
        sliders.show();
        while (!s_quit && first.isVisible())
          QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
      }
    }
  }
  app->release();
  return result;
}
