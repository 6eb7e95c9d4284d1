// The selected-channel window's channel types and layout: re-binding to the bound channel, the
// sections a type lacks covered by a plain cover (blanked) or a dimmed picture (disabled), and so
// the sections an input lacks (CH33-CH40 have no gate and no delay feedback), the group panel, the
// fader panel's width, the small fader panels and the remote panel.
#include "forms/SelectedChannel.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CMeter.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QPixmap>

namespace {

// The colour of a blanked processing section, and of a blanked solo key or bus-to-stereo panel.
const QColor kBlankColour(83, 94, 116);
const QColor kGreyColour(100, 100, 100);
// The gate's cover leaves a frame of the gate picture this wide around it.
constexpr int kGateCoverInset = 5;
// The fader panel's aux-send area, cut off in the narrow form.
constexpr int kAuxSendAreaWidth = 106;
constexpr int kSectionsLeft = 1;

}  // namespace

// The ranges are tested one after another and the first match wins. A negative number, or one
// outside all the ranges, gives kTypeNone, which handleChannelAssignment takes as a reason to keep
// the layout it has.
int SelectedChannel::channelType(int channel)
{
  if (channel >= 0 && channel <= ConsoleChannel::kLastInput)
    return kTypeInput;
  if (channel >= ConsoleChannel::kFirstBus && channel <= ConsoleChannel::kLastBus)
    return kTypeBus;
  if (channel >= ConsoleChannel::kFirstAux && channel <= ConsoleChannel::kLastAux)
    return kTypeAux;
  if (ConsoleChannel::isStereo(channel))
    return kTypeStereo;
  if (channel >= ConsoleChannel::kFirstRemote && channel <= ConsoleChannel::kLastRemote)
    return kTypeRemote;
  return kTypeNone;
}

// Works in two stages. The layout is rebuilt just when the channel type changes, while the
// bindings and the views that depend on the channel's own values are renewed on each call, since
// two channels of one type still hold different values.
void SelectedChannel::handleChannelAssignment()
{
  if (m_currentChannel < 0 || !serverValid(m_memapi))
    return;
  const int type = channelType(m_currentChannel);
  if (type != kTypeNone && type != m_channelType) {
    m_channelType = type;
    // The setters below differ in sense: true uncovers the gate, but for delay, phase, input
    // patch, solo, pair and link true means covered. An input so gets its gate and loses those
    // covers, and a stereo channel has solo, pair and link covered.
    const bool input = type == kTypeInput;
    const bool stereo = type == kTypeStereo;
    setGatePanelEnabled(input);
    setSmallFaderPanel(type);
    setDelayControlsEnabled(!input);
    setPhaseControlsEnabled(!input);
    setInputPatchEnabled(!input);
    setSolo(stereo);
    setPair(stereo);
    setFaderMuteQXEnabled(!input);
    setFaderScale(input);
    setLink(stereo);
    setRemote(type == kTypeRemote);
    QWidget* faderPanel = child("faderPanel");
    QWidget* remote = child("remoteChannel");
    QWidget* header = child("channel_select");
    // A remote channel shows just the header and the remote panel, so their heights add up.
    // Otherwise the window ends with the fader panel: QRect::bottom() is the last row inside, so a
    // panel at top 30 with height 400 has bottom 429 and needs a window height of 430.
    if (type == kTypeRemote && remote && header)
      setFixedHeight(remote->height() + header->height());
    else if (faderPanel)
      setFixedHeight(faderPanel->geometry().bottom() + 1);
    // Comes after the width (set through setSmallFaderPanel or setRemote) and the height are both
    // settled.
    fitWorkspaceFrame();
  }
  // The notifier is bound before its value is read, so that the type handed to the handler belongs
  // to the shown channel and not to the previous one.
  if (type == kTypeInput && m_gateTypeNotifier) {
    bindToShownChannel(m_gateTypeNotifier);
    handle_gateTypeChange(m_gateTypeNotifier->getValue());
    // The gate's type shows only on a channel that has a gate.
    if (QWidget* label = child("sc_gate_type"))
      label->setVisible(m_gateTypeNotifier->connected());
  }
  // Relies on the numeric order of the type constants: whatever lies from kTypeInput to
  // kTypeStereo is treated as having a compressor type.
  if (type >= kTypeInput && type <= kTypeStereo && m_compTypeNotifier) {
    bindToShownChannel(m_compTypeNotifier);
    handle_compTypeChange(m_compTypeNotifier->getValue());
  }
  rebindAuxSends();
  bindToShownChannel(this);
  // Must follow the binding above, because channelLacks asks the controls whether they are
  // connected. It runs for each input, not just on a type change: going from CH1 to CH33 keeps the
  // type, yet the gate has to be covered, and going back has to uncover it.
  if (type == kTypeInput)
    coverSectionsTheChannelLacks();
  ++m_bindings;
  handle_gateKeyInChange(0);
  handle_InsertOutChange(0);
  handle_soloStatusChanged();
  updateOrderPopup();
  if (type == kTypeInput)
    handle_auxSendObjChanged(m_currentChannel);
  updateLibraryButton();
}

