#include "Widgets/CRadioButton.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

CRadioButton::CRadioButton(QWidget* parent, const char* name)
    : TPaintedWidget<QRadioButton>(parent), m_clickDelayTimer(this, [this] { clickDelayDone(); })
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::NoFocus);
  // Exclusive by value, through the parameter, not by the toolkit's sibling rule.
  setAutoExclusive(false);
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    handleStateChanged(on ? 2 : 0);
    updateErasePixmap(nullptr);
  });
  setNumDefaultKind(0);
}

CRadioButton::~CRadioButton()
{
  unbindFromServer();
}

void CRadioButton::setOffState(const QPixmap& picture)
{
  m_off = picture;
  if (!picture.isNull())
    setFixedSize(picture.size());
  updateErasePixmap(nullptr);
}

void CRadioButton::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  clrReloadRequested();
  // The button has no alternative default: operation 4 keeps the model's value.
  const long value = operationValue(TMemOperation(data, operation), TAltDefault::None);
  // Defaults and pastes are written by the button that becomes chosen.
  TMemSilentHelper silent(m_silent, operation);
  setChecked(value == m_onValue);
}

void CRadioButton::handleStateChanged(int state)
{
  if (state == 2)
    writeMemAPIValue(m_onValue);
}

void CRadioButton::nextCheckState()
{
  if (!isChecked())
    setChecked(true);
  else if (group() && group()->exclusive() && group()->checkedButton() != this)
    // Another key of the exclusive group has been chosen: this one goes off.
    setChecked(false);
}

void CRadioButton::mousePressEvent(QMouseEvent* event)
{
  if (tracking())
    return;
  m_clickDelayTimer.setTracking(true);
  QRadioButton::mousePressEvent(event);
  updateErasePixmap(nullptr);
}

void CRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
  if (!m_tracking.isNull())
    m_clickDelayTimer.start(m_clickDelay);
  else
    m_clickDelayTimer.setTracking(false);
  QRadioButton::mouseReleaseEvent(event);
  updateErasePixmap(nullptr);
}

void CRadioButton::clickDelayDone()
{
  m_clickDelayTimer.setTracking(false);
  updateErasePixmap(nullptr);
}

QPixmap CRadioButton::lookupPixmapInCache() const
{
  if (tracking() && !m_tracking.isNull())
    return m_tracking;
  return isChecked() ? m_on : m_off;
}

void CRadioButton::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  const QPixmap picture = lookupPixmapInCache();
  if (!picture.isNull()) {
    painter.drawPixmap(0, 0, picture);
    return;
  }
  // Without pictures the toolkit's own radio button.
  QStyleOptionButton option;
  initStyleOption(&option);
  style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
}
