/*
 * Builds a page of sliders, each showing a fader value that the page has put in the server. The
 * constructor sets the values, creates the widgets with their captions, connects the text signals
 * and binds the channels last, so the values travel from the server to the widgets and on to the
 * labels. The send bar's text is the exception and is fetched from the server by hand at the end.
 * Two widgets on one channel would show the same value, so every slider has a channel of its own.
 */
#include "TSliderGallery.h"
#include "TGalleryPage.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CAux.h"
#include "Widgets/CDial.h"
#include "Widgets/CFader.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "memAPI2/MemElementNumbers.h"

using namespace NS_GalleryPage;

namespace {

const char* const kFaderAddress = "FEkInputFader;08FEkBusFader";

}  // namespace

TSliderGallery::TSliderGallery(TMemAPIBasic& server, QWidget* parent) : TGalleryPageWidget(server, parent)
{
  NS_GalleryPage::setUp(this, "TSliderGallery", kTitle, QStringLiteral("GallerySliderBack.png"));

  setInputFader(kInput.channel, kInput.value);
  setInputFader(kFlipped.channel, kFlipped.value);
  m_server.setIndParam(Elem::kBusFader, 0, 0, 1023L, TServerValues::dirtyAllFlags(), kPostToDevice);
  for (const TShown& k : kKnobs)
    setInputFader(k.channel, k.value);
  setInputFader(kTime.channel, kTime.value);
  setInputFader(kTable.channel, kTable.value);
  setInputFader(kAux.channel, kAux.value);

  const QPixmap thumb = picture("GalleryFaderThumb.png");
  QWidget* faders = section(tr("FADERS"), QRect(24, 54, 300, 250));
  // One row per fader. The first field points at the class member to fill, so the loop can store
  // the new fader through it; the flip loop and the binding below read those members and must stay
  // after it.
  struct {
    CFader** fader;
    const char* name;
    const char* caption;
    int channel;
  } faderRows[] = {{&inputFader, "inputFader", "INPUT 0 dB", kInput.channel},
                   {&busFader, "busFader", "BUS TOP", kBusChannel},
                   {&flippedFader, "flippedFader", "INPUT LOW", kFlipped.channel}};
  // The columns start at x = 10, 106 and 202. In each, the fader stands 24 further in, above a
  // value text and a caption 72 wide.
  int x = 10;
  for (auto& row : faderRows) {
    auto* f = new CFader(faders, row.name);
    f->setThumbImage(thumb);
    f->setGeometry(x + 24, 20, thumb.width(), 180);
    // The three faders carry the same address string, so it is the channel assigned further down
    // that sets them apart.
    f->setNamedAddress(kFaderAddress);
    CLabelDisplay* text = caption(faders, QString(), QRect(x, 204, 72, 14), true);
    // Connected before the binding, so the text of the first value the fader receives is not
    // missed.
    connect(f, &CFader::textualValueChange, text, &CLabelDisplay::setText);
    caption(faders, tr(row.caption), QRect(x, 220, 72, 14));
    faderTexts << text;
    *row.fader = f;
    x += 96;
  }
  // The forms' faders work upside down: the maximum at the top.
  for (CFader* f : {inputFader, busFader, flippedFader})
    f->setFlipValues(true);

  QWidget* dials = section(tr("KNOBS"), QRect(348, 54, 388, 100));
  for (int i = 0; i < 3; ++i) {
    auto* d = new CDial(dials, qPrintable(QStringLiteral("knob%1").arg(i)));
    d->setnSubImages(31);
    d->setnImageCategories(3);
    d->setImageLookup(true);
    d->setImageList(QStringLiteral("GalleryKnobStrip.png"));
    // Gives the three knobs the looks 0, 1 and 2 of the strip; everything else about their drawing
    // is set alike.
    d->setCurrentImage(i);
    d->setTableId(5);
    d->setNamedAddress(QStringLiteral("FEkInputFader"));
    d->move(24 + 120 * i, 20);
    CLabelDisplay* text = caption(dials, QString(), QRect(120 * i, 56, 80, 14), true);
    connect(d, &CDial::textualValueChange, text, &CLabelDisplay::setText);
    knobTexts << text;
    knobs << d;
  }
  caption(dials, tr("THREE LOOKS OF ONE STRIP"), QRect(0, 74, 240, 14));

  QWidget* fields = section(tr("TEXT SLIDERS"), QRect(348, 166, 180, 70));
  timeSlider = new CTextSlider(fields, "timeSlider");
  timeSlider->setGeometry(0, 20, 66, 18);
  // The two fields differ in their mode: this one gets a range divisor of 0, the other is switched
  // to its table. Both read the same parameter, on channels 11 and 12.
  timeSlider->setRangeDiv(0);
  timeSlider->setNamedAddress(QStringLiteral("FEkInputFader"));
  tableSlider = new CTextSlider(fields, "tableSlider");
  tableSlider->setGeometry(90, 20, 66, 18);
  tableSlider->setUseTableId(true);
  tableSlider->setNamedAddress(QStringLiteral("FEkInputFader"));
  caption(fields, tr("TIME"), QRect(0, 42, 66, 14));
  caption(fields, tr("TABLE"), QRect(90, 42, 66, 14));

  QWidget* sends = section(tr("SEND BAR"), QRect(548, 166, 188, 70));
  aux = new CAux(sends, "aux");
  aux->setThumbImage(picture("GalleryAuxThumb.png"));
  aux->move(0, 24);
  aux->setNamedAddress(QStringLiteral("FEkInputFader"));
  auxText = caption(sends, QString(), QRect(0, 40, 120, 14), true);
  connect(aux, &CAux::textualValueChange, auxText, &CLabelDisplay::setText);

  // Picks the channel by comparing pointers: 6 for inputFader and 7 for flippedFader, matching the
  // channels whose values were set at the top.
  for (CFader* f : {inputFader, flippedFader})
    m_server.assignServerChannel(f, f == inputFader ? kInput.channel : kFlipped.channel);
  m_server.assignServerChannel(busFader, kBusChannel);
  for (int i = 0; i < 3; ++i)
    m_server.assignServerChannel(knobs[i], kKnobs[i].channel);
  m_server.assignServerChannel(timeSlider, kTime.channel);
  m_server.assignServerChannel(tableSlider, kTable.channel);
  m_server.assignServerChannel(aux, kAux.channel);
  // The send bar's text shows while it is held: show the value it would show.
  QString text;
  // Only fills the call's picture argument; the result is not used.
  QPixmap none;
  // Has to follow the aux binding, since it reads the slider's current value. The value is passed
  // as a distance from the minimum: with a minimum of 0, 700 stays 700.
  m_server.getDisplayStringForValue(kAux.channel, aux->tableId(), text, none, aux->value() - aux->minValue(), 0);
  auxText->setText(text);
}

// Writes to the server and touches no widget, which is why the constructor can call it before any
// slider exists. The 0 is the parameter index, the same for every input channel.
void TSliderGallery::setInputFader(int channel, long value)
{
  m_server.setIndParam(Elem::kInputFader, 0, channel, value, TServerValues::dirtyAllFlags(), kPostToDevice);
}
