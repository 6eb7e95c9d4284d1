/*
 * Turns a form's tables into live widgets in separate passes: build makes and styles the children,
 * languageChange gives them texts, image lists and addresses, applyProperties sets named
 * properties, and connectAll wires signals to slots. The passes share the name-to-widget hash that
 * build returns, so build has to come first. The hash holds plain pointers, while Qt's
 * parent-child tree owns the widgets. Faults are collected in a TFormResult and the loop goes on
 * with the next row.
 */
#include "forms/FormBuilder.h"

#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CAnimMenu.h"
#include "Widgets/CAux.h"
#include "Widgets/CCompCurve.h"
#include "Widgets/CCompositeAux.h"
#include "Widgets/CCompositeRouter.h"
#include "Widgets/CDial.h"
#include "Widgets/CEqCurve.h"
#include "Widgets/CFader.h"
#include "Widgets/CGEQCurve/CGEQCurve.h"
#include "Widgets/CGateCurve.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CHotspotLabel.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMeter.h"
#include "Widgets/CMovieWidget.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPullDownMenu.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CSurround.h"
#include "Widgets/CSurroundPanel.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/CThresholdMeter.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/CVEQGraph/CVEQGraph.h"
#include "Widgets/StateDisplayWidget.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "forms/data/DialLooks.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

#include <utility>

using namespace NS_FormTable;
using NS_FormBuilder::EFormFault;
using NS_FormBuilder::TFormResult;

