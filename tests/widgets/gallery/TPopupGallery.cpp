/*
 * Builds a page of popups over plate widgets and shows the value behind the current choice of four
 * of them. The constructor gives the server its parameter values and selected channel, creates and
 * configures the popups, binds them, and only then adds the value texts, which read the selections
 * the binding has left. Later selections update the texts by signal. openKeyInGrid is separate
 * from construction and opens one popup's grid on demand.
 */
#include "TPopupGallery.h"
#include "TGalleryPage.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "forms/ConsoleForms.h"

using namespace NS_GalleryPage;

namespace {

const char* const kInsertAddress = "FEkInputInsert/kInsertLocInsert";
const char* const kKeyInAddress = "FEkInputGate/kGateKeyIn";

}  // namespace

TPopupGallery::TPopupGallery(TMemAPIBasic& server, QWidget* parent) : TGalleryPageWidget(server, parent)
{
  setObjectName("TPopupGallery");
  setWindowTitle(kTitle);
  // Follows the same steps as NS_GalleryPage::setUp, with the button and highlight colours added
  // to the palette; a change to the shared look has to be made here as well.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kPanel);
  palette.setColor(QPalette::WindowText, kText);
  // The grids take the window's palette: dark cells, the chosen one lit.
  palette.setColor(QPalette::Button, QColor(0x2a, 0x2f, 0x36));
  palette.setColor(QPalette::ButtonText, kText);
  palette.setColor(QPalette::Highlight, kAccent);
  palette.setColor(QPalette::HighlightedText, QColor(0x10, 0x12, 0x14));
  palette.setColor(QPalette::BrightText, QColor(0xff, 0xd0, 0x80));
  setPalette(palette);
  QFont font(QStringLiteral("DejaVu Sans"), 8);
  font.setBold(true);
  setFont(font);
  const QPixmap back = picture("GalleryPopupBack.png");
  setFixedSize(back.size());
  CWidgetPaintBase::setBackgroundPicture(this, back);

  // Counted from 0, the value 2 for the insert point is "PRE FADER" in its labels, and the value 5
  // for the patch popup is "AD5".
  for (const TShown& s : {kInsert, kKeyIn, kPatch, kDisabled})
    m_server.setIndParam(s.element, s.param, s.channel, s.value, TServerValues::dirtyAllFlags(), kPostToDevice);
  // Has to come before the channel popup's setSelection below, which reads the current channel
  // back from the server.
  m_server.setCurrentChannel(kSelectorChannel);

  QWidget* bound = section(tr("BOUND POPUPS"), QRect(24, 54, 520, 72));
  insertPoint = popup(bound, "insertPoint", QRect(110, 32, 84, 18));
  insertPoint->setLabels(QStringLiteral("PRE EQ;PRE DYN;PRE FADER;POST FADER"));
  insertPoint->setColumnsCount(2);
  insertPoint->setLabelSize(QSize(72, 16));
  insertPoint->setNamedAddress(kInsertAddress);
  caption(bound, tr("INSERT POINT"), QRect(110, 52, 84, 14));

  keyIn = popup(bound, "keyIn", QRect(0, 32, 84, 18));
  keyIn->setTableId(37);
  // Cells wide enough for the stereo channels' names.
  keyIn->setColumnsCount(8);
  keyIn->setLabelSize(QSize(64, 16));
  keyIn->setNamedAddress(kKeyInAddress);
  caption(bound, tr("KEY IN"), QRect(0, 52, 84, 14));

  patch = popup(bound, "patch", QRect(220, 32, 84, 18));
  patch->setLabels(QStringLiteral("NONE;AD1;AD2;AD3;AD4;AD5;AD6;AD7;AD8"));
  // The two last entries are not offered; the others keep their values.
  patch->removeMenuEntry(8);
  // The higher index goes first: taking out 8 (AD8) cannot shift AD7 away from index 7, whereas
  // the reverse order could move AD8 down to it.
  patch->removeMenuEntry(7);
  patch->setNamedAddress(kKeyInAddress);
  caption(bound, tr("PATCH"), QRect(220, 52, 84, 14));

  disabled = popup(bound, "disabled", QRect(330, 32, 84, 18));
  disabled->setLabels(QStringLiteral("OFF;ON"));
  // keyIn, patch and disabled share one address and are told apart by their channels 15, 16 and
  // 17.
  disabled->setNamedAddress(kKeyInAddress);
  caption(bound, tr("DISABLED"), QRect(330, 52, 84, 14));

  QWidget* follower = section(tr("CHANNEL SELECTOR"), QRect(24, 270, 300, 72));
  channel = popup(follower, "channel", QRect(0, 32, 84, 18));
  // The selector of the popup's window, found beside the popup.
  selector = new CHardwareWidget(channel->parentWidget(), "selector");
  selector->setServer(&m_server);
  // The selector is created after the popup in the same field, so it would lie on top of it if it
  // were shown.
  selector->hide();
  channel->setTableId(37);
  channel->setConfirmId(2000);
  channel->setHardwareProxy(selector);
  caption(follower, tr("FOLLOWS THE SELECTED CHANNEL"), QRect(0, 52, 220, 14));

  m_server.assignServerChannel(insertPoint, kInsert.channel);
  m_server.assignServerChannel(keyIn, kKeyIn.channel);
  m_server.assignServerChannel(patch, kPatch.channel);
  m_server.assignServerChannel(disabled, kDisabled.channel);
  // Follows the binding so that this call has the last word on the enabled state.
  disabled->setEnabled(false);
  // Without an address the channel popup takes only the server (for its table).
  m_server.assignServerChannel(channel, 0);
  // No bound parameter sets this popup's selection, so it is given the selected channel by hand.
  channel->setSelection(m_server.currentChannel());
  // The disabled popup gets no value text. A popup's parent is its field and the field's parent is
  // the section, where the text takes y = 16 to 29, just above the field at 32.
  for (CPopup* p : {insertPoint, keyIn, patch, channel}) {
    QWidget* field = p->parentWidget();
    CLabelDisplay* text = caption(field->parentWidget(), QString(), QRect(field->x(), 16, field->width(), 14), true);
    // The first text is written directly, since the connection below reports only later changes.
    text->setText(QStringLiteral("VALUE %1").arg(p->calculateValueFromIndex(p->currentSelection())));
    // qOverload picks the signal's int version. With text as the context object, Qt drops the
    // connection when the label is destroyed, so the lambda cannot write to a dead label.
    connect(p, qOverload<int>(&CPopup::selectionChanged), text,
            [text, p](int i) { text->setText(QStringLiteral("VALUE %1").arg(p->calculateValueFromIndex(i))); });
    valueTexts << text;
  }
}

void TPopupGallery::openKeyInGrid()
{
  keyIn->setDown(true);
  keyIn->dynamicPopup();
}

// Returns the popup, not its field. The constructor relies on parentWidget() being that field,
// both to place the selector and to find the position of the value texts.
CPopup* TPopupGallery::popup(QWidget* parent, const char* name, const QRect& geometry)
{
  // The popup's field: a text plate under the flat button.
  auto* field = new QWidget(parent);
  field->setGeometry(geometry);
  CWidgetPaintBase::setBackgroundPicture(field, picture("GalleryPopupField.png"));
  auto* p = new CPopup(field, name);
  p->setGeometry(0, 0, geometry.width(), geometry.height());
  return p;
}
