/*
 * Builds a row of channel strips in a scroll view and keeps the number of the layer they follow.
 * Until postInitialize has run there is no channel group, so group() gives null and the sound mode
 * and view data calls return without effect. A layer change goes outward as a signal, while a
 * sound mode is handed straight to the group.
 */
#include "forms/MainMixerLayerWindow.h"

#include "KernelLayer/support/PanelLook.h"

#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "forms/ChannelStrip.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QHBoxLayout>
#include <QVariant>

namespace {

constexpr int kMixerChannelType = 2;
constexpr unsigned kStateBits = 0x00FFFFFFu;

}  // namespace

MainMixerLayerWindow::MainMixerLayerWindow(QWidget* parent, const char* name, WFlags) : QScrollArea(parent)
{
  setObjectName(QString::fromLatin1(name));
  // The view round the strips shows no focus of its own: a click gives it the arrow keys, the Tab
  // key goes on to the strips' keys.
  setFocusPolicy(Qt::ClickFocus);
}

ChannelGroup* MainMixerLayerWindow::group() const
{
  return findChild<ChannelGroup*>(QString::fromLatin1(ChannelGroup::kUniqueName));
}

QSize MainMixerLayerWindow::sizeHint() const
{
  if (maximumWidth() < QWIDGETSIZE_MAX && maximumHeight() < QWIDGETSIZE_MAX)
    return maximumSize();
  return QScrollArea::sizeHint();
}

void MainMixerLayerWindow::postInitialize(TMemAPIBasic& server)
{
  // A second call would build another group under the same name, so only the first takes effect.
  if (m_server)
    return;
  m_server = &server;
  setWindowTitle(tr("Layer"));
  auto* main = new QWidget;
  main->setObjectName(QStringLiteral("Main Group"));
  auto* mainLayout = new QHBoxLayout(main);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);
  mainLayout->setSizeConstraint(QLayout::SetFixedSize);
  setWidget(main);
  setWidgetResizable(false);
  NS_PanelLook::applyToScrollBars(this);
  setFrameShape(QFrame::NoFrame);
  auto* group = new ChannelGroup(this, kMixerChannelType, main, ChannelGroup::kUniqueName, 0);
  mainLayout->addWidget(group);
  auto* groupLayout = new QHBoxLayout(group);
  groupLayout->setContentsMargins(0, 0, 0, 0);
  groupLayout->setSpacing(0);
  for (int c = 0; c < ChannelStrip::kPositions; ++c)
    group->addChannelStrip(c, server);
  connect(&serverValues(server), &TServerValues::surroundModeChanged, this, &MainMixerLayerWindow::setSoundMode);
  const bool surround = serverValues(server).prefs().surroundModeActive();
  // The signal reports only later changes, so the current mode is applied here, once group() can
  // find the new group.
  setSoundMode(surround ? kSoundSurround : kSoundStereo);
  group->updateLayers();
  updateGeometry();
  // The workspace frame around the window takes the strips' size, inside the workspace.
  NS_EditorWindows::frameRequests().fitFrameInside(this);
  if (CSimpleNotifier* notifier = serverValues(server).layerNotifier())
    notifier->triggerValueChanged();
}

void MainMixerLayerWindow::setLayer(int layer)
{
  if (layer == m_layer)
    return;
  // Stored before the signal goes out, so a slot that calls back with the same layer stops at the
  // check above.
  m_layer = layer;
  CAppServer::PrepareForBusyAction();
  emit layerChanged(layer);
}

void MainMixerLayerWindow::setSoundMode(ESoundSelector mode)
{
  if (!NS_Utilities::mainThreadRunning())
    return;
  ChannelGroup* g = group();
  // Only surround or not is compared, so a change between two modes that are both not surround
  // leaves the group alone.
  if (g && g->surroundMode() != (mode == kSoundSurround))
    g->setSoundMode(mode);
}

int MainMixerLayerWindow::ppd_save(QVariant& data)
{
  ChannelGroup* g = group();
  if (!g)
    return 0;
  auto* strip = g->findChild<ChannelStrip*>();
  if (!strip)
    return 0;
  // Bits 0 to 23 take one strip's state and bits 24 to 27 the layer: state 5 on layer 2 gives
  // 0x02000005, and the initial layer -1 becomes 15.
  data = QVariant(uint((strip->getState() & kStateBits) | (uint(activeLayer() & 15) << 24)));
  return 0;
}

int MainMixerLayerWindow::ppd_load(const QVariant& data)
{
  ChannelGroup* g = group();
  if (!g)
    return 0;
  // Invalid data counts as 0, which gives the strips state 0 and selects layer 0.
  const uint v = data.isValid() ? data.toUInt() : 0;
  const int layer = int((v >> 24) & 15);
  for (ChannelStrip* strip : g->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    strip->setState(v & kStateBits);
  // A stored 15 means the window never had a layer: nothing is applied.
  if (layer != 15)
    setLayer(layer);
  return 0;
}