namespace {

const char* const kPathPrefixText = "images/";
// The dynamic property that keeps the geometry a child's row gave it.
const char* const kFormGeometryProperty = "tovraFormGeometry";
const QColor kValueText(165, 207, 211);
const QColor kValueBack(49, 50, 119);
const char* const kTitleFontFamily = "Mixorra Dot Font 3";
const QColor kPlateBack(44, 43, 40);

QPixmap picture(const char* name)
{
  if (!name)
    return QPixmap();
  QString n = QString::fromLatin1(name);
  return NS_Utilities::loadPixmap(n);
}

// The picture a dial of the look shows while disabled; null for a look without one.
QPixmap disabledPictureOf(const char* look)
{
  if (!look)
    return QPixmap();
  for (int i = 0; i < NS_DialLooks::kDisabledLookCount; ++i)
    if (qstrcmp(NS_DialLooks::kDisabledLooks[i].look, look) == 0)
      return picture(NS_DialLooks::kDisabledLooks[i].disabled);
  return QPixmap();
}

void setColours(QWidget* w, const QColor& text, const QColor& back)
{
  // Two text roles and two background roles are set because widgets differ in which they paint
  // with: a label uses WindowText and Window, a line edit Text and Base.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::Base, back);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A font of the widget's own: the inherited one, optionally in another family.
void ownFont(QWidget* w, const char* family)
{
  w->setFont(family ? NS_PanelFonts::panelFont(family, w->font()) : w->font());
}

// The class of each kind is fixed here, and applyKindSettings and languageChange cast by the same
// kind without checking, so the three switches must change together. A kind without a case gives
// null, which applyRow does not accept.
QWidget* create(const TFormChild& row, QWidget* parent)
{
  switch (row.kind) {
  case kFrame:
  case kButtonGroup:
    return new QFrame(parent);
  case kLabel:
    return new QLabel(parent);
  case kLabelDisplay:
    return new CLabelDisplay(parent, row.name);
  case kDial:
    return new CDial(parent, row.name);
  case kRadioButton:
    return new CRadioButton(parent, row.name);
  case kOnOffButton:
    return new COnOffButton(parent, row.name);
  case kToggle:
    return new CToggleControl(parent, row.name);
  case kSurround:
    return new CSurround(parent, row.name);
  case kMeter:
    return new CMeter(parent, row.name);
  case kStateDisplay:
    return new StateDisplayWidget(parent, row.name);
  case kNameEditor:
    return new CNameEditor(parent, row.name);
  case kProgressBar:
    return new QProgressBar(parent);
  case kPixmapMeter:
    return new CPixmapMeter(parent, row.name);
  case kPopup:
    return new CPopup(parent, row.name);
  case kCompositeRouter:
    return new CCompositeRouter(parent, row.name);
  case kCompositeAux:
    return new CCompositeAux(parent, row.name);
  case kAux:
    return new CAux(parent, row.name);
  case kTextSlider:
    return new CTextSlider(parent, row.name);
  case kThresholdMeter:
    return new CThresholdMeter(parent, row.name);
  case kCompCurve:
    return new CCompCurve(parent, row.name);
  case kEqCurve:
    return new CEqCurve(parent, row.name);
  case kFader:
    return new CFader(parent, row.name);
  case kSurroundPanel:
    return new CSurroundPanel(parent, row.name);
  case kHardware:
    return new CHardwareWidget(parent, row.name);
  case kPixmapSwitcher:
    return new CPixmapSwitcher(parent, row.name);
  case kWidgetStack:
    return new QStackedWidget(parent);
  case kGateCurve:
    return new CGateCurve(parent, row.name);
  case kPullDownMenu:
    return new CPullDownMenu(parent, row.name);
  case kAnimMenu:
    return new CAnimMenu(parent, row.name);
  case kReverbGraph:
    return new CReverbGraph(parent, row.name);
  case kMovie:
    return new CMovieWidget(parent, row.name);
  case kGEQCurve:
    return new CGEQCurve(parent, row.name);
  case kHotspotLabel:
    return new CHotspotLabel(parent, row.name);
  case kVEQGraph:
    return new CVEQGraph(parent, row.name);
  }
  return nullptr;
}

// The flags are applied in turn, so a later one overrides an earlier: kPanelFrame with kNoFrame
// ends without a frame. kNoFrame by itself leaves the line width as it was.
void applyFrame(QFrame* f, quint32 style)
{
  if (style & kPanelFrame) {
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    f->setLineWidth(0);
  }
  if (style & kStyledPlain) {
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    f->setLineWidth(0);
  }
  if (style & kNoFrame)
    f->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
  if (style & kLineWidthZero)
    f->setLineWidth(0);
  if (style & kMidLineZero)
    f->setMidLineWidth(0);
}

void applyProgressLook(QProgressBar* bar, int steps)
{
  bar->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
  bar->setMouseTracking(false);
  // With 0 steps the range would be 0 to 0, which Qt shows as a busy indicator instead of
  // progress.
  bar->setRange(0, steps);
  bar->setValue(0);
  bar->setTextVisible(false);
  // Setting all three groups makes the bar look the same whether or not its window is active. The
  // white pass comes first, since the disabled group then replaces two of those roles with grey.
  QPalette p;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = g == QPalette::Disabled;
    for (QPalette::ColorRole r :
         {QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Text,
          QPalette::BrightText, QPalette::ButtonText, QPalette::HighlightedText})
      p.setColor(g, r, Qt::white);
    if (disabled) {
      p.setColor(g, QPalette::WindowText, QColor(128, 128, 128));
      p.setColor(g, QPalette::ButtonText, QColor(128, 128, 128));
    }
    p.setColor(g, QPalette::Dark, QColor(127, 127, 127));
    p.setColor(g, QPalette::Mid, QColor(170, 170, 170));
    for (QPalette::ColorRole r :
         {QPalette::Base, QPalette::Window, QPalette::Shadow, QPalette::Link, QPalette::LinkVisited})
      p.setColor(g, r, Qt::black);
    p.setColor(g, QPalette::Highlight, QColor(85, 255, 0));
  }
  bar->setPalette(p);
}

// The settings every kind of child takes from its row: name, geometry, size and focus rules, frame,
// background, colours and fonts of its style, and a label's alignment, indent and picture.
void applyCommonStyle(const TFormChild& row, QWidget* w)
{
  const quint32 s = row.style;
  w->setObjectName(QString::fromLatin1(row.name));
  w->setGeometry(row.geometry.x, row.geometry.y, row.geometry.width, row.geometry.height);
  w->setProperty(kFormGeometryProperty, QRect(row.geometry.x, row.geometry.y, row.geometry.width, row.geometry.height));
  if (s & kMinimumSize)
    w->setMinimumSize(row.geometry.width, row.geometry.height);
  if (s & kFixedSize)
    w->setFixedSize(row.geometry.width, row.geometry.height);
  if (s & kClickFocus)
    w->setFocusPolicy(Qt::ClickFocus);
  if (s & kNoFocus)
    w->setFocusPolicy(Qt::NoFocus);
  if (s & kDisabled)
    w->setEnabled(false);
  if (auto* f = qobject_cast<QFrame*>(w))
    applyFrame(f, s);
  if (row.background)
    CWidgetPaintBase::setBackgroundPicture(w, picture(row.background));
  // From here on the colour flags are tried in order, so with several set the last match decides:
  // kValueDisplay with kPlateLabel ends as white text on the plate's background.
  if (s & kValueDisplay)
    setColours(w, kValueText, kValueBack);
  if (s & kNameLabel) {
    setColours(w, Qt::white, Qt::black);
    ownFont(w, nullptr);
  }
  if (s & (kTitleText | kTitleColours))
    setColours(w, kValueText, kValueBack);
  if (s & (kTitleText | kTitleFamily))
    ownFont(w, kTitleFontFamily);
  if (s & kBlankLabel) {
    setColours(w, Qt::white, Qt::black);
    ownFont(w, kTitleFontFamily);
  }
  if (s & kPlateLabel) {
    setColours(w, Qt::white, kPlateBack);
    // The plate's value labels are one line of the panel's dot font high: their text is sized to the
    // label (the largest size whose line fits its height), so that the whole value shows in it
    // whatever the window's font size.
    QFont f = w->font();
    // The count starts well above a fitting size and goes down, so the first size that fits is the
    // largest. For a height of 12 it tries 47, 46 and so on, and it stops at 6 even if the line is
    // still too high.
    int size = 4 * row.geometry.height;
    do
      f.setPixelSize(--size);
    while (size > 6 && QFontMetricsF(f).height() > row.geometry.height);
    w->setFont(f);
  }
  if (auto* label = qobject_cast<QLabel*>(w); label && (s & kPlateLabel))
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  if (s & kMessageLine) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
  }
  // Restricted by kind because extra means something else elsewhere: a table id for a knob, a
  // maximum length for a name editor. An extra of 0 or less keeps the label's own indent.
  if (auto* label = qobject_cast<QLabel*>(w);
      label && (row.kind == kLabel || row.kind == kHotspotLabel || row.kind == kVEQGraph)) {
    if (s & (kNameLabel | kAlignCenter | kBlankLabel))
      label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    if (row.extra > 0)
      label->setIndent(row.extra);
    if (row.pictures[0])
      label->setPixmap(picture(row.pictures[0]));
  }
}

