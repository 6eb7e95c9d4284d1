/*
 * Keeps a picture, a check-marked menu and a bound parameter on the same choice. A menu click or a
 * value from the parameter enters through changedTheMenu, which moves the check mark and calls
 * setCurrentImage; that stores the index, writes it to the parameter and emits valueChanged. Menu
 * ids and entry positions are different numbers: m_idList leads from position to id, and the
 * menu's indexOf leads back.
 */
#include "Widgets/CPullDownMenu.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CMenuObject.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The lines the two checks of this widget have always been reported with.
constexpr int kEntriesCheckLine = 161;
constexpr int kIndexCheckLine = 182;
}  // namespace

CPullDownMenu::CPullDownMenu(QWidget* parent, const char* name) : TPaintedWidget<QLabel>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  m_menu = new CMenuObject(this, "popup");
  m_menu->hide();
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CPullDownMenu::~CPullDownMenu()
{
  unbindFromServer();
  CMenuObject* menu = m_menu;
  m_menu = nullptr;
  delete menu;
}

int CPullDownMenu::imageCount() const
{
  return m_nSubImages > 1 ? m_nSubImages : int(m_images.size());
}

void CPullDownMenu::setImageList(const QString& text)
{
  if (text == imageList())
    return;
  m_imageNames = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  adjustParams();
}

void CPullDownMenu::setPathPrefix(const QString& text)
{
  if (text == m_pathPrefix)
    return;
  m_pathPrefix = text;
  adjustParams();
}

// Both the list and the prefix setter end here, so they may come in either order; each reload
// returns the choice to entry 0.
void CPullDownMenu::adjustParams()
{
  m_images.clear();
  for (QString name : m_imageNames)
    m_images.append(m_pathPrefix.isEmpty() ? NS_Utilities::loadPixmap(name)
                                           : NS_Utilities::loadPixmap(name, &m_pathPrefix));
  // A prefix set before the list loads nothing: there is no entry to show yet.
  if (imageCount() > 0)
    setCurrentImage(0);
  // Needed even after setCurrentImage(0), which returns before its own refresh when entry 0 is
  // already current.
  updateErasePixmap(nullptr);
}

void CPullDownMenu::setMenuItemList(const QString& text)
{
  if (text == menuItemList())
    return;
  const QStringList texts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // Without a text the menu keeps its entries.
  if (texts.isEmpty())
    return;
  m_menuTexts = texts;
  m_menu->clearItems();
  m_idList.clear();
  for (const QString& entry : m_menuTexts) {
    const int id = m_menu->insertItem(entry);
    // Each action carries its own id by value, since the loop variable is gone when the entry is
    // triggered.
    connect(m_menu->actionOf(id), &QAction::triggered, this, [this, id] { changedTheMenu(id); });
    m_idList.append(id);
  }
  if (!NS_Utilities::systemAssertInFile(!m_idList.isEmpty(), "m_idList.count() > 0", __FILE__, kEntriesCheckLine))
    return;
  // The first entry becomes the choice. With no pictures loaded yet, it is checked in the menu but
  // setCurrentImage turns the index down.
  changedTheMenu(m_idList[0]);
}

void CPullDownMenu::setnSubImages(int count)
{
  if (count == m_nSubImages)
    return;
  m_nSubImages = count;
  updateDimensions();
}

void CPullDownMenu::setCurrentImage(int index)
{
  const int count = imageCount();
  if (!NS_Utilities::systemAssertInFile(index >= 0 && index < count, "id >= 0 && id < imgCount", __FILE__,
                                        kIndexCheckLine))
    return;
  // Together with storing the index before the write below, this ends any loop: a value that comes
  // back as the same index stops here.
  if (index == m_currentIndex)
    return;
  m_currentIndex = index;
  writeMemAPIValue(index);
  updateDimensions();
  updateErasePixmap(nullptr);
  emit valueChanged(index);
}

void CPullDownMenu::updateCheck(int id)
{
  // All marks are cleared first, so one entry at most stays checked.
  for (int other : m_idList)
    m_menu->setItemChecked(other, false);
  m_menu->setItemChecked(id, true);
}

void CPullDownMenu::checkEntry(int index)
{
  if (index >= 0 && index < m_idList.size())
    updateCheck(m_idList[index]);
}

void CPullDownMenu::changedTheMenu(int id)
{
  updateCheck(id);
  const int index = m_menu->indexOf(id);
  if (index >= 0)
    setCurrentImage(index);
}

void CPullDownMenu::indexChanged(int index)
{
  if (index < 0 || index >= m_idList.size())
    return;
  setCurrentImage(index);
  updateCheck(m_idList[index]);
}

void CPullDownMenu::incMenu()
{
  const int count = imageCount();
  // Without a picture there is no entry to step to.
  if (count <= 0)
    return;
  // Stops at the end: with 5 pictures, index 4 stays 4 and setCurrentImage changes nothing.
  const int next = m_currentIndex + 1 < count ? m_currentIndex + 1 : count - 1;
  setCurrentImage(next);
  checkEntry(next);
}

void CPullDownMenu::decMenu()
{
  if (imageCount() <= 0)
    return;
  const int previous = m_currentIndex > 0 ? m_currentIndex - 1 : 0;
  setCurrentImage(previous);
  checkEntry(previous);
}

void CPullDownMenu::toggleImage()
{
  // Wraps where incMenu stops: with 3 loaded pictures, 2 goes back to 0.
  const int next = m_currentIndex + 1 < m_images.size() ? m_currentIndex + 1 : 0;
  setCurrentImage(next);
}

void CPullDownMenu::updateDimensions()
{
  if (m_images.isEmpty() || m_images[0].isNull())
    return;
  const QPixmap& first = m_images[0];
  // In strip mode the label is one picture high: a strip 120 high with 4 pictures gives 30.
  setFixedSize(first.width(), m_nSubImages > 1 ? first.height() / m_nSubImages : first.height());
}

void CPullDownMenu::popup()
{
  m_menu->popup(this);
}

void CPullDownMenu::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    popup();
}

void CPullDownMenu::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !s)
    return;
  // Silent during registration, so a value reported at that moment would be shown without being
  // written back.
  incSilent();
  s->registerObserver(this, uniqueKey());
  decSilent();
}

void CPullDownMenu::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  // The alternative default is not this control's: it keeps the current value.
  const long value = operationValue(TMemOperation(data, operation), TAltDefault::None);
  clrReloadRequested();
  // Has to be in place before changedTheMenu, which leads to a parameter write through
  // setCurrentImage. It lasts until the method returns.
  TMemSilentHelper silent(m_silent, operation);
  // A value without a menu entry is ignored, and the previous choice stays shown.
  if (value >= 0 && value < m_idList.size())
    changedTheMenu(m_idList[int(value)]);
}

void CPullDownMenu::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (m_nSubImages > 1) {
    if (m_images.isEmpty() || m_images[0].isNull())
      return;
    const QPixmap& strip = m_images[0];
    const int h = strip.height() / m_nSubImages;
    // Cuts the current picture out of the strip: with a height of 30, index 2 starts at row 60.
    painter.drawPixmap(QPoint(0, 0), strip, QRect(0, h * m_currentIndex, strip.width(), h));
    return;
  }
  // An index past the loaded pictures, or a picture that failed to load, draws nothing.
  if (m_currentIndex < m_images.size() && !m_images[m_currentIndex].isNull())
    painter.drawPixmap(0, 0, m_images[m_currentIndex]);
}
