// The selected-channel window's aux sends 1-8 and their dynamic view: a send whose aux bus has the
// fixed type shows an on switch and an on/off picture instead of its level knob and pre button, and
// the second send of a pair of aux buses becomes the pair's pan knob. The views follow notifiers on
// the aux buses' types and pair flags, whichever window or the console changes them.
#include "forms/SelectedChannel.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapSwitcher.h"
#include "forms/data/SelectedChannelSectionForms.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QFont>
#include <QLabel>

using namespace NS_SelectedChannelSections;

namespace {

const QColor kValueText(165, 207, 211);
const QColor kValueBack(49, 50, 119);
const QColor kPanLabelBack(100, 100, 100);
const char* const kImagePath = "images/";

void setColours(QWidget* w, const QColor& text, const QColor& back)
{
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Window, back);
  w->setPalette(p);
  // Without this Qt would not paint the Window colour behind a child widget.
  w->setAutoFillBackground(true);
}

QFont smallWindowFont()
{
  QFont f = NS_PanelFonts::panelFont("Mixorra Dot Font 1");
  f.setPointSize(8);
  return f;
}

QPixmap picture(const char* name)
{
  QString n = QString::fromLatin1(name);
  return NS_Utilities::loadPixmap(n);
}

// The aux bus (0-7) a notifier of the dynamic view watches; -1 for any other channel.
int auxBusOf(const CSimpleNotifier* self)
{
  if (!self)
    return -1;
  // The handlers use the result as an index into m_auxSendObj, so a channel outside the sends must
  // not get through.
  const int ch = self->mem_channel();
  return ch >= 0 && ch < SelectedChannel::kAuxSends ? ch : -1;
}

}  // namespace

// All pointers are cleared before the panel is looked up, so that after an early return the null
// checks in the rebinding and the handlers still hold. The on switches are made first because
// makeAuxSendWidgets connects to them, and the records are filled last, when all widgets exist.
void SelectedChannel::init_auxSendObj()
{
  for (int i = 0; i < kAuxSends; ++i) {
    m_auxStr[i] = nullptr;
    m_auxPan[i] = nullptr;
    m_auxFixDial[i] = nullptr;
    m_auxPanLabel[i] = nullptr;
    m_auxOn[i] = nullptr;
    m_auxBack[i] = nullptr;
    // The modulo keeps the index inside the shorter pair array while the loop runs over the sends.
    m_auxPairNotifier[i % kAuxPairs] = nullptr;
    m_auxTypeNotifier[i] = nullptr;
    m_auxSendObj[i] = SELCH_AUX_SEND_OBJ();
  }
  QWidget* panel = child("faderPanel");
  if (!panel)
    return;
  makeAuxOnButtons(*panel);
  for (int i = 0; i < kAuxSends; ++i)
    makeAuxSendWidgets(*panel, i);
  recordAuxSendObjects();
}

void SelectedChannel::makeAuxOnButtons(QWidget& panel)
{
  for (int i = 0; i < kAuxSends; ++i) {
    auto* on = new COnOffButton(&panel, s_name_auxOnBtn[i]);
    m_auxOn[i] = on;
    // Form names count from 1 and the arrays from 0: the switch at index 0 takes the place of
    // postButton1. The two share one spot, and the view shows one or the other.
    if (QWidget* pre = child(QStringLiteral("postButton%1").arg(i + 1).toLatin1().constData()))
      on->setGeometry(pre->geometry());
    on->setOffState(picture("CHax_19-1.png"));
    on->setTrackingState(picture("CHax_19-2.png"));
    on->setOnState(picture("CHax_19-3.png"));
    on->setText(QString());
    on->setNamedAddress(QString::fromLatin1(s_mem_auxOn[i]));
    // Stays hidden until rebindAuxSends or a view handler finds the aux bus to be of the fixed
    // type.
    on->hide();
  }
}