// The settings of the child's own kind: pictures, sub-images, tables and modes.
void applyKindSettings(const TFormChild& row, QWidget* w)
{
  const quint32 s = row.style;
  // The fields onValue and extra have no fixed meaning: each case reads them its own way, for
  // example onValue as the value of a radio button but as the sub-image count of a strip dial. The
  // casts hold because create made the widget from the same kind.
  switch (row.kind) {
  case kDial:
    static_cast<CDial*>(w)->setDisabledState(disabledPictureOf(row.pictures[0]));
    // A knob has a fixed 31 sub-images, while a strip dial takes the count from its row. The image
    // list itself follows in languageChange.
    if (s & kKnob) {
      auto* d = static_cast<CDial*>(w);
      d->setImageLookup(true);
      d->setnSubImages(31);
      d->setTableId(row.extra);
    }
    if (s & kStripDial) {
      auto* d = static_cast<CDial*>(w);
      d->setImageLookup(true);
      d->setnSubImages(row.onValue);
      d->setTableId(row.extra);
    }
    break;
  case kRadioButton: {
    auto* b = static_cast<CRadioButton*>(w);
    b->setOnValue(row.onValue);
    b->setOffState(picture(row.pictures[0]));
    b->setTrackingState(picture(row.pictures[1]));
    b->setOnState(picture(row.pictures[2]));
    break;
  }
  case kOnOffButton: {
    auto* b = static_cast<COnOffButton*>(w);
    if (s & kNotToggle)
      b->setCheckable(false);
    // Comes after kNotToggle and makes the button checkable again, so with both flags set the
    // compare settings win.
    if (s & kCompareButton) {
      b->setCheckable(true);
      b->setSelectMode(false);
      b->setDisabledUI(false);
      b->setOffStateTrigger(COnOffButton::buttonRelease);
      b->setOnStateTrigger(COnOffButton::buttonRelease);
      b->setUndoEnable(true);
    }
    b->setOffState(picture(row.pictures[0]));
    b->setTrackingState(picture(row.pictures[1]));
    b->setOnState(picture(row.pictures[2]));
    break;
  }
  case kToggle: {
    auto* t = static_cast<CToggleControl*>(w);
    t->setOperation(CToggleControl::operMode(row.operation));
    if (row.tracking)
      t->setTrackingState(picture(row.tracking));
    if (s & kUndoOff)
      t->setUndoEnable(false);
    if (s & kOutStates) {
      t->setMemLinkMode(CToggleControl::OutState);
      t->setOutStateNum(row.extra);
    }
    break;
  }
  case kPixmapMeter: {
    auto* m = static_cast<CPixmapMeter*>(w);
    m->setSubDirection(CPixmapMeter::ColImages);
    m->setnSubImages(row.onValue);
    m->setMeterTableId(row.extra);
    break;
  }
  case kSurround: {
    auto* pad = static_cast<CSurround*>(w);
    pad->setProperty("m_imageBgnd", picture(row.pictures[0]));
    pad->setProperty("m_imageMain", picture(row.pictures[1]));
    pad->setSurroundKind(CSurround::FxSurr);
    break;
  }
  case kMeter: {
    auto* m = static_cast<CMeter*>(w);
    m->setMeterImage(picture(row.pictures[0]));
    m->setReductionImage(picture(row.pictures[1]));
    if (s & kReductionMode)
      m->setReductionMode(true);
    break;
  }
  case kSurroundPanel: {
    auto* panel = static_cast<CSurroundPanel*>(w);
    panel->setImageSt(picture(row.pictures[0]));
    panel->setImage31(picture(row.pictures[1]));
    panel->setImage51(picture(row.pictures[2]));
    panel->setImage61(picture(row.pictures[3]));
    break;
  }
  case kNameEditor: {
    auto* e = static_cast<CNameEditor*>(w);
    e->setMaxLength(row.extra);
    e->setAcceptDrops(false);
    e->setDragEnabled(false);
    if (s & kNoFrame)
      e->setFrame(false);
    break;
  }
  case kProgressBar:
    applyProgressLook(static_cast<QProgressBar*>(w), row.extra);
    break;
  case kFader:
    if (row.pictures[0])
      static_cast<CFader*>(w)->setThumbImage(picture(row.pictures[0]));
    break;
  case kPixmapSwitcher: {
    auto* p = static_cast<CPixmapSwitcher*>(w);
    if (row.onValue > 0)
      p->setnSubImages(row.onValue);
    // Here extra is a set of bits of which bit 0 is read: 1 and 3 switch the mode on, 2 does not.
    if (row.extra & 1)
      p->setUsesPalleteBitmap(true);
    break;
  }
  case kPullDownMenu:
    if (row.onValue > 0)
      static_cast<CPullDownMenu*>(w)->setnSubImages(row.onValue);
    break;
  case kAnimMenu: {
    auto* m = static_cast<CAnimMenu*>(w);
    m->setCloseImage(picture(row.pictures[0]));
    m->setMoveImage(picture(row.pictures[1]));
    break;
  }
  case kVEQGraph:
    static_cast<QLabel*>(w)->setAlignment(Qt::AlignTop);
    break;
  case kReverbGraph:
    if (row.onValue >= 0)
      static_cast<CReverbGraph*>(w)->setReverbType(CReverbGraph::revType(row.onValue));
    break;
  default:
    break;
  }
}

