/*
 * Builds the graphic-EQ window from the form tables and keeps it on one module of the server at a
 * time. The constructor creates the children, and the code then finds them by object name.
 * postInitialize stores the server, installs the notifiers and hands the device's selected module
 * to changeModule, which rebinds the controls, sends the module's limit type through
 * changeLimitType and clears the values of unbound bands. Link buttons are shown or hidden from
 * the masks of six modules together. Until postInitialize has run, m_memapi is null and
 * changeModule, pushUndo and doLibrary return without effect.
 */
#include "forms/GEQCurve.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/PanelFonts.h"
#include "Widgets/CFader.h"
#include "Widgets/CGEQCurve/CGEQCurve.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPopup.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CToggleControl.h"
#include "forms/data/GEQCurveForm.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>

namespace {

// Serves as the fallback object name, as the translation context and as the name given to the
// build checks.
constexpr const char* kClassName = "GEQCurve";
constexpr const char* kCaption = "GEQ Editor";
// The window holds the panel (699 x 344) whole.
constexpr QSize kDesignedSize(699, 344);

// The graphic-EQ element kGEQ: kGEQLinkType (a mask of the modules linked) and kGEQLimitType;
// kBackupKeySelect kKeySelectGEQUnit, the device's selected module.
using Elem::kGEQ;
// One bit per module: 0x3F is bits 0 to 5, for modules 0 to 5.
constexpr int kLinkMask = 0x3F;
// The limit type whose gains run from -24 to 0 dB, drawn from the top.
constexpr int kTopDownLimitType = 3;

// How much of a disabled control shows over the panel.
constexpr qreal kDisabledOpacity = 0.45;

constexpr const char* kLimitNotifier = "FEkGEQ/kGEQLimitType";
constexpr const char* kLinkNotifier = "kGEQ/kGEQLinkType";

// clang-format off
const char* const kValueLabels[GEQCurve::kBands] = {
    "textLabel1",    "textLabel1_17",           "textLabel1_2",           "textLabel1_17_2",
    "textLabel1_3",  "textLabel1_17_3",         "textLabel1_4",           "textLabel1_17_4",
    "textLabel1_5",  "textLabel1_17_4_2",       "textLabel1_6",           "textLabel1_17_4_3",
    "textLabel1_7",  "textLabel1_17_4_3_2",     "textLabel1_8",           "textLabel1_17_4_3_3",
    "textLabel1_9",  "textLabel1_17_4_3_3_2",   "textLabel1_10",          "textLabel1_17_4_3_3_3",
    "textLabel1_11", "textLabel1_17_4_3_3_3_2", "textLabel1_12",          "textLabel1_17_4_3_3_3_3",
    "textLabel1_13", "textLabel1_17_4_3_3_3_4", "textLabel1_14",          "textLabel1_17_4_3_3_3_5",
    "textLabel1_15", "textLabel1_17_4_3_3_3_5_2", "textLabel1_16"};
// clang-format on

QString numbered(const char* format, int n)
{
  // The format must hold exactly one int conversion: "fader_%02d" with 7 gives "fader_07",
  // "fader%dBG" with 7 gives "fader7BG".
  return QString::asprintf(format, n);
}

}  // namespace

GEQCurve::GEQCurve(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name ? name : kClassName));
  QFont f = NS_PanelFonts::panelFont("Mixorra Dot Font 1", font());
  f.setPointSize(8);
  setFont(f);
  using namespace NS_GEQCurveForm;
  // One result gathers the build, the properties and the connections, and is checked once after
  // the last of them.
  NS_FormBuilder::TFormResult built;
  m_children = NS_FormBuilder::build(this, kChildren, kChildCount, built);
  built += NS_FormBuilder::applyProperties(m_children, kProperties, kPropertyCount);
  languageChange();
  // The designed size is a lower bound; a larger minimum size hint wins. init then freezes
  // whatever size results here.
  resize(kDesignedSize.expandedTo(minimumSizeHint()));
  // The connection table names its ends by child name, so m_children has to be filled before this.
  built += NS_FormBuilder::connectAll(this, m_children, kConnections, kConnectionCount);
  NS_FormBuilder::checkBuilt(kClassName, built);
  // Stays hidden until showWithoutModules finds a model that holds no module.
  if (QLabel* note = noModuleNote())
    note->hide();
  // Called from the constructor, this runs GEQCurve's own init even when a derived class overrides
  // it.
  init();
}

void GEQCurve::languageChange()
{
  setWindowTitle(QCoreApplication::translate(kClassName, kCaption));
  NS_FormBuilder::checkBuilt(kClassName, NS_FormBuilder::languageChange(m_children, NS_GEQCurveForm::kChildren,
                                                                        NS_GEQCurveForm::kChildCount, kClassName));
}

void GEQCurve::init()
{
  m_memapi = nullptr;
  // Only a top-level window asks to stay on top; inside a parent the flags are left alone.
  if (isWindow())
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  setFixedSize(size());
}

