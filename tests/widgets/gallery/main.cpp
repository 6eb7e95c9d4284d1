// The widget gallery as a program: the editor online with the stand-in host's device simulator and
// the gallery window bound to it, until the window is closed or the process is ended.
#include "TPopupGallery.h"
#include "TSliderGallery.h"
#include "TWidgetGallery.h"

#include "CAppServer.h"
#include "Utilities.h"
#include "support/HostWithSimulator.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <memory>
#include <cstdio>

namespace {
volatile std::sig_atomic_t s_quit = 0;
void onSignal(int)
{
  s_quit = 1;
}
}  // namespace

// "--sliders" shows the slider family's page alone (for its screenshot), "--popups" the choice
// popups' page alone with a grid open; else the gallery and the slider page.
int main(int argc, char** argv)
{
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  bool slidersOnly = false;
  bool popupsOnly = false;
  for (int i = 1; i < argc; ++i) {
    slidersOnly = slidersOnly || QByteArray(argv[i]) == "--sliders";
    popupsOnly = popupsOnly || QByteArray(argv[i]) == "--popups";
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
      TWidgetGallery gallery(*host.server());
      // The slider family's page, a window of its own beside the gallery.
      TSliderGallery sliders(*host.server());
      // The choice popups' page, made only to be shown alone with the key-in popup's grid open (it
      // selects a console channel of its own).
      std::unique_ptr<TPopupGallery> popups;
      if (popupsOnly)
        popups = std::make_unique<TPopupGallery>(*host.server());
      QWidget& first = popups ? static_cast<QWidget&>(*popups) : slidersOnly ? static_cast<QWidget&>(sliders) : gallery;
      if (popups) {
        popups->show();
        popups->openKeyInGrid();
      } else {
        if (!slidersOnly) {
          gallery.show();
          sliders.move(gallery.frameGeometry().right() + 8, gallery.y());
        }
        sliders.show();
      }
      while (!s_quit && first.isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
  }
  app->release();
  return result;
}