void applyRow(const TFormChild& row, QWidget* w)
{
  // Common settings go first so that a kind can override them, as kVEQGraph does with the label
  // alignment.
  applyCommonStyle(row, w);
  applyKindSettings(row, w);
}

// The fault of the address just given to the row's object: its own parse, or that of a bound object
// it made of it (a composite's parts), each not a row of the form itself; null when all are whole.
const EFormFault* addressFault(QObject* object, const NS_FormBuilder::TChildren& rows)
{
  // Indexed by the distance of the parse code from kAddressUnresolved, so the order here has to
  // follow TMemProxy's codes. Static storage keeps the returned pointer valid after the call.
  static constexpr EFormFault kFaults[] = {EFormFault::UnresolvedAddress, EFormFault::AddressCutShort,
                                           EFormFault::TooManyRanges};
  if (auto* proxy = dynamic_cast<TMemProxy*>(object); proxy && proxy->addressParse() != TMemProxy::kAddressWhole)
    return &kFaults[proxy->addressParse() - TMemProxy::kAddressUnresolved];
  for (QObject* child : object->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // A child found in the hash under its own name is a row of the form and is left, with what
    // lies below it, to that row's own check. Comparing the pointer as well keeps a part that
    // merely shares a row's name in the search.
    if (widget && rows.value(widget->objectName()) == widget)
      continue;
    if (const EFormFault* fault = addressFault(child, rows))
      return fault;
  }
  return nullptr;
}

}  // namespace

