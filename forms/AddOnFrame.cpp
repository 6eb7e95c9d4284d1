#include "forms/AddOnFrame.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CPixmapMeter.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

CAddOnForm::CAddOnForm(QWidget* parent, const char* name, WFlags, const TFormSpec& spec)
    : CEffectUnitWindow(parent), m_spec(spec)
{
  setObjectName(QString::fromLatin1(name ? name : spec.className));
  QFont f = NS_PanelFonts::panelFont(kWindowFontFamily, font());
  f.setPointSize(kWindowFontSize);
  setFont(f);
  NS_FormBuilder::TFormResult built;
  m_children = NS_FormBuilder::build(this, spec.children, spec.childCount, built);
  built += NS_FormBuilder::applyProperties(m_children, spec.properties, spec.propertyCount);
  NS_FormBuilder::checkBuilt(spec.className, built);
  languageChange();
  if (spec.designedSize.isValid())
    resize(spec.designedSize.expandedTo(minimumSizeHint()));
}

void CAddOnForm::makeConnections()
{
  NS_FormBuilder::checkBuilt(m_spec.className,
                             NS_FormBuilder::connectAll(this, m_children, m_spec.connections, m_spec.connectionCount));
}

void CAddOnForm::initFrame()
{
  m_memapi = nullptr;
  // Stays on top and without border (for the form as a window of its own), static contents and
  // opaque paint: the pictures of the table cover it whole.
  if (isWindow())
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (m_spec.designedSize.isValid())
    setFixedSize(width(), height());
}

void CAddOnForm::languageChange()
{
  setWindowTitle(QCoreApplication::translate(m_spec.className, m_spec.caption));
  NS_FormBuilder::checkBuilt(m_spec.className, NS_FormBuilder::languageChange(m_children, m_spec.children,
                                                                              m_spec.childCount, m_spec.className));
}

QButtonGroup* CAddOnForm::group(const char* frameName) const
{
  return NS_FormBuilder::buttonGroup(m_children.value(QString::fromLatin1(frameName)));
}

void CAddOnForm::postInitialize(TMemAPIBasic& server)
{
  if (reportsRebinding())
    SYS_ASSERT(m_memapi == nullptr, "m_memapi == NULL");
  // Bound once per server: a second call makes no second connection and no more notifiers.
  if (m_memapi == &server)
    return;
  m_memapi = &server;
  connect(&server, SIGNAL(effectLoaded()), this, SLOT(effectChanged()), Qt::DirectConnection);
  takeEffectUnitFrom(server);
  const int unit = effectUnit();
  CSimpleNotifier::Create(server, this, QStringLiteral("FEkEffect/kEffectType"), unit, SLOT(effectTypeChanged(int)));
  CSimpleNotifier::Create(server, this, QStringLiteral("FEkEffect/kEffectUtility"), unit,
                          SLOT(effectUtilityChanged(int)));
  CSimpleNotifier::Create(server, this, QStringLiteral("FEkEffectAddOnEnable/kAddOnEnable"), m_spec.effectType,
                          SLOT(addOnEnableChanged(int)));
  for (QWidget* meter : boundMeters())
    if (meter)
      server.assignServerChannel(meter, unit);
}

void CAddOnForm::effectChanged()
{
  m_effectChanges.fetchAndAddOrdered(1);
  TMemAPIBasic* server = m_memapi;
  if (!server)
    return;
  if (!NS_Utilities::mainThreadRunning()) {
    QCoreApplication::postEvent(this, new QEvent(kRebuildEvent));
    return;
  }
  // A form hidden by itself ignores the change; one merely inside a hidden window does not.
  if (isHidden())
    return;
  // The rule reads kEffect (87) kEffectType (49) and kEffectUtility (53) on the unit,
  // kEffectAddOnEnable (344) kAddOnEnable (0) on the type.
  const int unit = effectUnit();
  const unsigned type = quint8(server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit, 0));
  const long enabled =
      server->getIndParam(Elem::kEffectAddOnEnable, Param::kEffectAddOnEnable::kAddOnEnable, int(type), 0);
  const bool close = enabled == 0 || int(type) != m_spec.effectType;
  const long utility = server->getIndParam(Elem::kEffect, Param::kEffect::kEffectUtility, unit, 0);
  if (close)
    // The workspace frame around the form goes with it.
    NS_EditorWindows::frameRequests().discardFrame(this);
  // A restore shows every direct child, also those a form's own view mode had hidden; the form
  // applies its mode again only at its next change of view.
  NS_Utilities::hideShowWidgets(close || utility == 0, this, close);
  if (!close)
    keptOpen();
}

void CAddOnForm::effectTypeChanged(int)
{
  effectChanged();
}

void CAddOnForm::addOnEnableChanged(int)
{
  effectChanged();
}

void CAddOnForm::effectUtilityChanged(int)
{
  effectChanged();
}

void CAddOnForm::paintEvent(QPaintEvent* event)
{
  QPainter painter(this);
  for (const QRect& rect : event->region())
    painter.fillRect(rect, palette().window());
}

bool CAddOnForm::event(QEvent* event)
{
  if (event->type() == kRebuildEvent) {
    // The count was taken when the event was posted.
    m_effectChanges.fetchAndAddOrdered(-1);
    effectChanged();
    return true;
  }
  return CEffectUnitWindow::event(event);
}

void CAddOnForm::rebindMeter(CPixmapMeter* meter, const char* address)
{
  if (!meter)
    return;
  meter->disconnectMemAPI();
  meter->setNamedAddress(QString::fromLatin1(address));
  if (m_memapi)
    m_memapi->assignServerChannel(meter, effectUnit());
}
