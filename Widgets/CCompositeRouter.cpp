// The composite bus-assign strip.
#include "Widgets/CCompositeRouter.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CRouterChild.h"
#include "Widgets/data/RouterSurroundMaps.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The last button of each surround mode (1 3.1, 2 5.1, 3 6.1) that follows its bus assignment.
constexpr int kLastSurroundButton[kSurroundModes] = {-1, 3, 5, 6};
const char* const kSurroundModeAddress = "00kSceneSurroundMode/kSurroundMode";
// Listed in mode order: entry 0 belongs to mode 1, as getImage() reads parameter mode - 1. The two
// hex digits in front are added in applyConnection().
const char* const kBusAssignNames[3] = {"kSetupSurrBusAssign/kSurr31BusAssign", "kSetupSurrBusAssign/kSurr51BusAssign",
                                        "kSetupSurrBusAssign/kSurr61BusAssign"};
}  // namespace

CCompositeRouter::CCompositeRouter(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CCompositeRouter::~CCompositeRouter()
{
  // Done here while the object is still a CCompositeRouter; in a base's destructor the overrides
  // of this class would no longer be reached.
  unbindFromServer();
}

// Collected anew from the QObject children at each call, so a deleted button drops out by itself.
// The order of children() gives the numbers used for addresses and places in the grid.
QList<CRouterChild*> CCompositeRouter::buttons() const
{
  QList<CRouterChild*> list;
  for (QObject* child : children())
    if (auto* button = qobject_cast<CRouterChild*>(child))
      list.append(button);
  return list;
}

// Takes a point in the strip's own coordinates; null in the gaps, the margin and the header.
CRouterChild* CCompositeRouter::findChild(const QPoint& at) const
{
  for (CRouterChild* button : buttons())
    if (button->getRect().contains(at))
      return button;
  return nullptr;
}

// Empty parts are dropped, so "a;;b" gives two pictures and b belongs to button 1, not 2.
void CCompositeRouter::setImageList(EList list, const QString& names)
{
  if (names == m_names[list].join(';'))
    return;
  m_names[list] = names.split(';', Qt::SkipEmptyParts);
  m_images[list].clear();
  for (const QString& name : m_names[list]) {
    QString n = name;
    m_images[list].append(NS_Utilities::loadPixmap(n));
  }
  // The plain pictures give the buttons their size.
  if (list <= kTracking && !m_images[list].isEmpty()) {
    // A first picture that failed to load keeps the former button size, so the grid does not
    // collapse to nothing.
    if (!m_images[list].first().isNull())
      m_childSize = m_images[list].first().size();
    layout();
  }
}

void CCompositeRouter::setNumChildren(int n)
{
  SYS_ASSERT(m_numChildren == 0, "m_numChildren == 0");
  if (n == m_numChildren)
    return;
  // The buttons replaced go with their bindings.
  const QList<CRouterChild*> old = buttons();
  for (int k = int(old.size()) - 1; k >= 0; --k) {
    // Forgotten before the delete, or the next mouse release would go to a destroyed button.
    if (m_pressedChild == old[k])
      m_pressedChild = nullptr;
    delete old[k];
  }
  m_numChildren = n;
  // The new buttons are not stored: buttons() finds them among the children. They have no address
  // until setNamedAddress() runs.
  for (int i = 0; i < n; ++i)
    new CRouterChild(this, i);
  layout();
}

void CCompositeRouter::setHeaderSpace(int v)
{
  if (v == m_headerSpace || v < 0)
    return;
  m_headerSpace = v;
  layout();
}

void CCompositeRouter::setMargin(int v)
{
  if (v == m_margin || v < 0)
    return;
  m_margin = v;
  layout();
}

void CCompositeRouter::setPaddingH(int v)
{
  if (v == m_paddingH || v < 0)
    return;
  m_paddingH = v;
  layout();
}

void CCompositeRouter::setPaddingV(int v)
{
  if (v == m_paddingV || v < 0)
    return;
  m_paddingV = v;
  layout();
}

void CCompositeRouter::setNumColumns(int v)
{
  // At least one column, since layout() divides by the number of columns.
  if (v == m_numColumns || v < 1)
    return;
  m_numColumns = v;
  layout();
}

// Buttons already addressed keep their addresses; set the prefix before the strip's address, as
// setNamedAddress() ignores a text it already has.
void CCompositeRouter::setChildNamedAddressPrefix(const QString& prefix)
{
  if (prefix != m_childNamedAddressPrefix)
    m_childNamedAddressPrefix = prefix;
}

QString CCompositeRouter::childAddress(int k) const
{
  // A copy, because replace() changes the string in place and the "%1" is needed again for the
  // next button. With k = 3, a prefix ending in "%1" ends in "3".
  QString prefix = m_childNamedAddressPrefix;
  return m_namedAddress + prefix.replace(QLatin1String("%1"), QString::number(k));
}

void CCompositeRouter::setNamedAddress(const QString& text)
{
  if (text == m_namedAddress)
    return;
  m_namedAddress = text;
  // The address is handed on to the buttons that exist now, so the number of children has to be
  // set first.
  SYS_ASSERT(m_numChildren > 0, "m_numChildren > 0");
  int k = 1;
  for (CRouterChild* button : buttons())
    button->setNamedAddress(childAddress(k++));
}

void CCompositeRouter::connectMemAPI()
{
  SYS_ASSERT(false, "false");
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  incSilent();
  int k = 1;
  for (CRouterChild* button : buttons()) {
    button->setNamedAddress(childAddress(k++));
    button->assignServer(memAPI(), mem_channel());
    button->connectMemAPI();
  }
  decSilent();
  updateErasePixmap(nullptr);
}

// Fills the grid row by row from the left, then fixes the widget's size to it. Every setter that
// changes a measure of the grid ends here, except setChildSize(), whose size is used at the next
// call.
void CCompositeRouter::layout()
{
  QPoint at(m_margin, m_headerSpace);
  int column = 1;
  const QList<CRouterChild*> list = buttons();
  for (CRouterChild* button : list) {
    button->setPos(at);
    button->setSize(m_childSize);
    if (column < m_numColumns) {
      at.rx() += m_childSize.width() + m_paddingH;
      ++column;
    } else {
      at.setX(m_margin);
      at.ry() += m_childSize.height() + m_paddingV;
      column = 1;
    }
  }
  if (!list.isEmpty()) {
    const int c = qMin(m_numChildren, m_numColumns);
    // A started row counts as a whole one: 8 buttons in 3 columns give 8 / 3 + 1 = 3 rows. With
    // the default 10 x 10 buttons, paddings and margin of 2 and no header the strip is 38 wide and
    // 34 high.
    const int r = m_numChildren / m_numColumns + (m_numChildren % m_numColumns != 0 ? 1 : 0);
    setFixedSize(m_childSize.width() * c + (c - 1) * m_paddingH + 2 * m_margin,
                 m_childSize.height() * r + (r - 1) * m_paddingV + m_headerSpace);
  }
  updateErasePixmap(nullptr);
}

void CCompositeRouter::applyConnection(int channel)
{
  TServerValues* s = server();
  SYS_ASSERT(serverValid(s), "server.valid()");
  // The strip may be connected many times; the first notifier marks that the whole set exists, so
  // that none is created twice.
  if (!m_notifier && serverValid(s)) {
    // Every change of the surround mode or of a bus assignment repaints the strip.
    m_notifier = CSimpleNotifier::Create(*s, this, QString::fromLatin1(kSurroundModeAddress), channel,
                                         SLOT(handle_surroundModeChange(int)));
    SYS_ASSERT(m_notifier, "m_notifier");
    // One notifier for each assignment of each mode. The index is written as two upper-case hex
    // digits before the name, 10 as "0A"; the name is appended after toUpper() and keeps its case.
    for (const char* name : kBusAssignNames)
      for (int k = 0; k < kSurroundAssignments; ++k)
        CSimpleNotifier::Create(*s, this,
                                QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0')).toUpper() + QLatin1String(name), k,
                                SLOT(handle_surroundModeChange(int)));
  }
  const QList<CRouterChild*> list = buttons();
  // The strip is not bound itself, so its last button answers for it whether the address is
  // connected.
  TMemProxy* watched = list.isEmpty() ? static_cast<TMemProxy*>(this) : list.last();
  if (!SYS_ASSERT(watched, "memProxy"))
    return;
  if (watched->connected()) {
    show();
    valueChange(0);
  } else if (!m_namedAddress.isEmpty()) {
    // A strip without an address is left as it is; only one whose address found no parameter
    // disappears.
    hide();
  }
}

// Works in two steps: the surround mode and the bus assignment turn the button number into a
// picture number and choose the picture set, then the state chooses the list in that set. Without
// a valid server the plain set is used.
QPixmap CCompositeRouter::getImage(bool on, bool tracking, int number) const
{
  bool surround = false;
  int i = number;
  TServerValues* s = server();
  if (serverValid(s)) {
    const long mode = s->getIndParam(Elem::kSceneSurroundMode, Param::kSceneSurroundMode::kSurroundMode, 0, 0);
    if (mode >= 1 && mode <= 3) {
      surround = true;
      // A negative number marks a button past those of the mode: in mode 1 button 5 becomes -5,
      // skips the assignment and comes out below as plain picture 5.
      if (number > kLastSurroundButton[mode])
        i = -number;
      if (i >= 0) {
        // The map turns the assigned channel into the number of its surround picture, which need
        // not be the button's own number.
        const long b = s->getIndParam(Elem::kSetupSurrBusAssign, quint32(mode - 1), i, 0);
        if (b >= 0 && b < kSurroundAssignments) {
          i = s_maps[mode][b];
        } else {
          // An assignment the maps do not know shows the button's own picture.
          surround = false;
          i = number;
        }
      }
    }
  }
  if (i < 0) {
    i = -i;
    surround = false;
  }
  // The surround lists follow the plain ones in the same order, so the base 3 plus kTracking (2)
  // gives kTracking2 (5). Tracking goes before on and off.
  const int base = surround ? kOn2 : kOn;
  const QList<QPixmap>& images = m_images[base + (tracking ? kTracking : on ? kOn : kOff)];
  return i >= 0 && i < images.size() ? images[i] : QPixmap();
}

TMemProxy* CCompositeRouter::realMemoryProxy(QMouseEvent* event)
{
  return findChild(event->position().toPoint());
}

void CCompositeRouter::valueChange(int)
{
  updateErasePixmap(nullptr);
}

void CCompositeRouter::handle_surroundModeChange(int)
{
  updateErasePixmap(nullptr);
}

void CCompositeRouter::mousePressEvent(QMouseEvent* event)
{
  m_pressedChild = nullptr;
  if (event->button() != Qt::LeftButton)
    return;
  m_pressedChild = findChild(event->position().toPoint());
  // The button is remembered, so that the release reaches it even when the pointer has left its
  // rectangle.
  if (m_pressedChild)
    m_pressedChild->mousePressEvent(event);
}

void CCompositeRouter::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_pressedChild)
    m_pressedChild->mouseReleaseEvent(event);
  m_pressedChild = nullptr;
}

void CCompositeRouter::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  // The background goes first, since the buttons paint over it with the same painter and cover
  // neither the gaps nor the header.
  drawAncestorBackground(painter, this, rect());
  for (CRouterChild* button : buttons())
    button->paintEventPrimitive(painter);
}