namespace NS_FormBuilder {

QString pictureList(const TFormChild& row)
{
  // Unset entries are dropped and the rest close up: the pictures a, null, b give "a;b", so b
  // becomes the second image.
  QStringList names;
  for (const char* p : row.pictures)
    if (p)
      names << QString::fromLatin1(p);
  return names.join(QLatin1Char(';'));
}

// There is one pass over the rows, so a parent has to stand above its children in the table. A
// failed row is not entered in the hash, and its own children then fail with UnknownParent too. If
// two rows share a name, the later widget takes the entry and the earlier one can no longer be
// looked up.
TChildren build(QWidget* window, const TFormChild* rows, int count, TFormResult& result)
{
  TChildren children;
  for (int i = 0; i < count; ++i) {
    const TFormChild& row = rows[i];
    QWidget* parent = row.parent ? children.value(QString::fromLatin1(row.parent)) : window;
    if (!parent) {
      result.add({EFormFault::UnknownParent, i, QString::fromLatin1(row.name), QString::fromLatin1(row.parent), {}});
      continue;
    }
    QWidget* w = create(row, parent);
    applyRow(row, w);
    // Being a child is not enough for a stacked widget: addWidget makes it a page, and the page
    // index follows the row order.
    if (auto* stack = qobject_cast<QStackedWidget*>(parent))
      stack->addWidget(w);
    if (row.kind == kButtonGroup) {
      // The group is a child of its frame and bears the frame's name, which is how buttonGroup
      // finds it again. It is not exclusive, so checking one button does not switch the others
      // off; selectButton does that.
      auto* group = new QButtonGroup(w);
      group->setObjectName(QString::fromLatin1(row.name));
      group->setExclusive(false);
    }
    // The identifier is the number of buttons already in the group: the first button row below the
    // frame gets 0, the next 1. Reordering rows therefore changes which button an id passed to
    // selectButton means.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      if (QButtonGroup* group = buttonGroup(parent))
        group->addButton(button, int(group->buttons().size()));
    children.insert(QString::fromLatin1(row.name), w);
  }
  return children;
}

TFormResult languageChange(const TChildren& children, const TFormChild* rows, int count, const char* context)
{
  TFormResult result;
  auto tr = [context](const char* text) {
    return (!text || !*text) ? QString() : QCoreApplication::translate(context, text);
  };
  for (int i = 0; i < count; ++i) {
    const TFormChild& row = rows[i];
    QWidget* w = children.value(QString::fromLatin1(row.name));
    // A row without a widget is passed over silently, as build has already recorded why it is
    // missing.
    if (!w)
      continue;
    if (row.kind == kPullDownMenu) {
      // A menu's items come after its pictures (below): choosing the first item shows its picture.
    } else if (row.text && row.kind == kTextSlider) {
      // The text of a value field is its number format, shown without a value label.
      static_cast<CTextSlider*>(w)->setFormatLabel(tr(row.text));
      static_cast<CTextSlider*>(w)->setValueLabel(QString());
    } else if (row.text) {
      // Labels and buttons take a plain text; other kinds ignore it. A row with null text does not
      // get here, which leaves a label's picture in place, since a QLabel shows either a text or a
      // pixmap.
      if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(tr(row.text));
      else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(tr(row.text));
    }
    const QString prefix = (row.style & (kKnob | kStripDial | kPathPrefix)) ? tr(kPathPrefixText) : QString();
    switch (row.kind) {
    case kDial:
      if (row.style & (kKnob | kStripDial)) {
        auto* d = static_cast<CDial*>(w);
        d->setImageList(tr(row.pictures[0]));
        d->setPathPrefix(prefix);
      }
      break;
    case kToggle: {
      auto* t = static_cast<CToggleControl*>(w);
      // The joined list is one source text, so a translation has to match the whole list, not
      // single names. The temporary byte array lives until the end of the statement, long enough
      // for the lookup.
      t->setImageList(tr(pictureList(row).toLatin1().constData()));
      if (row.style & kPathPrefix)
        t->setPathPrefix(prefix);
      break;
    }
    case kStateDisplay:
      static_cast<StateDisplayWidget*>(w)->setImageList(tr(pictureList(row).toLatin1().constData()));
      if (row.style & kPathPrefix)
        static_cast<StateDisplayWidget*>(w)->setPathPrefix(prefix);
      break;
    case kPixmapSwitcher: {
      auto* s = static_cast<CPixmapSwitcher*>(w);
      s->setImageList(tr(pictureList(row).toLatin1().constData()));
      s->setPathPrefix(tr(kPathPrefixText));
      break;
    }
    case kPullDownMenu: {
      auto* m = static_cast<CPullDownMenu*>(w);
      m->setImageList(tr(row.pictures[0]));
      if (row.style & kPathPrefix)
        m->setPathPrefix(prefix);
      if (row.text)
        m->setMenuItemList(tr(row.text));
      break;
    }
    case kMovie:
      static_cast<CMovieWidget*>(w)->setImageFileNameList(tr(row.pictures[0]));
      break;
    case kPixmapMeter: {
      auto* m = static_cast<CPixmapMeter*>(w);
      m->setImageList(tr(row.pictures[0]));
      m->setPathPrefix(tr(kPathPrefixText));
      m->setBoundList(QString());
      break;
    }
    default:
      break;
    }
    // An address on a widget that is no TMemProxy is ignored without a fault. Otherwise the check
    // comes right after the address is set, because it reads the parse result left in the object,
    // and the fault carries the translated address.
    if (row.address)
      if (auto* proxy = dynamic_cast<TMemProxy*>(w)) {
        const QString address = tr(row.address);
        proxy->setNamedAddress(address);
        // A reverb graph's address is the prefix of its knobs' addresses, which it completes itself.
        if (const EFormFault* fault = row.kind == kReverbGraph ? nullptr : addressFault(w, children))
          result.add({*fault, i, QString::fromLatin1(row.name), address, {}});
      }
  }
  return result;
}

TFormResult applyProperties(const TChildren& children, const TFormProperty* rows, int count)
{
  TFormResult result;
  for (int i = 0; i < count; ++i) {
    const TFormProperty& r = rows[i];
    const QString property = QString::fromLatin1(r.property                  ? r.property
                                                 : r.kind == kPropForeground ? "foreground"
                                                 : r.kind == kPropBackground ? "background"
                                                                             : "");
    QWidget* w = children.value(QString::fromLatin1(r.child));
    if (!w) {
      result.add({EFormFault::UnknownChild, i, QString::fromLatin1(r.child), property, {}});
      continue;
    }
    // Holds the value for setProperty at the end of the step, which converts it to the property's
    // type; if that fails, the row becomes an UnknownProperty fault.
    QVariant v;
    switch (r.kind) {
    case kPropInt:
      v = r.a;
      break;
    case kPropBool:
      v = r.a != 0;
      break;
    case kPropText:
      v = QString::fromLatin1(r.text);
      break;
    case kPropSize:
      v = QSize(r.a, r.b);
      break;
    case kPropPicture:
      v = picture(r.text);
      break;
    case kPropColour:
      // The integer is read as 0xRRGGBB and the colour is opaque: 0xff8000 gives red 255, green
      // 128, blue 0.
      v = QColor::fromRgb(QRgb(r.a));
      break;
    case kPropForeground:
    case kPropBackground: {
      // These two kinds change palette roles, not a property, and their continue skips the
      // property test below. Starting from the widget's present palette lets a foreground and a
      // background row both apply to one child.
      QPalette p = w->palette();
      const QColor c = QColor::fromRgb(QRgb(r.a));
      if (r.kind == kPropForeground) {
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
      } else {
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Button, c);
        w->setAutoFillBackground(true);
      }
      w->setPalette(p);
      continue;
    }
    }
    // A name the class does not declare would become a dynamic property of its own: refused here.
    if (!r.property || w->metaObject()->indexOfProperty(r.property) < 0 || !w->setProperty(r.property, v))
      result.add({EFormFault::UnknownProperty, i, QString::fromLatin1(r.child), property, {}});
  }
  return result;
}

