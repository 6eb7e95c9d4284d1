/*
 * Builds channel strips as direct children of one widget and wires them to the layer shown by
 * their window. The first strip added answers the questions about sections and surround mode for
 * the whole group. Section updates go the other way: layerUpdate reaches the strips added here.
 */
#include "forms/ChannelGroup.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "forms/ChannelStrip.h"
#include "forms/MainMixerLayerWindow.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QLayout>

ChannelGroup::ChannelGroup(MainMixerLayerWindow* window, int type, QWidget* parent, const char* name, WFlags)
    : QWidget(parent), m_type(type), m_context(window)
{
  setObjectName(QString::fromLatin1(name));
}

void ChannelGroup::addChannelStrip(int channel, TMemAPIBasic& server)
{
  int number = channel;
  // Position 57 is named ChannelStrip58, 58 becomes ChannelStrip60 and 59 becomes ChannelStrip62;
  // the strip itself still gets the unchanged position below.
  if (channel >= 57 && channel <= 59)  // the numbers of the strips' names: not a device number
    number = 58 + 2 * (channel - 57);
  const QByteArray name = QStringLiteral("ChannelStrip%1").arg(number).toLatin1();
  auto* strip = new ChannelStrip(this, name.constData(), 0);
  if (layout())
    layout()->addWidget(strip);
  if (!m_strip)
    m_strip = strip;
  strip->setStripType(m_type);
  connect(this, &ChannelGroup::layerUpdate, strip, &ChannelStrip::updateLayers);
  strip->postInitialize(server);
  strip->setPosition(channel);
  CSimpleNotifier* notifier = serverValues(server).layerNotifier();
  SYS_ASSERT(m_context, "m_context");
  SYS_ASSERT(notifier, "notifier");
  if (!m_context || !notifier)
    return;
  // A slave window's strips follow that window's own layer; the shared layer value is not
  // connected to them.
  if (m_context->isSlaveWindow()) {
    connect(m_context, &MainMixerLayerWindow::layerChanged, strip, &ChannelStrip::layerChanged);
    return;
  }
  connect(notifier, &CSimpleNotifier::valueChanged, strip, &ChannelStrip::layerChanged);
  // This code runs once per strip, so the links between window and notifier must be unique or one
  // layer change would be delivered many times.
  connect(notifier, &CSimpleNotifier::valueChanged, m_context, &MainMixerLayerWindow::setLayer, Qt::UniqueConnection);
  connect(m_context, &MainMixerLayerWindow::layerChanged, notifier, &CSimpleNotifier::setValue, Qt::UniqueConnection);
}

void ChannelGroup::setSoundMode(ESoundSelector mode)
{
  if (!NS_Utilities::mainThreadRunning())
    return;
  for (ChannelStrip* strip : findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    strip->setSurroundShown(mode == kSoundSurround);
}

bool ChannelGroup::surroundMode() const
{
  return m_strip && m_strip->surroundModeActive();
}

int ChannelGroup::GetNumLayers()
{
  if (!SYS_ASSERT(m_strip, "m_strip"))
    return 0;
  return m_strip->getNumLayers();
}

QString ChannelGroup::GetLayerName(unsigned i) const
{
  if (!SYS_ASSERT(m_strip, "m_strip"))
    return QString();
  return m_strip->GetLayerName(i);
}

bool ChannelGroup::getLayerVisible(int i)
{
  if (!SYS_ASSERT(m_strip, "m_strip"))
    return false;
  // An index outside the sections counts as visible, a negative one too, because it turns into a
  // large unsigned number.
  return !m_strip->isLayerHidden(unsigned(i));
}
