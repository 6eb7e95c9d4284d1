/*
 * Builds a page of meters that are moved by the server rather than by the page. The constructor
 * first switches peak hold on, then lays out one section per kind of meter and binds the widgets
 * as it goes. The level and reduction meters come from the meter helper, which stacks a lit
 * picture on a dark one; the gate lamps and the time display are set up in place. The widgets are
 * kept in public lists in channel order, so index i in a list is the widget bound to channel i.
 */
#include "TMeterGallery.h"
#include "TGalleryPage.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMeter.h"
#include "Widgets/CThresholdMeter.h"
#include "Widgets/CTimeDisplay.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "memAPI2/MemElementNumbers.h"

using namespace NS_GalleryPage;

namespace {

const QColor kCounterText(0x00, 0xff, 0x00);
const QColor kCounterBack(0x00, 0x00, 0x00);

const char* const kInputLevel = "FEkMeterInputRaw/kMeterChannel";
const char* const kInputReduction = "FEkMeterInputRaw/kMeterCompGR";
const char* const kInputGate = "FEkMeterInputRaw/kMeterGateOut";
const char* const kBusLevel = "FEkMeterBusRaw/kMeterChannel";
const char* const kChannelOn = "FEkInputChannelOn";
// The meter setup's peak hold.
constexpr int kMeterSetupPeakHold = 6;

}  // namespace

TMeterGallery::TMeterGallery(TMemAPIBasic& server, QWidget* parent) : TGalleryPageWidget(server, parent)
{
  NS_GalleryPage::setUp(this, "TMeterGallery", kTitle, QStringLiteral("GalleryMeterBack.png"));

  // Peak hold on: the level meters keep their highest segment lit.
  m_server.setIndParam(Elem::kSetupMeterSetup, kMeterSetupPeakHold, 0, 1L, TServerValues::dirtyAllFlags(),
                       kPostToDevice);

  QWidget* inputs = section(tr("INPUT LEVEL - 12 SEGMENTS"), QRect(24, 44, 200, 236));
  // Channels count from 0 and captions from 1: the meter named input1 is bound to channel 0. With
  // a step of 24 the eight meters start at x = 8 to 176, inside the section's width of 200.
  for (int i = 0; i < 8; ++i) {
    inputMeters << meter(inputs, QStringLiteral("input%1").arg(i + 1), "GalleryMeter12", kInputLevel,
                         QPoint(8 + 24 * i, 22), i);
    caption(inputs, QString::number(i + 1), QRect(24 * i, 172, 26, 14));
  }
  caption(inputs, tr("PEAK HOLD ON"), QRect(0, 190, 200, 14));

  QWidget* buses = section(tr("BUS - 32 POINTS"), QRect(240, 44, 110, 236));
  for (int i = 0; i < 4; ++i) {
    // The reduction flag has to be written out as false here to reach the points32 flag after it.
    busMeters << meter(buses, QStringLiteral("bus%1").arg(i + 1), "GalleryMeter32", kBusLevel, QPoint(8 + 24 * i, 22),
                       i, false, true);
    caption(buses, QString::number(i + 1), QRect(24 * i, 188, 26, 14));
  }

  QWidget* reductions = section(tr("COMP GAIN REDUCTION"), QRect(366, 44, 120, 236));
  for (int i = 0; i < 4; ++i) {
    reductionMeters << meter(reductions, QStringLiteral("reduction%1").arg(i + 1), "GalleryReduction", kInputReduction,
                             QPoint(8 + 24 * i, 22), i, true);
    caption(reductions, QString::number(i + 1), QRect(24 * i, 172, 26, 14));
  }
  caption(reductions, tr("GROWS FROM THE TOP"), QRect(0, 190, 120, 14));

  QWidget* effects = section(tr("INPUT 1-4 EQ OUT - HORIZONTAL"), QRect(502, 44, 234, 96));
  for (int i = 0; i < 4; ++i) {
    caption(effects, QString::number(i + 1), QRect(0, 20 + 18 * i, 14, 12));
    // These read the inputs' EQ output, as the heading says. The horizontal meters are stacked in
    // rows 18 apart, at y = 22, 40, 58 and 76.
    effectMeters << meter(effects, QStringLiteral("eqOut%1").arg(i + 1), "GalleryMeterH",
                          "FEkMeterInputRaw/kMeterEQOut", QPoint(22, 22 + 18 * i), i);
  }

  QWidget* gates = section(tr("GATE THRESHOLD - INPUTS 1-4"), QRect(502, 148, 234, 44));
  for (int i = 0; i < 4; ++i) {
    auto* lamp = new CThresholdMeter(gates, qPrintable(QStringLiteral("gate%1").arg(i + 1)));
    lamp->setImageList("GalleryThreshold_Off.png;GalleryThreshold_Above.png;GalleryThreshold_Below.png");
    lamp->setThresholdLevel(kGateThreshold);
    // The lamp takes two addresses, the channel's on state and its gate level; the one
    // assignServerChannel call below gives both the channel i.
    lamp->setStateNamedAddress(kChannelOn);
    lamp->setNamedAddress(kInputGate);
    lamp->move(20 + 54 * i, 22);
    caption(gates, QString::number(i + 1), QRect(54 * i, 22, 16, 14));
    gateLamps << lamp;
    m_server.assignServerChannel(lamp, i);
  }

  QWidget* counter = section(tr("TIME CODE"), QRect(502, 200, 234, 80));
  timeDisplay = new CTimeDisplay(counter, "timeDisplay");
  QPalette counterPalette = timeDisplay->palette();
  // The colours go to the roles the display itself reports, so they fit whichever roles it draws
  // with.
  counterPalette.setColor(timeDisplay->foregroundRole(), kCounterText);
  counterPalette.setColor(timeDisplay->backgroundRole(), kCounterBack);
  timeDisplay->setPalette(counterPalette);
  QFont counterFont = timeDisplay->font();
  counterFont.setPointSize(22);
  counterFont.setBold(false);
  timeDisplay->setFont(counterFont);
  // The size hint is asked for after setFont, so a hint that depends on the font sees the 22 point
  // one.
  timeDisplay->setGeometry(QRect(QPoint(0, 20), timeDisplay->sizeHint()));
  m_server.assignServerChannel(timeDisplay, 0);
}

// Returns the meter, not the slot it lies in; to move a meter on the page, its parent widget has
// to be moved. The name's bytes from qPrintable last only until the end of the constructor's
// statement.
CMeter* TMeterGallery::meter(QWidget* parent, const QString& name, const QString& pictures, const QString& address,
                             const QPoint& at, int channel, bool reduction, bool points32)
{
  // The dark segments are the picture under the meter; the lit picture is clipped over it.
  const QPixmap dark = picture(pictures + "_Off.png");
  auto* slot = new QWidget(parent);
  slot->setGeometry(QRect(at, dark.size()));
  CWidgetPaintBase::setBackgroundPicture(slot, dark);
  auto* m = new CMeter(slot, qPrintable(name));
  m->setReductionMode(reduction);
  m->setPoints32Mode(points32);
  m->setMeterImage(picture(pictures + "_On.png"));
  m->setNamedAddress(address);
  m->move(0, 0);
  // Binding comes last, when modes, picture and address are in place, so a level that arrives with
  // it meets a finished meter.
  m_server.assignServerChannel(m, channel);
  return m;
}