// The conditions are tested one by one before connecting, because QObject::connect reports just
// success or failure and a fault has to name the cause. A second call with the same rows would
// connect them again, and the slots would run twice per signal.
TFormResult connectAll(QWidget* window, const TChildren& children, const TFormConnection* rows, int count)
{
  TFormResult result;
  for (int i = 0; i < count; ++i) {
    const TFormConnection& c = rows[i];
    const QString senderName = QString::fromLatin1(c.sender);
    const QString receiverName = QString::fromLatin1(c.receiver);
    // A null name in the row means the window; a name that is not in the hash gives null and a
    // fault.
    QObject* sender = c.sender ? children.value(senderName) : window;
    QObject* receiver = c.receiver ? children.value(receiverName) : window;
    const QString signalText = QString::fromLatin1(c.signal);
    const QString slotText = QString::fromLatin1(c.slot);
    const QString receiverText =
        (c.receiver ? QLatin1Char('"') + receiverName + QLatin1Char('"') : QStringLiteral("the window")) +
        QLatin1Char(' ') + slotText;
    for (auto [object, name] : {std::pair{sender, senderName}, std::pair{receiver, receiverName}})
      if (!object)
        result.add({EFormFault::UnknownChild, i, name, {}, {}});
    if (!sender || !receiver)
      continue;
    // The meta-object lookups compare text, so signatures are brought to Qt's normal form first:
    // "changed( const QString & )" becomes "changed(QString)".
    const QByteArray signal = QMetaObject::normalizedSignature(c.signal);
    const QByteArray slot = QMetaObject::normalizedSignature(c.slot);
    if (sender->metaObject()->indexOfSignal(signal.constData()) < 0) {
      result.add({EFormFault::NoSuchSignal, i, senderName, signalText, receiverText});
      continue;
    }
    // A signal does not count as a slot here, so a row that links a signal to a signal ends with
    // NoSuchSlot.
    if (receiver->metaObject()->indexOfSlot(slot.constData()) < 0) {
      result.add({EFormFault::NoSuchSlot, i, receiverName, slotText, {}});
      continue;
    }
    // The slot may take fewer arguments than the signal gives, but those it takes must match in
    // order: changed(int) fits update() and setValue(int), not setText(QString).
    if (!QMetaObject::checkConnectArgs(signal.constData(), slot.constData())) {
      result.add({EFormFault::ArgumentsDiffer, i, senderName, signalText, receiverText});
      continue;
    }
    // The leading digits are what Qt's SIGNAL and SLOT macros put before a signature, 2 for a
    // signal and 1 for a slot; the string form of connect needs them to tell the two apart.
    if (!QObject::connect(sender, (QByteArray("2") + signal).constData(), receiver,
                          (QByteArray("1") + slot).constData()))
      result.add({EFormFault::ConnectionRefused, i, senderName, signalText, receiverText});
  }
  return result;
}

QRect formGeometry(const QWidget* child)
{
  // A widget without the stored property gives an invalid variant, which toRect turns into a null
  // rectangle, the same answer as for a null child.
  return child ? child->property(kFormGeometryProperty).toRect() : QRect();
}

QButtonGroup* buttonGroup(const QWidget* frame)
{
  if (!frame)
    return nullptr;
  // The search covers the frame's direct children alone, so a group inside a nested frame is not
  // returned for the outer one.
  return frame->findChild<QButtonGroup*>(frame->objectName(), Qt::FindDirectChildrenOnly);
}

bool selectButton(QButtonGroup* group, int id)
{
  // An unknown identifier is refused before a button is touched, so the present selection stays.
  if (!group || !group->button(id))
    return false;
  // The group is not exclusive, so the buttons are set one by one: with identifiers 0 to 2 and id
  // 1, button 1 goes on while 0 and 2 go off.
  for (QAbstractButton* b : group->buttons())
    b->setChecked(group->id(b) == id);
  return true;
}

}  // namespace NS_FormBuilder
