/*
 * Builds a page of picture-driven widgets, some bound to the server and some fed by hand. Two
 * pull-downs show server parameters and pass their changes on by signal, one to the surround panel
 * and one to a picture switcher. The tabs, the sliding panels and the strip meters have no server
 * channel: the constructor puts them in a fixed state. Parameters are set first, widgets built and
 * connected next, and binding and meter levels come last.
 */
#include "TPictureGallery.h"
#include "TGalleryPage.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CAnimMenu.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPullDownMenu.h"
#include "Widgets/CSurroundPanel.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "memAPI2/MemElementNumbers.h"

using namespace NS_GalleryPage;

namespace {

const char* const kChoiceAddress = "FEkInputGate/kGateKeyIn";

// A level as the meter relay hands it over: 7 bits and 7 bits.
void showLevel(CPixmapMeter* meter, int level)
{
  // Splits a 14-bit level into its upper and lower 7 bits: 0x1C00 gives 0x38 and 0x00, 0x3FFF
  // gives 0x7F and 0x7F. Bits above the fourteenth are lost.
  const UINT8 data[4] = {UINT8((level >> 7) & 0x7F), UINT8(level & 0x7F), 0, 0};
  meter->process(data, 0, 0);
}

}  // namespace

TPictureGallery::TPictureGallery(TMemAPIBasic& server, QWidget* parent) : TGalleryPageWidget(server, parent)
{
  NS_GalleryPage::setUp(this, "TPictureGallery", kTitle, QStringLiteral("GalleryPictureBack.png"));

  // The values are in the server before the pull-downs are built. Channel 6 gets 2, which counted
  // from 0 is "5.1 Channel" in the mode list; channel 7 gets 1, which is "x2" in the zoom list.
  m_server.setIndParam(Elem::kInputGate, kGateKeyInParam, kMode.channel, kMode.value, TServerValues::dirtyAllFlags(),
                       kPostToDevice);
  m_server.setIndParam(Elem::kInputGate, kGateKeyInParam, kZoom.channel, kZoom.value, TServerValues::dirtyAllFlags(),
                       kPostToDevice);

  QWidget* room = section(tr("SURROUND PANEL"), QRect(20, 64, 430, 500));
  surround = new CSurroundPanel(room, "surroundPanel");
  surround->move(0, 18);
  surround->setImageSt(picture("GallerySurroundSt.png"));
  surround->setImage31(picture("GallerySurround31.png"));
  surround->setImage51(picture("GallerySurround51.png"));
  surround->setImage61(picture("GallerySurround61.png"));

  QWidget* modes = section(tr("SURROUND MODE (PULL-DOWN)"), QRect(470, 64, 410, 44));
  mode = new CPullDownMenu(modes, "surroundMode");
  // Pictures and menu texts are two parallel lists, so an entry added to one needs its partner at
  // the same place in the other.
  mode->setImageList(QStringLiteral("GalleryMode0.png;GalleryMode1.png;GalleryMode2.png;GalleryMode3.png"));
  mode->setMenuItemList(QStringLiteral("Stereo;3.1 Channel;5.1 Channel;6.1 Channel"));
  mode->setGeometry(0, 20, 64, 18);
  mode->setNamedAddress(QString::fromLatin1(kChoiceAddress));
  // Connected before the pull-down is bound at the end of the constructor, so a value change that
  // the binding causes reaches the panel too.
  connect(mode, &CPullDownMenu::valueChanged, surround, &CSurroundPanel::changeSurroundMode);
  caption(modes, tr("DRIVES THE PANEL"), QRect(76, 22, 200, 14));

  QWidget* zooms = section(tr("ZOOM (PULL-DOWN AND SWITCHER)"), QRect(470, 118, 410, 66));
  zoom = new CPullDownMenu(zooms, "zoom");
  zoom->setImageList(QStringLiteral("GalleryZoom0.png;GalleryZoom1.png;GalleryZoom2.png;GalleryZoom3.png"));
  zoom->setMenuItemList(QStringLiteral("x1;x2;x4;x8"));
  zoom->setGeometry(0, 20, 48, 18);
  // Both pull-downs use the same address; only their channels, 6 for mode and 7 for zoom, keep
  // their values apart.
  zoom->setNamedAddress(QString::fromLatin1(kChoiceAddress));
  graph = new CPixmapSwitcher(zooms, "zoomGraph");
  graph->setImageList(QStringLiteral("GalleryGraph0.png;GalleryGraph1.png;GalleryGraph2.png;GalleryGraph3.png"));
  graph->move(64, 20);
  graph->updateDimensions();
  connect(zoom, &CPullDownMenu::valueChanged, graph, &CPixmapSwitcher::setCurrentImage);

  QWidget* strip = section(tr("TABS (SWITCHER AS BACKGROUND)"), QRect(470, 194, 430, 64));
  tabs = new CPixmapSwitcher(strip, "meterTabs");
  tabs->setUsesPalleteBitmap(true);
  tabs->setImageList(
      QStringLiteral("GalleryTabs0.png;GalleryTabs1.png;GalleryTabs2.png;GalleryTabs3.png;GalleryTabs4.png"));
  tabs->setTabbed(true);
  tabs->setTabArea(QRect(18, 27, 384, 13));
  tabs->move(0, 18);
  // Index 2 selects the third of the five pictures, so the image list has to be set before this.
  tabs->setCurrentImage(kTab);
  // A label on the strip shows the strip through it.
  CLabelDisplay* onTabs = caption(tabs, tr("CLICK A TAB"), QRect(300, 8, 110, 12));
  onTabs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  QWidget* levels = section(tr("METERS (PICTURE STRIPS)"), QRect(470, 268, 200, 150));
  for (int i = 0; i < 4; ++i) {
    auto* m = new CPixmapMeter(levels, qPrintable(QStringLiteral("meter%1").arg(i)));
    m->setnSubImages(11);
    // The list has eleven bounds, as many as there are sub-images; change both together. The
    // levels shown try different places in it: 0x0400 lies between 300 and 600, 0x3FFF above the
    // last bound 3C00, and 0x2400 exactly on a bound.
    m->setBoundList(QString::fromLatin1(kBounds));
    m->setImageList(QStringLiteral("GalleryMeterStrip.png"));
    m->move(8 + 26 * i, 20);
    meters << m;
  }
  rowMeter = new CPixmapMeter(levels, "rowMeter");
  rowMeter->setnSubImages(11);
  rowMeter->setBoundList(QString::fromLatin1(kBounds));
  // Apart from the picture, this is the one setting in which the row meter differs from the column
  // meters.
  rowMeter->setSubDirection(CPixmapMeter::RowImages);
  rowMeter->setImageList(QStringLiteral("GalleryMeterRow.png"));
  rowMeter->move(8, 128);

  QWidget* sliding = section(tr("SLIDING PANEL"), QRect(680, 268, 200, 150));
  closedPanel = new CAnimMenu(sliding, "closedPanel");
  openPanel = new CAnimMenu(sliding, "openPanel");
  for (CAnimMenu* a : {closedPanel, openPanel}) {
    a->setCloseImage(picture("GalleryPanelClose.png"));
    a->setMoveImage(picture("GalleryPanelMove.png"));
    a->setOpenImage(picture("GalleryPanelOpen.png"));
  }
  closedPanel->move(0, 20);
  openPanel->move(104, 20);
  // Both panels get the same three pictures, and only this call makes them differ; it follows the
  // loop so that the pictures are there when the panel opens.
  openPanel->setOpen(true);

  m_server.assignServerChannel(mode, kMode.channel);
  m_server.assignServerChannel(zoom, kZoom.channel);
  // Levels go in once pictures and bounds are set. The first four belong to the column meters, the
  // fifth to the row meter.
  for (int i = 0; i < 4; ++i)
    showLevel(meters[i], kLevels[i]);
  showLevel(rowMeter, kLevels[4]);
}
