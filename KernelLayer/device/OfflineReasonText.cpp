/*
 * Turns the link's state into one translated sentence through early returns, each test relying on
 * the earlier ones having failed.
 */
#include "KernelLayer/device/OfflineReasonText.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
  return QCoreApplication::translate("NS_OfflineReason", text);
}

}  // namespace

QString NS_OfflineReason::sentence(const TLink& link)
{
  if (!link.userOnline)
    return tr("Offline Edit");
  // Tested after the user's switch, so Offline Edit shows even while the device answers.
  if (link.deviceAnswers)
    return {};
  // Tested before the single ports, or a missing input would hide the missing output.
  if (!link.inputChosen && !link.outputChosen)
    return tr("Offline: no MIDI input or output port is chosen");
  if (!link.inputChosen)
    return tr("Offline: no MIDI input port is chosen");
  if (!link.outputChosen)
    return tr("Offline: no MIDI output port is chosen");
  // EDITOR ID is said as the user chooses it, 1 and up.
  if (link.otherId >= 0 && link.otherId != link.editorId)
    return tr("Offline: a Tovra4000 with EDITOR ID %1 answers, the editor's EDITOR ID is %2")
        .arg(link.otherId + 1)
        .arg(link.editorId + 1);
  // Until a first answer, the time held is when the ports were chosen.
  if (link.firstAnswer)
    return tr("Offline: waiting for the Tovra4000's first answer on the chosen ports");
  const QString since = link.since.isValid() ? link.since.toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("?");
  return tr("Offline: no answer on the chosen ports since %1").arg(since);
}