// Lays the alternative widgets of one send exactly over the form's own ones, so that changing the
// view is just showing and hiding. If a form widget is not found, its counterpart is still made
// but gets no geometry.
void SelectedChannel::makeAuxSendWidgets(QWidget& panel, int i)
{
  const QString path = QString::fromLatin1(kImagePath);
  const int n = i + 1;
  QWidget* display = child(QStringLiteral("auxDisplay%1").arg(n).toLatin1().constData());
  QWidget* dial = child(QStringLiteral("auxDial%1").arg(n).toLatin1().constData());
  QWidget* pre = child(QStringLiteral("postButton%1").arg(n).toLatin1().constData());

  auto* str = new CLabelDisplay(&panel, s_name_auxStr[i]);
  m_auxStr[i] = str;
  if (display)
    str->setGeometry(display->geometry());
  setColours(str, kValueText, kValueBack);
  str->setFont(smallWindowFont());
  str->setAlignment(Qt::AlignCenter);
  str->hide();

  // An odd index is the second send of a pair: indexes 1, 3, 5 and 7 are aux 2, 4, 6 and 8.
  if (i % 2 == 1)
    makeAuxPanDial(panel, i, dial, *str);

  // Made for each send, but recordAuxSendObjects hands on just those of the second sends; the
  // others stay hidden.
  auto* panLabel = new QLabel(&panel);
  panLabel->setObjectName(QString::fromLatin1(s_name_auxPanLabel[i]));
  m_auxPanLabel[i] = panLabel;
  if (pre)
    panLabel->setGeometry(pre->geometry());
  setColours(panLabel, Qt::white, kPanLabelBack);
  panLabel->setFont(smallWindowFont());
  panLabel->setIndent(10);
  panLabel->setText(tr("PAN"));
  panLabel->hide();

  auto* fix = new CPixmapSwitcher(&panel, s_name_auxFixDial[i]);
  m_auxFixDial[i] = fix;
  if (dial)
    fix->setGeometry(dial->geometry());
  // The list is indexed by the switch's state number, so it needs three entries although two are
  // used: entry 1 repeats the off picture, and on is entry 2.
  fix->setImageList(QStringLiteral("4410_CHgt_8-1.png;4410_CHgt_8-1.png;4434_CHgt_8-25.png"));
  fix->setPathPrefix(path);
  // The picture follows the on switch: off 0, on 2, as the switch's state counts.
  connect(m_auxOn[i], &COnOffButton::toggled, fix,
          [fix](bool isOn) { fix->setCurrentImage(isOn ? COnOffButton::On : COnOffButton::Off); });
}

// The strip is made before the dial and therefore lies beneath it where they overlap. Both start
// hidden and are shown by changeAUXeven.
void SelectedChannel::makeAuxPanDial(QWidget& panel, int i, QWidget* dial, CLabelDisplay& str)
{
  const QString path = QString::fromLatin1(kImagePath);
  auto* back = new CPixmapSwitcher(&panel, s_name_auxBack[i]);
  m_auxBack[i] = back;
  // Placed relative to the level dial: with the dial at (100, 50), the strip is at (92, 78), 43
  // wide and 5 high.
  if (dial)
    back->setGeometry(dial->x() - 8, dial->y() + 28, 43, 5);
  back->setFocusPolicy(Qt::NoFocus);
  back->setImageList(QStringLiteral("CHax_3-1.png;CHax_3-1.png;CHax_3-2.png"));
  back->setPathPrefix(path);
  // Pictures 0 and 1 are the same; changeAUXeven picks 2 for a paired bus and 0 for an unpaired
  // one.
  back->setCurrentImage(0);
  back->hide();

  auto* pan = new CDial(&panel, s_name_auxPan[i]);
  m_auxPan[i] = pan;
  if (dial)
    pan->setGeometry(dial->geometry());
  pan->setFocusPolicy(Qt::NoFocus);
  pan->setTableId(4);
  pan->setImageLookup(true);
  pan->setnSubImages(31);
  // The pan text goes to the same display that shows FIXED for a fixed send, so one widget serves
  // both views.
  connect(pan, &CDial::textualValueChange, &str, &CLabelDisplay::setText);
  pan->setImageList(QStringLiteral("SC_matrixPanDial.png"));
  pan->setPathPrefix(path);
  pan->setNamedAddress(QString::fromLatin1(s_mem_auxPan[i]));
  pan->hide();
}

