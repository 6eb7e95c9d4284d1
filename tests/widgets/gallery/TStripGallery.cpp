/*
 * Builds a page of channel-strip widgets that draw what the server holds: send bars, bus-assign
 * buttons, an EQ curve and three dynamics curves. The constructor writes the whole state through
 * set, then creates the widgets section by section, and binds them at the end. Each group has
 * channels of its own, so the values of one do not disturb another. The two bus-assign strips
 * share a channel and differ only in how they are bound.
 */
#include "TStripGallery.h"
#include "TBusAssignStrip.h"
#include "TGalleryPage.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CCompCurve.h"
#include "Widgets/CCompositeAux.h"
#include "Widgets/CCompositeRouter.h"
#include "Widgets/CEqCurve.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CRouterChild.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

using namespace NS_GalleryPage;

namespace {

constexpr int kRoutingBus1 = 3;
constexpr int kSurround51 = 2;

// The dynamics the curves show: (type, threshold in tenths of a dB, ratio value, knee or width,
// gain in tenths; the compander's gain at its top).
struct TDynamics {
  int type, threshold, ratio, knee, gain;
};
// Thresholds and gains are in tenths: -200 is -20.0 dB and 180 is 18.0 dB. The ratio is a coded
// value, not the ratio itself: 9 belongs to the curve captioned 4:1 and 7 to the one captioned
// 3:1. The rows match kCurveChannels and the curve captions by index.
constexpr TDynamics kDynamics[3] = {{0, -200, 9, 2, 40}, {1, -400, 7, 2, 0}, {2, -200, 9, 30, 180}};

}  // namespace