// The caller must store the returned pointer in place of the one it passed: it is the live cover
// while on, and null once the cover is deleted and the section shown again.
QWidget* SelectedChannel::blankWidget(bool on, QWidget& section, QWidget* cover, QColor& colour)
{
  if (!on) {
    safe_delete1(cover);
    section.show();
    return nullptr;
  }
  // A cover that already exists is kept, so repeated calls with on do not stack covers. Its place
  // and colour stay those of the first call.
  if (!cover) {
    // The cover is a sibling of the section, not its child: it stays visible when the section is
    // hidden, and section.geometry() is in the right coordinates for it.
    cover = new QWidget(section.parentWidget());
    cover->setObjectName(QStringLiteral("blankWidget"));
    QPalette p = cover->palette();
    p.setBrush(QPalette::Window, colour);
    cover->setPalette(p);
    cover->setAutoFillBackground(true);
    QRect place = section.geometry();
    if (section.objectName() == QLatin1String("gateBlankGroup"))
      place.adjust(kGateCoverInset, kGateCoverInset, -kGateCoverInset, -kGateCoverInset);
    cover->setGeometry(place);
    cover->setFocusPolicy(Qt::ClickFocus);
    // A child created after its parent was shown stays hidden until it is shown itself.
    cover->show();
  }
  section.hide();
  return cover;
}

// Same contract as blankWidget for the returned pointer, but the cover carries a picture of the
// section. The picture is taken once, before the section is hidden, so later value changes do not
// appear in it while the cover stands.
QWidget* SelectedChannel::disable(bool on, QWidget& section, QWidget* cover)
{
  if (!on) {
    safe_delete1(cover);
    section.show();
    return nullptr;
  }
  if (!cover) {
    QPixmap dimmed;
    NS_Utilities::createDisabledImage(&section, &dimmed);
    QWidget* parent = &section == this ? &section : section.parentWidget();
    cover = new QWidget(parent);
    cover->setObjectName(QStringLiteral("disableShield"));
    cover->setGeometry(section.geometry());
    QPalette p = cover->palette();
    p.setBrush(QPalette::Window, QBrush(dimmed));
    cover->setPalette(p);
    cover->setAutoFillBackground(true);
    cover->show();
  }
  section.hide();
  return cover;
}

// Needs no cover widget: it hides and disables all descendants of the section, at any depth, and
// paints the section itself. No earlier states are remembered, so turning it off shows and enables
// all of them.
void SelectedChannel::blank(bool on, QWidget& section, QColor& colour)
{
  for (QWidget* w : section.findChildren<QWidget*>()) {
    w->setEnabled(!on);
    w->setVisible(!on);
  }
  QPalette p = section.palette();
  if (on) {
    // Off takes over the parent's background so that the section blends in again; a section
    // without a parent keeps its present brush.
    p.setBrush(QPalette::Window, colour);
  } else if (QWidget* parent = section.parentWidget()) {
    p.setBrush(QPalette::Window, parent->palette().brush(QPalette::Window));
  }
  section.setPalette(p);
  section.setAutoFillBackground(true);
  section.repaint();
}

// True just when the section has at least one addressed control and none of them is connected. A
// section that is not found, or has no such control, counts as not lacking, so it is not covered
// by mistake.
bool SelectedChannel::channelLacks(const char* section) const
{
  QWidget* w = child(section);
  if (!w)
    return false;
  bool controls = false;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    // A widget that is no TMemProxy gives null here and is passed over, as are those with an empty
    // address. Meters are left out too, so a connected meter alone does not keep a section open.
    auto* bound = dynamic_cast<TMemProxy*>(c);
    if (!bound || bound->namedAddress().isEmpty() || qobject_cast<CMeter*>(c))
      continue;
    if (bound->connected())
      return false;
    controls = true;
  }
  return controls;
}

void SelectedChannel::coverSectionsTheChannelLacks()
{
  setGatePanelEnabled(!channelLacks("gateBlankGroup"));
  setDelayControlsEnabled(channelLacks("gainMixGroup"));
  setPhaseControlsEnabled(channelLacks("phaseBlankGroup"));
  setInputPatchEnabled(channelLacks("inputPatchBlank"));
}