// Gathers the form's widgets and the added ones by send, so that the view code needs no lookups by
// name. The pan fields are filled for second sends alone, which is how changeAUXeven tells them
// apart.
void SelectedChannel::recordAuxSendObjects()
{
  for (int i = 0; i < kAuxSends; ++i) {
    const int n = i + 1;
    SELCH_AUX_SEND_OBJ& rec = m_auxSendObj[i];
    rec.levelDisplay = child<CLabelDisplay>(QStringLiteral("auxDisplay%1").arg(n).toLatin1().constData());
    rec.strDisplay = m_auxStr[i];
    rec.levelDial = child<CDial>(QStringLiteral("auxDial%1").arg(n).toLatin1().constData());
    rec.fixDial = m_auxFixDial[i];
    rec.preButton = child<COnOffButton>(QStringLiteral("postButton%1").arg(n).toLatin1().constData());
    rec.sendOnButton = m_auxOn[i];
    if (i % 2 == 1) {
      rec.panDial = m_auxPan[i];
      rec.panLabel = m_auxPanLabel[i];
      rec.backStrip = m_auxBack[i];
    }
  }
}

// Creates the notifiers and connects them to the view handlers; rebindAuxSends later ties each to
// its bus number. The handlers find the bus from the channel of the notifier passed to them.
void SelectedChannel::makeAuxNotifiers()
{
  for (int p = 0; p < kAuxPairs; ++p) {
    auto* n = new CProxyNotifier(this, nullptr, 1);
    m_auxPairNotifier[p] = n;
    if (!SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, n, "m_auxPairNotifier[i]"))
      continue;
    n->setObjectProxy(n);
    n->setNamedAddress(QString::fromLatin1(s_mem_auxPair[p]));
    connect(n, &CSimpleNotifier::valueChangedObj, this, &SelectedChannel::handle_auxPairChanged);
  }
  for (int t = 0; t < kAuxSends; ++t) {
    auto* n = new CProxyNotifier(this, nullptr, 1);
    m_auxTypeNotifier[t] = n;
    if (!SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, n, "m_auxTypeNotifier[i]"))
      continue;
    n->setObjectProxy(n);
    n->setNamedAddress(QString::fromLatin1(s_mem_auxType[t]));
    connect(n, &CSimpleNotifier::valueChangedObj, this, &SelectedChannel::handle_auxTypeChanged);
  }
}

void SelectedChannel::rebindAuxSends()
{
  if (!serverValid(m_memapi))
    return;
  // Pair and type are properties of the aux buses, so their notifiers are tied to the loop index,
  // whichever channel is shown. The on switches and pan knobs belong to the shown channel's sends
  // and follow it instead.
  for (int i = 0; i < kAuxPairs; ++i)
    if (m_auxPairNotifier[i])
      m_memapi->assignServerChannel(m_auxPairNotifier[i], i);
  for (int i = 0; i < kAuxSends; ++i) {
    if (m_auxTypeNotifier[i])
      m_memapi->assignServerChannel(m_auxTypeNotifier[i], i);
    if (m_auxOn[i]) {
      bindToShownChannel(m_auxOn[i]);
      // A nonzero type is the fixed one, where the send has an on switch in place of a level. The
      // rest of the view is set by handle_auxSendObjChanged.
      m_auxOn[i]->setVisible(m_memapi->getIndParam(Elem::kAUXType, Param::kAUXType::kAUXTypeIndex, i, 0) != 0);
    }
    if (i % 2 == 1 && m_auxPan[i])
      bindToShownChannel(m_auxPan[i]);
  }
}

// A first send depends on the bus type alone and is switched here. A second send also depends on
// the pair flag, so the decision goes to changeAUXeven.
void SelectedChannel::handle_auxTypeChanged(int value, CSimpleNotifier* self)
{
  const int ch = auxBusOf(self);
  if (ch < 0 || !serverValid(m_memapi))
    return;
  SELCH_AUX_SEND_OBJ& rec = m_auxSendObj[ch];
  if (!rec.levelDisplay || !rec.strDisplay || !rec.levelDial || !rec.fixDial || !rec.preButton || !rec.sendOnButton)
    return;
  // The notifier brings just the new type, so the pair flag is read from the model to complete the
  // state.
  if (ch % 2 == 1) {
    const int pair = int(m_memapi->getIndParam(Elem::kAUXPair, Param::kAUXPair::kPair, ch, 0));
    changeAUXeven(&rec, ch, pair, value);
    return;
  }
  // Each hidden widget has its counterpart shown at the same spot: level text against FIXED, knob
  // against on/off picture, pre button against on switch. A change to one branch needs the
  // matching change in the other.
  if (value != 0) {
    rec.levelDisplay->hide();
    rec.strDisplay->setText(tr("FIXED"));
    rec.strDisplay->show();
    rec.levelDial->hide();
    rec.fixDial->show();
    rec.preButton->hide();
    rec.sendOnButton->show();
  } else {
    rec.strDisplay->hide();
    rec.levelDisplay->show();
    rec.fixDial->hide();
    rec.levelDial->show();
    rec.sendOnButton->hide();
    rec.preButton->show();
  }
}