CGEQCurve* GEQCurve::curveWidget() const
{
  return child<CGEQCurve>(QStringLiteral("GEQCurveWidget"));
}
CPopup* GEQCurve::modulePopup() const
{
  return child<CPopup>(QStringLiteral("module_popup"));
}
CPopup* GEQCurve::insertionPopup() const
{
  return child<CPopup>(QStringLiteral("cPopup1_2"));
}
// k is one more than the module number: module 0 has "link_01", module 5 has "link_06".
COnOffButton* GEQCurve::linkButton(int k) const
{
  return child<COnOffButton>(numbered("link_%02d", k));
}
CRadioButton* GEQCurve::limitButton(int k) const
{
  return child<CRadioButton>(numbered("limit_%02d", k));
}
CFader* GEQCurve::fader(int band) const
{
  return child<CFader>(numbered("fader_%02d", band));
}
CPixmapSwitcher* GEQCurve::faderBackground(int band) const
{
  return child<CPixmapSwitcher>(numbered("fader%dBG", band));
}
// The label names follow no numeric order, so the table maps them: band 1 is "textLabel1", band 2
// "textLabel1_17". A band outside 1 to 31 gives null instead of reading past the table.
QLabel* GEQCurve::valueLabel(int band) const
{
  return band >= 1 && band <= kBands ? child<QLabel>(QLatin1String(kValueLabels[band - 1])) : nullptr;
}
CPixmapSwitcher* GEQCurve::faderScale(bool right) const
{
  return child<CPixmapSwitcher>(right ? QStringLiteral("rightFaderScales") : QStringLiteral("leftFaderScales"));
}
QLabel* GEQCurve::graphScale(bool right) const
{
  return child<QLabel>(right ? QStringLiteral("rightGraphScale") : QStringLiteral("leftGraphScale"));
}
// The name resembles a link button's, but linkButton cannot produce it, so the loops over the link
// buttons leave flat alone.
CToggleControl* GEQCurve::flatButton() const
{
  return child<CToggleControl>(QStringLiteral("link_01_2"));
}
COnOffButton* GEQCurve::onButton() const
{
  return child<COnOffButton>(QStringLiteral("on"));
}
COnOffButton* GEQCurve::libraryButton() const
{
  return child<COnOffButton>(QStringLiteral("geq_libraryButton"));
}
QLabel* GEQCurve::noModuleNote() const
{
  return child<QLabel>(QStringLiteral("noModuleNote"));
}

bool GEQCurve::hasModules() const
{
  return m_memapi && m_memapi->getNumChannels(kGEQ) > 0;
}

void GEQCurve::postInitialize(TMemAPIBasic& server)
{
  CPopup* insertion = insertionPopup();
  // With an invalid server m_memapi stays null, so a later call with a valid one can still bind
  // the window.
  if (m_memapi || !server.valid()) {
    if (insertion)
      insertion->setConfirmId(kPatchConfirmation);
    return;
  }
  // Must be set before changeModule below, which returns at once without a server.
  m_memapi = &server;
  // Not bound yet: it follows the module the window shows once changeModule binds it.
  CSimpleNotifier::Create(server, this, QLatin1String(kLimitNotifier), -1, SLOT(changeLimitType(int)));
  // Each module's link mask, bound to its own module.
  const int modules = int(server.getNumChannels(kGEQ));
  // Which link buttons show depends on the masks of the other modules too, so a change in any of
  // them has to reach the window, not just one in the module on screen.
  for (int m = 0; m < modules; ++m) {
    // The module number becomes two hex digits in front of the link address: module 3 gives
    // "03kGEQ/kGEQLinkType".
    const QString address = QStringLiteral("%1").arg(m, 2, 16, QLatin1Char('0')) + QLatin1String(kLinkNotifier);
    CSimpleNotifier::Create(server, this, address, m, SLOT(reloadGEQLinkState()));
  }
  changeModule(int(server.getIndParam(Elem::kBackupKeySelect, Param::kBackupKeySelect::kKeySelectGEQUnit, 0, 0)));
  for (int k = 1; k <= kModules; ++k)
    if (COnOffButton* link = linkButton(k))
      connect(link, SIGNAL(clicked()), &server, SLOT(killUndo()));
  if (insertion)
    insertion->setConfirmId(kPatchConfirmation);
}

// The order matters: the binding comes first, showWithoutModules then shows again what the binding
// hid, and clearUnboundValues comes last because it asks each fader whether it was bound.
void GEQCurve::changeModule(int nModule)
{
  if (!m_memapi)
    return;
  m_memapi->assignServerChannel(this, nModule);
  changeLimitType(int(m_memapi->getIndParam(kGEQ, Param::kGEQ::kGEQLimitType, nModule, 0)));
  if (!hasModules())
    showWithoutModules();
  clearUnboundValues();
}