// The named section covered in the colour while on, else uncovered.
void SelectedChannel::coverSection(bool on, const char* section, QWidget*& cover, QColor colour)
{
  // The member is passed by reference, so it follows the cover's life and is null after
  // uncovering. If the section is not found, the member stays as it was.
  if (QWidget* w = child(section))
    cover = blankWidget(on, *w, cover, colour);
}

void SelectedChannel::setGatePanelEnabled(bool enabled)
{
  coverSection(!enabled, "gateBlankGroup", m_gateShield, kBlankColour);
}

// True covers the section, the reverse of setGatePanelEnabled; the same holds for the phase and
// input patch setters.
void SelectedChannel::setDelayControlsEnabled(bool blanked)
{
  coverSection(blanked, "gainMixGroup", m_delayShield, kBlankColour);
}

void SelectedChannel::setPhaseControlsEnabled(bool blanked)
{
  coverSection(blanked, "phaseBlankGroup", m_phaseShield, kBlankColour);
}

void SelectedChannel::setInputPatchEnabled(bool blanked)
{
  coverSection(blanked, "inputPatchBlank", m_inputPatchShield, kBlankColour);
}

void SelectedChannel::setLink(bool blanked)
{
  coverSection(blanked, "linkGroup", m_linkShield, kBlankColour);
}

void SelectedChannel::setPair(bool blanked)
{
  coverSection(blanked, "pairBlank", m_pairShield, kBlankColour);
}

void SelectedChannel::setSolo(bool blanked)
{
  coverSection(blanked, "blankSoloGroup", m_soloShield, kGreyColour);
}

void SelectedChannel::setSmallFaderAux(bool blanked)
{
  coverSection(blanked, "faderPanelSmall", m_smallFaderShield, kGreyColour);
}

void SelectedChannel::setFaderPanelEnabled(bool enabled)
{
  if (QWidget* section = child("faderPanel"))
    m_faderPanelShield = disable(!enabled, *section, m_faderPanelShield);
}

// Uncovering through setSmallFaderAux(false) also shows faderPanelSmall, so the hide() calls for
// inputs and stereo channels must come after it. For an aux channel the cover stands in the place
// of the hidden panel. Remote channels change nothing here; setRemote sets their width.
void SelectedChannel::setSmallFaderPanel(int type)
{
  QWidget* small = child("faderPanelSmall");
  QWidget* matrix = child("faderPanelSmallMatrix");
  if (!small || !matrix)
    return;
  switch (type) {
  case kTypeInput:
    setFaderPanelSize(true);
    setSmallFaderAux(false);
    small->hide();
    matrix->hide();
    break;
  case kTypeBus:
    setFaderPanelSize(false);
    setSmallFaderAux(false);
    small->show();
    matrix->hide();
    break;
  case kTypeAux:
    setFaderPanelSize(false);
    setSmallFaderAux(true);
    small->hide();
    matrix->hide();
    break;
  case kTypeStereo:
    setFaderPanelSize(false);
    setSmallFaderAux(false);
    small->hide();
    matrix->show();
    break;
  default:
    break;
  }
}

// With frame18 200 wide and the fader panel 300, the wide form gives 1 + 200 + 300 = 501 and the
// narrow one 501 - 106 = 395.
void SelectedChannel::setFaderPanelSize(bool wide)
{
  QWidget* frame18 = child("frame18");
  QWidget* faderPanel = child("faderPanel");
  if (!frame18 || !faderPanel)
    return;
  // The sections start one pixel in from the left edge: the window holds the fader panel whole.
  setSectionsWidth(kSectionsLeft + frame18->width() + faderPanel->width() - (wide ? 0 : kAuxSendAreaWidth));
  updateTitle();
}

// The two groups are alternatives: output channels see faderMuteGroupQX, inputs see inputGroupA_P.
void SelectedChannel::setFaderMuteQXEnabled(bool output)
{
  QWidget* outputs = child("faderMuteGroupQX");
  QWidget* inputs = child("inputGroupA_P");
  if (outputs)
    outputs->setVisible(output);
  if (inputs)
    inputs->setVisible(!output);
}

// Hiding leaves the width alone, because setSmallFaderPanel has already set it for the other
// types.
void SelectedChannel::setRemote(bool visible)
{
  QWidget* remote = child("remoteChannel");
  if (!remote)
    return;
  if (visible) {
    remote->show();
    setSectionsWidth(remote->width());
  } else {
    remote->hide();
  }
}