// Mirror of the type handler: the new pair flag comes with the call and the type is read from the
// model, so changeAUXeven gets both whichever of them changed.
void SelectedChannel::handle_auxPairChanged(int value, CSimpleNotifier* self)
{
  const int ch = auxBusOf(self);
  if (ch < 0 || !serverValid(m_memapi))
    return;
  const int type = int(m_memapi->getIndParam(Elem::kAUXType, Param::kAUXType::kAUXTypeIndex, ch, 0));
  changeAUXeven(&m_auxSendObj[ch], ch, value, type);
}

// Even counts from aux 1, so this serves the odd indexes. Called for a first send, it finds no pan
// widgets in the record and returns without touching the view.
void SelectedChannel::changeAUXeven(SELCH_AUX_SEND_OBJ* auxObj, int, int pair, int type)
{
  if (!auxObj || !auxObj->levelDisplay || !auxObj->strDisplay || !auxObj->levelDial || !auxObj->fixDial ||
      !auxObj->panDial || !auxObj->preButton || !auxObj->sendOnButton || !auxObj->panLabel || !auxObj->backStrip)
    return;
  SELCH_AUX_SEND_OBJ& rec = *auxObj;
  // The pair flag outranks the type: a paired second send shows the pan knob even on a fixed bus.
  if (pair != 0) {
    rec.backStrip->setCurrentImage(2);
    rec.backStrip->show();
    rec.fixDial->hide();
    rec.levelDial->hide();
    rec.panDial->show();
    // strDisplay may still hold FIXED from an unpaired fixed view; the pan text reaches it through
    // the dial's textualValueChange.
    rec.panDial->emitValueChanges(false);
    rec.strDisplay->show();
    rec.preButton->hide();
    // Switch and label share the pre button's place, and the type picks one: type 0 shows PAN, any
    // other type shows the on switch.
    rec.sendOnButton->setVisible(type != 0);
    rec.panLabel->setVisible(type == 0);
    return;
  }
  rec.backStrip->setCurrentImage(0);
  rec.backStrip->show();
  rec.panDial->hide();
  // Shown for both types at first; the fixed branch below hides it again in favour of the picture.
  rec.levelDial->show();
  rec.levelDial->emitValueChanges(false);
  rec.panLabel->hide();
  if (type != 0) {
    rec.preButton->hide();
    rec.sendOnButton->show();
    // Set anew each time, because the display may still hold a pan text from when the buses were
    // paired.
    rec.strDisplay->setText(tr("FIXED"));
    rec.levelDisplay->hide();
    rec.strDisplay->show();
    rec.levelDial->hide();
    rec.fixDial->show();
  } else {
    rec.sendOnButton->hide();
    rec.preButton->show();
    rec.levelDisplay->show();
    rec.strDisplay->hide();
    rec.levelDial->show();
    rec.fixDial->hide();
  }
}

// Brings all the views up to date without waiting for a change. The type pass comes last and is
// the one that settles the first sends; for second sends it reads the pair flag again, so both
// passes lead to the same view. The argument is not used.
void SelectedChannel::handle_auxSendObjChanged(int)
{
  if (!serverValid(m_memapi))
    return;
  for (CSimpleNotifier* n : m_auxPairNotifier)
    if (n)
      handle_auxPairChanged(n->getValue(), n);
  for (int t = 0; t < kAuxSends; ++t)
    if (m_auxTypeNotifier[t])
      handle_auxTypeChanged(int(m_memapi->getIndParam(Elem::kAUXType, Param::kAUXType::kAUXTypeIndex, t, 0)),
                            m_auxTypeNotifier[t]);
}