void GEQCurve::showWithoutModules()
{
  // The binding hid every control it found no channel for; the window shows them as they stand on
  // a module at rest, disabled, so that the window reads as a graphic EQ that is not there.
  QList<QWidget*> controls = {curveWidget(), onButton(), insertionPopup(),
                              child<QWidget>(QStringLiteral("Limit_Group"))};
  for (int k = 1; k <= kModules; ++k)
    controls.append(linkButton(k));
  for (int k = 1; k <= 4; ++k)
    controls.append(limitButton(k));
  for (int band = 1; band <= kBands; ++band) {
    CFader* f = fader(band);
    if (!f)
      continue;
    // Halfway between the ends: a range from -n to n gives 0.
    f->setValue((f->minValue() + f->maxValue()) / 2);
    controls.append(f);
    controls.append(faderBackground(band));
  }
  controls.append(flatButton());
  for (QWidget* control : controls) {
    if (!control)
      continue;
    control->show();
    control->setEnabled(false);
    // Drawn see-through (dimmed, or inside a dimmed control): what is under it must be drawn.
    control->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // A disabled control of a fader's background is dimmed with it.
    const bool dimmedByParent = qobject_cast<CFader*>(control) || qobject_cast<CRadioButton*>(control);
    // changeModule can bring the window here again; a control that already has its effect keeps it
    // instead of getting a new one.
    if (!dimmedByParent && !control->graphicsEffect()) {
      auto* dim = new QGraphicsOpacityEffect(control);
      dim->setOpacity(kDisabledOpacity);
      control->setGraphicsEffect(dim);
    }
  }
  if (QLabel* note = noModuleNote()) {
    note->show();
    note->raise();
  }
}

void GEQCurve::clearUnboundValues()
{
  // A band whose fader found no channel shows no value: its label keeps no initial text.
  for (int band = 1; band <= kBands; ++band) {
    CFader* f = fader(band);
    QLabel* label = valueLabel(band);
    if (label && (!f || !f->memAPIReady()))
      label->clear();
  }
}

// Type 3 shows the graph scales and picks background image 1; types 1 and 2 hide the scales but
// also use image 1; type 0 hides the scales and uses image 0.
void GEQCurve::changeLimitType(int type)
{
  for (QLabel* scale : {graphScale(false), graphScale(true)})
    if (scale)
      scale->setVisible(type == kTopDownLimitType);
  emit faderBGChanged(type != 0 ? 1 : 0);
  emit limitTypeChanged(type);
}

void GEQCurve::showHideGEQLinkButton(int nModule)
{
  if (!serverValid(m_memapi))
    return;
  const int own = int(m_memapi->getIndParam(kGEQ, Param::kGEQ::kGEQLinkType, nModule, 0) & 0xFF);
  // For a module from 0 to 5, the loop takes in its own mask as well, so every bit of own is also
  // in all and the XOR below leaves just the bits that own lacks.
  int all = 0;
  for (int m = 0; m < kModules; ++m)
    all |= int(m_memapi->getIndParam(kGEQ, Param::kGEQ::kGEQLinkType, m, 0) & 0xFF);
  // The modules some other module links and this one does not.
  const int mask = (own ^ all) & kLinkMask;
  for (int k = 0; k < kModules; ++k)
    if (COnOffButton* link = linkButton(k + 1))
      link->setVisible((mask & (1 << k)) == 0);
}

// The notifiers do not say whose mask changed, and it does not matter: the buttons are worked out
// again for the module selected in the pop-up.
void GEQCurve::reloadGEQLinkState()
{
  CPopup* popup = modulePopup();
  if (!SYS_ASSERT(popup, "module_popup"))
    return;
  showHideGEQLinkButton(popup->currentSelection());
}

// The buttons are first all enabled, which releases the one locked for the previous module.
void GEQCurve::lockLinkMyself(int nModule)
{
  for (int k = 1; k <= kModules; ++k)
    if (COnOffButton* link = linkButton(k))
      link->setDisabledUI(false);
  // The unsigned comparison also rejects negative numbers: -1 becomes a huge value, and no button
  // is locked.
  if (unsigned(nModule) < unsigned(kModules))
    if (COnOffButton* own = linkButton(nModule + 1))
      own->setDisabledUI(true);
}

void GEQCurve::pushUndo()
{
  if (!serverValid(m_memapi))
    return;
  // The limit button supplies the limit type and the curve the gains, so two proxies cover the
  // entry.
  TMemProxy* snapshot[2] = {limitButton(1), curveWidget()};
  m_memapi->pushUndoObject(TServerUndo::save4undo(snapshot, 2, 0), true, true, false);
}

void GEQCurve::doFlat()
{
  CGEQCurve* curve = curveWidget();
  if (!SYS_ASSERT(curve, "GEQCurveWidget"))
    return;
  curve->reset2defaults(0);
}

void GEQCurve::doLibrary()
{
  if (m_memapi)
    m_memapi->editor_GEQLibrary();
}
