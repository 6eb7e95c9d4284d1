/*
 * Builds one fixed page of example widgets and brings them into chosen states. The constructor
 * does it all in order: it writes the parameter values to the server, creates the widgets section
 * by section, assigns the server channels and finally sends a mouse press. What a bound widget
 * shows rests on three things that must agree: the numeric element, parameter and channel its
 * value is written under, its named address, and the channel assigned near the end. The labels,
 * the row of state pictures, the name editor and the movie get no address; their content is set on
 * them directly.
 */
#include "TWidgetGallery.h"
#include "TGalleryPage.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMovieWidget.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/StateDisplayWidget.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "memAPI2/MemElementNumbers.h"

#include <QApplication>
#include <QMouseEvent>

using namespace NS_GalleryPage;

namespace {

// The select keys of every kind of console channel.
const char* const kSelectKeyAddress = "FEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
                                      "08FEkBackupKeySelect/kKeySelectSelCh;02FEkBackupKeySelect/kKeySelectSelCh";
// kInputPair/kPair, the pair state of an input channel.

}  // namespace

// The widgets are created with a parent, so Qt's parent-child ownership deletes them with the page
// and the member pointers need no cleanup.
TWidgetGallery::TWidgetGallery(TMemAPIBasic& server, QWidget* parent) : TGalleryPageWidget(server, parent)
{
  setObjectName("TWidgetGallery");
  setWindowTitle(kTitle);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kPanel);
  palette.setColor(QPalette::WindowText, kText);
  palette.setColor(QPalette::Base, kField);
  palette.setColor(QPalette::Text, kText);
  palette.setColor(QPalette::Button, kPanel);
  palette.setColor(QPalette::ButtonText, kText);
  palette.setColor(QPalette::Highlight, kAccent);
  palette.setColor(QPalette::HighlightedText, kPanel);
  setPalette(palette);
  QFont font(QStringLiteral("DejaVu Sans"), 8);
  font.setBold(true);
  setFont(font);
  const QPixmap back = picture("GalleryBack.png");
  // The page takes the size of its background picture, while the sections below use fixed
  // coordinates that reach to x = 24 + 712 = 736 and y = 414 + 90 = 504; a smaller picture would
  // cut them off.
  setFixedSize(back.size());
  CWidgetPaintBase::setBackgroundPicture(this, back);

  // The values the widgets show; the device gets them too.
  setValue(kMuteOff, 0);
  setValue(kMuteOn, 1);
  setValue(kMuteTracking, 0);
  setValue(kBypass, 0);
  // Gives 0x0C | 0x01 = 0x0D. Bit 0 lies outside the button's mask, and 0x0D & 0x0C leaves 0x0C,
  // so the value differs from its masked part.
  setValue(kLink, kLinkMask | 0x01);
  setValue(kChoice, 3);
  // Both channels, 4 and 5, get the pair state; channel 5 then becomes the current one, which
  // leaves 4 as the unselected partner.
  for (int channel : kSelectChannels)
    setValue({Elem::kInputPair, 0, channel}, 1);
  m_server.setCurrentChannel(kSelectChannels[1]);

  // Buttons.
  QWidget* buttons = section(tr("BUTTONS"), QRect(24, 54, 712, 78));
  muteOff = button(buttons, "muteOff", "GalleryMute", QPoint(0, 20));
  muteOn = button(buttons, "muteOn", "GalleryMute", QPoint(80, 20));
  muteTracking = button(buttons, "muteTracking", "GalleryMute", QPoint(160, 20));
  bypassInverted = button(buttons, "bypassInverted", "GalleryBypass", QPoint(240, 20));
  // The stored value is 0, the same as for muteOff, so a difference between the two comes from the
  // inverted logic and not from the parameter.
  bypassInverted->setInvertedLogic(true);
  linkMask = button(buttons, "linkMask", "GalleryLink", QPoint(320, 20));
  linkMask->setBitMask(kLinkMask);
  selectBlinking = button(buttons, "selectBlinking", "GallerySel", QPoint(408, 20));
  selectOn = button(buttons, "selectOn", "GallerySel", QPoint(456, 20));
  for (COnOffButton* key : {selectBlinking, selectOn}) {
    key->setSelectMode(true);
    key->setNamedAddress(kSelectKeyAddress);
  }
  // This address is shared by four buttons; only the channels 0 to 3 assigned further down tell
  // them apart. It has to name the same parameter as the numbers in their bindings, or the values
  // written above would not show here.
  muteOff->setNamedAddress("FEkInputChannelOn");
  muteOn->setNamedAddress("FEkInputChannelOn");
  muteTracking->setNamedAddress("FEkInputChannelOn");
  bypassInverted->setNamedAddress("FEkInputChannelOn");
  linkMask->setNamedAddress("FEkInputInsert/kInsertLocInsert");
  const char* buttonCaptions[] = {"OFF", "ON", "TRACKING", "INVERTED", "BIT MASK"};
  for (int i = 0; i < 5; ++i)
    caption(buttons, tr(buttonCaptions[i]), QRect(80 * i - 8, 50, 72, 14));
  caption(buttons, tr("PAIR: BLINK / SELECTED"), QRect(388, 50, 128, 14));

  // Radios and the state picture of their parameter.
  QWidget* choice = section(tr("RADIO BUTTONS"), QRect(24, 144, 340, 78));
  const char* radioPictures[] = {"GalleryLow", "GalleryMid", "GalleryHigh"};
  for (int i = 0; i < 3; ++i) {
    // qPrintable points into a temporary that ends with this statement, so the name is valid only
    // during the constructor call.
    auto* r = new CRadioButton(choice, qPrintable(QStringLiteral("radio%1").arg(i)));
    r->setOffState(picture(QString::fromLatin1(radioPictures[i]) + "_Off.png"));
    r->setOnState(picture(QString::fromLatin1(radioPictures[i]) + "_On.png"));
    r->setTrackingState(picture(QString::fromLatin1(radioPictures[i]) + "_tracking.png"));
    // The on values are 2, 3 and 4; the parameter was set to 3, which matches the middle radio, i
    // = 1.
    r->setOnValue(2 + i);
    r->setNamedAddress("FEkInputGate/kGateKeyIn");
    r->move(54 * i, 20);
    radios[i] = r;
  }
  radioState = new StateDisplayWidget(choice, "radioState");
  radioState->setImageList("GalleryState0.png;GalleryState1.png;GalleryState2.png;GalleryState3.png;"
                           "GalleryState4.png;GalleryState5.png;GalleryState6.png;GalleryState7.png");
  radioState->setNamedAddress("FEkInputGate/kGateKeyIn");
  radioState->setGeometry(196, 21, 40, 20);
  caption(choice, tr("CHOICE"), QRect(0, 50, 156, 14));
  caption(choice, tr("STATE"), QRect(176, 50, 80, 14));

  // Labels.
  QWidget* labels = section(tr("VALUE LABELS"), QRect(396, 144, 340, 78));
  labelNormal = new CLabelDisplay(labels, "labelNormal");
  labelNormal->setGeometry(0, 20, 150, 20);
  labelNormal->setText(tr("MIX 50%"));
  labelAlternate = new CLabelDisplay(labels, "labelAlternate");
  labelAlternate->setGeometry(170, 20, 150, 20);
  labelAlternate->setText(tr("GAIN"));
  // The order matters: GAIN is set before the alternate display begins and the level text after
  // it, so the second text belongs to the alternate display. No end call follows, which leaves the
  // label in that state.
  labelAlternate->altDisplayBegin();
  labelAlternate->setText("-INF dB");
  for (CLabelDisplay* l : {labelNormal, labelAlternate}) {
    // Starts from the label's current font, so only the point size changes and the family and bold
    // weight stay.
    QFont big = l->font();
    big.setPointSize(11);
    l->setFont(big);
  }
  caption(labels, tr("NORMAL"), QRect(0, 50, 150, 14));
  caption(labels, tr("ALTERNATE (TOUCHED)"), QRect(170, 50, 150, 14));

  // State pictures of the values 0 to 8; the ninth state has no picture of its own.
  QWidget* pictures = section(tr("STATE PICTURES"), QRect(24, 234, 712, 78));
  // The list holds eight pictures, for the values 0 to 7, so v = 8 is one past its end on purpose.
  // States are appended in order, which makes a widget's index in the list equal to its value.
  for (int v = 0; v <= 8; ++v) {
    auto* s = new StateDisplayWidget(pictures, qPrintable(QStringLiteral("state%1").arg(v)));
    // Reuses the list given to radioState, which therefore has to be set up before this loop.
    s->setImageList(radioState->imageList());
    s->setGeometry(56 * v, 20, 40, 20);
    s->setValue(v);
    caption(pictures, QString::number(v), QRect(56 * v, 50, 40, 14));
    states << s;
  }
  placeholderOnly = new StateDisplayWidget(pictures, "placeholderOnly");
  placeholderOnly->setImageList("GalleryMissing.png");
  placeholderOnly->setGeometry(56 * 9 + 24, 22, 15, 15);
  // Value 0 is a valid index into the one-entry list, so this case is about a picture that cannot
  // be found, unlike the ninth state, whose value has no entry.
  placeholderOnly->setValue(0);
  caption(pictures, tr("NO PICTURE"), QRect(56 * 9, 50, 64, 14));

  // The name editor.
  QWidget* names = section(tr("NAME EDITOR"), QRect(24, 324, 340, 78));
  nameEditor = new CNameEditor(names, "nameEditor");
  nameEditor->setGeometry(0, 20, 200, 22);
  // The trailing spaces are there to give the editor something to trim.
  nameEditor->setText(tr("Hall 2  "));
  caption(names, tr("TRIMMED, DEVICE CHARACTERS ONLY"), QRect(0, 50, 240, 14));

  // A playing picture sequence.
  QWidget* sequence = section(tr("PICTURE SEQUENCE"), QRect(24, 414, 712, 90));
  movie = new CMovieWidget(sequence, "movie");
  movie->move(0, 20);
  // The file names have to be set before init is called.
  movie->setImageFileNameList("GalleryReels.gif;GallerySweep.gif");
  movie->init();

  // Binding: each bound widget on its own channel.
  m_server.assignServerChannel(muteOff, kMuteOff.channel);
  m_server.assignServerChannel(muteOn, kMuteOn.channel);
  m_server.assignServerChannel(muteTracking, kMuteTracking.channel);
  m_server.assignServerChannel(bypassInverted, kBypass.channel);
  m_server.assignServerChannel(linkMask, kLink.channel);
  m_server.assignServerChannel(selectBlinking, kSelectChannels[0]);
  m_server.assignServerChannel(selectOn, kSelectChannels[1]);
  // The channel goes to the section widget, not to its children: the three radios and the state
  // picture get no assignment of their own here.
  m_server.assignServerChannel(choice, kChoice.channel);

  // The tracking button is held down.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), muteTracking->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so an event on the stack is fine. It
  // comes after the binding, and no release follows, which keeps the button held.
  QApplication::sendEvent(muteTracking, &press);
}

// Writes to the server's model and not to a widget, so the caller needs no widget yet; the
// constructor uses it before any exists. All dirty flags are passed along with the request to post
// to the device.
void TWidgetGallery::setValue(const TBinding& b, long value)
{
  m_server.setIndParam(b.element, b.param, b.channel, value, TServerValues::dirtyAllFlags(), kPostToDevice);
}

// Builds the three file names from one stem: GalleryMute gives GalleryMute_Off.png,
// GalleryMute_On.png and GalleryMute_tracking.png, the last in lower case. The caller still has to
// set the address, the channel and any special mode; the parent owns the button.
COnOffButton* TWidgetGallery::button(QWidget* parent, const char* name, const QString& pictures, const QPoint& at)
{
  auto* b = new COnOffButton(parent, name);
  b->setOffState(picture(pictures + "_Off.png"));
  b->setOnState(picture(pictures + "_On.png"));
  b->setTrackingState(picture(pictures + "_tracking.png"));
  b->move(at);
  return b;
}
