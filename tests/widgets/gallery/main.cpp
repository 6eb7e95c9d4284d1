// The widget gallery as a program: the editor online with the stand-in host's device simulator and
// the gallery window bound to it, until the window is closed or the process is ended.
#include "TPictureGallery.h"
#include "TSliderGallery.h"
#include "TStripGallery.h"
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

// "--sliders", "--strips" or "--pictures" shows that page alone (for its screenshot), else every
// window.
int main(int argc, char** argv)
{
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  bool slidersOnly = false;
  bool stripsOnly = false;
  bool picturesOnly = false;
  for (int i = 1; i < argc; ++i) {
    slidersOnly = slidersOnly || QByteArray(argv[i]) == "--sliders";
    stripsOnly = stripsOnly || QByteArray(argv[i]) == "--strips";
    picturesOnly = picturesOnly || QByteArray(argv[i]) == "--pictures";
  }
  const bool all = !slidersOnly && !stripsOnly && !picturesOnly;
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
      // The strips and curves, a window of its own too.
      TStripGallery strips(*host.server());
      // The picture widgets, a window of its own too.
      TPictureGallery pictures(*host.server());
      QWidget& first = slidersOnly  ? static_cast<QWidget&>(sliders)
                       : stripsOnly ? static_cast<QWidget&>(strips)
                       : picturesOnly ? static_cast<QWidget&>(pictures)
                                      : gallery;
      if (all) {
        gallery.show();
        sliders.move(gallery.frameGeometry().right() + 8, gallery.y());
        strips.move(gallery.x(), gallery.frameGeometry().bottom() + 8);
        pictures.move(sliders.x(), sliders.frameGeometry().bottom() + 8);
      }
      if (all || slidersOnly)
        sliders.show();
      if (all || stripsOnly)
        strips.show();
      if (all || picturesOnly)
        pictures.show();
      while (!s_quit && first.isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
  }
  app->release();
  return result;
}