TStripGallery::TStripGallery(TMemAPIBasic& server, QWidget* parent) : TGalleryPageWidget(server, parent)
{
  NS_GalleryPage::setUp(this, "TStripGallery", kTitle, QStringLiteral("GalleryStripBack.png"));

  // The values shown; the device gets them too.
  for (int n = 1; n <= 8; ++n) {
    // Sends count from 1, the table and the parameters from 0. A send takes three parameters in
    // the order on, pre, level: send 5 reads kSends[4] and writes parameters 12, 13 and 14.
    const TSend& s = kSends[n - 1];
    set(Elem::kInputAUX, 3 * (n - 1), kAuxChannel, s.on);
    set(Elem::kInputAUX, 3 * (n - 1) + 1, kAuxChannel, s.pre);
    set(Elem::kInputAUX, 3 * (n - 1) + 2, kAuxChannel, s.level);
  }
  // Bit k of kBuses switches bus k + 1, so bit 0 goes to parameter 3 and bit 7 to parameter 10.
  for (int k = 0; k < 8; ++k)
    set(Elem::kInputRouting, kRoutingBus1 + k, kRouterChannel, (kBuses >> k) & 1);
  set(Elem::kSceneSurroundMode, 0, 0, kSurround51);
  // The mode picks the parameter, one below its own number (2 gives 1), and k goes in the place of
  // the channel.
  for (int k = 0; k < 6; ++k)
    set(Elem::kSetupSurrBusAssign, kSurround51 - 1, k, kAssign51[k]);
  for (int i = 0; i < 3; ++i) {
    const TDynamics& d = kDynamics[i];
    const int ch = kCurveChannels[i];
    set(Elem::kInputComp, Param::kInputComp::kCompType, ch, d.type);
    set(Elem::kInputComp, 9, ch, d.threshold);
    set(Elem::kInputComp, Param::kInputComp::kCompRatio, ch, d.ratio);
    set(Elem::kInputComp, Param::kInputComp::kCompKnee, ch, d.knee);
    set(Elem::kInputComp, Param::kInputComp::kCompGain, ch, d.gain);
  }
  // A low shelf lift, a narrow low-mid cut, a wide high-mid presence lift and the low-pass on.
  const int eqValues[15] = {0, 41, 22, 120, 0, 12, 48, -120, 30, 84, 90, 43, 118, 0, 1};
  // The position in the array is the parameter number, so the order of the fifteen values must not
  // change.
  for (int i = 0; i < 15; ++i)
    set(Elem::kInputEQ, i, kEqChannel, eqValues[i]);

  QWidget* sends = section(tr("AUX SENDS"), QRect(24, 54, 170, 130));
  auxLow = auxStrip(sends, "auxLow", 1, QPoint(0, 22));
  auxHigh = auxStrip(sends, "auxHigh", 5, QPoint(86, 22));
  caption(sends, tr("SENDS 1-4"), QRect(0, 56, 80, 14));
  caption(sends, tr("SENDS 5-8"), QRect(86, 56, 80, 14));
  caption(sends, tr("ON / PRE / OFF / OFF PRE"), QRect(0, 80, 166, 14));

  QWidget* buses = section(tr("BUS ASSIGN"), QRect(214, 54, 200, 130));
  // Both strips are made alike; the binding at the end is what makes one stereo and the other 5.1.
  routerStereo = busAssignStrip(buses, "routerStereo");
  routerStereo->move(0, 20);
  router51 = busAssignStrip(buses, "router51");
  router51->move(100, 20);
  caption(buses, tr("STEREO"), QRect(0, 86, 67, 14));
  caption(buses, tr("5.1"), QRect(100, 86, 67, 14));

  QWidget* equaliser = section(tr("EQ CURVE"), QRect(434, 54, 302, 130));
  eq = new CEqCurve(equaliser, "eqCurve");
  eq->setGeometry(0, 20, 300, 91);
  eq->setNamedAddress("FEkInputEQ");
  caption(equaliser, tr("LOW SHELF, LOW-MID CUT, HIGH-MID LIFT, LPF"), QRect(0, 114, 300, 14));

  QWidget* dynamics = section(tr("DYNAMICS"), QRect(24, 196, 712, 136));
  const char* curveCaptions[3] = {"COMP 4:1", "EXPANDER 3:1", "COMPANDER (H)"};
  for (int i = 0; i < 3; ++i) {
    auto* c = new CCompCurve(dynamics, qPrintable(QStringLiteral("curve%1").arg(i)));
    c->setGeometry(130 * i, 20, 91, 91);
    c->setNamedAddress("FEkInputComp/kCompThreshold");
    caption(dynamics, tr(curveCaptions[i]), QRect(130 * i, 114, 91, 14));
    curves << c;
  }
  // The casts give the braced list a single element type, which the loop needs because the EQ and
  // dynamics curves are different classes. The list takes curves[0] to curves[2], so it must stay
  // after the loop that fills them.
  for (QWidget* curve : {static_cast<QWidget*>(eq), static_cast<QWidget*>(curves[0]), static_cast<QWidget*>(curves[1]),
                         static_cast<QWidget*>(curves[2])}) {
    QPalette p = curve->palette();
    p.setColor(QPalette::Window, kField);
    curve->setPalette(p);
  }

  // Binding: each on its own channel; the stereo strip's buttons alone.
  m_server.assignServerChannel(sends, kAuxChannel);
  // Here the channel goes to the buttons one by one and the strip itself is left out, while
  // router51 below is assigned as a whole.
  for (CRouterChild* b : routerStereo->buttons())
    m_server.assignServerChannel(b, kRouterChannel);
  m_server.assignServerChannel(router51, kRouterChannel);
  // The section is passed instead of the curve, as with the aux sends above; the widgets inside
  // are reached through their container.
  m_server.assignServerChannel(equaliser, kEqChannel);
  for (int i = 0; i < 3; ++i)
    m_server.assignServerChannel(curves[i], kCurveChannels[i]);
}

// The constructor's one way to write a value: it marks all dirty flags and posts the value to the
// device as well.
void TStripGallery::set(int element, int param, int channel, long value)
{
  m_server.setIndParam(element, param, channel, value, TServerValues::dirtyAllFlags(), kPostToDevice);
}

// Makes a strip of four sends, numbered from firstSend. It is not bound here; that happens through
// its section.
CCompositeAux* TStripGallery::auxStrip(QWidget* parent, const char* name, int firstSend, const QPoint& at)
{
  auto* strip = new CCompositeAux(parent, name);
  strip->setGeometry(QRect(at, QSize(72, 30)));
  strip->setOffPostFader(picture("GalleryAuxOffPost.png"));
  strip->setOffPreFader(picture("GalleryAuxOffPre.png"));
  // The thumb picture serves as the "on, post fader" state and completes the four combinations of
  // on or off with pre or post.
  strip->setThumbImage(picture("GalleryAuxOnPost.png"));
  strip->setOnPreFader(picture("GalleryAuxOnPre.png"));
  strip->setNumChildren(4);
  strip->setHeaderSpace(1);
  strip->setSeparation(7);
  // The children's numbers replace %1 in the two addresses below: a start of 5 gives kAUX5On to
  // kAUX8On and the matching levels.
  strip->setChildIndexStart(firstSend);
  strip->setAltNamedAddress("FEkInputAUX/kAUX%1On");
  strip->setNamedAddress("FEkInputAUX/kAUX%1Level");
  return strip;
}
