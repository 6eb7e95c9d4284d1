// The widget gallery as a program: the editor online with the stand-in host's device simulator and
// the gallery window bound to it, until the window is closed or the process is ended.
#include "TSliderGallery.h"
#include "TWidgetGallery.h"

#include "CAppServer.h"
#include "Utilities.h"
#include "support/HostWithSimulator.h"

#include <QApplication>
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

int main(int, char**)
{
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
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
      TWidgetGallery gallery(*host.server());
      gallery.show();
      // The slider family's page, a window of its own beside the gallery.
      TSliderGallery sliders(*host.server());
      sliders.move(gallery.frameGeometry().right() + 8, gallery.y());
      sliders.show();
      while (!s_quit && gallery.isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
  }
  app->release();
  return result;
}
