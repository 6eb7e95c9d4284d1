// The selected-channel window on every channel it shows, online with the simulator, stepped
// through as a user steps through them with its channel selector: no label of a section the
// channel lacks stands over empty space (the section is covered whole, as the sections a channel
// type lacks are), no two children the form keeps apart are drawn over each other, every text
// stands out from what lies round it, and on the first channel of each kind the value displays hold
// every text their controls give. Back on the first channel, every cover of the channels before is
// gone.
#include "TChildOverlaps.h"
#include "THiddenControls.h"
#include "TOnlineEditor.h"
#include "TTextContrast.h"
#include "TTextOverlaps.h"
#include "TValueTextsFit.h"

#include "forms/SelectedChannel.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "support/RunUntil.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using NS_WindowAudit::OnlineEditor;

void drawBound(QWidget* window)
{
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
  window->repaint();
}

QStringList auditChannel(SelectedChannel* window, int channel)
{
  window->handleChannelChange(channel);
  if (!runUntil([window] { return !window->rebindPending(); }))
    return {QStringLiteral("selected channel, channel %1: the window did not bind").arg(channel)};
  drawBound(window);
  const QString name = QStringLiteral("selected channel, channel %1").arg(channel);
  const QList<NS_WindowAudit::TShownText> texts = NS_WindowAudit::shownTexts(window);
  QStringList failures;
  failures << NS_WindowAudit::auditHiddenControls(window, name, texts);
  failures << NS_WindowAudit::auditChildOverlaps(window, name);
  failures << NS_WindowAudit::auditContrast(window, name, texts);
  // Each kind of channel shows the texts of its own tables: its first channel's displays take them all.
  for (const auto& range : ConsoleChannel::detail::kListedRanges)
    if (channel == range.first)
      failures << NS_WindowAudit::auditValueTexts(window, name);
  return failures;
}

}  // namespace

TEST(SelectedChannelAudit, EveryChannelCoversWhatItLacksWhole)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  auto* window = qobject_cast<SelectedChannel*>(editor.server()->editor_selectedChannel_helper(-1));
  ASSERT_NE(window, nullptr);
  QStringList failures;
  for (int channel = 0; channel <= ConsoleChannel::kLastRemote; ++channel)
    failures << auditChannel(window, channel);
  failures << auditChannel(window, 0);
  for (const char* parent : {"gate", "delay_phase"})
    for (QObject* o : window->findChild<QWidget*>(QLatin1String(parent))->children())
      if (o->objectName() == QLatin1String("blankWidget"))
        failures << QStringLiteral("CH1 again: %1 keeps a cover").arg(QLatin1String(parent));
  for (const QString& failure : failures)
    ADD_FAILURE() << failure.toStdString();
  editor.server()->window_closeAll(0);
  EditorWorkspace::flushDeletes();
}
