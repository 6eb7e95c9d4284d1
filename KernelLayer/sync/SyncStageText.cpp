/*
 * Builds the translated wording of a synchronisation's progress and of its failure from a stage
 * name, an entry index and an optional setting. The progress text puts a second line under the
 * stage; the failure text is one sentence, whose reason can be derived from a result code. No
 * state is kept between calls.
 */
#include "KernelLayer/sync/SyncStageText.h"

#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "platform/com/ComBase.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
  return QCoreApplication::translate("NS_SyncStage", text);
}

bool currentData(int index)
{
  return index >= NS_Bulk::kCurrentDataIndex;
}

}  // namespace

QString NS_SyncStage::waiting(const QString& stage, int index, Wait what, int millisecondsLeft, const TSetting& setting)
{
  QString line;
  // A setting given with another kind of wait is ignored, and number 0 leads to the wording by
  // index.
  if (setting.number > 0 && (what == Wait::kSettings || what == Wait::kSending)) {
    line =
        what == Wait::kSettings ? tr("Waiting for the %1 (setting %2 of %3)") : tr("Sending the %1 (setting %2 of %3)");
    line = line.arg(setting.name).arg(setting.number).arg(setting.count);
  } else {
    switch (what) {
    case Wait::kEntry:
      line = currentData(index) ? tr("Waiting for the current data") : tr("Waiting for entry %1").arg(index);
      break;
    case Wait::kSending:
      line = currentData(index) ? tr("Sending the current data") : tr("Sending entry %1").arg(index);
      break;
    case Wait::kReadBack:
      line = currentData(index) ? tr("Reading back the current data") : tr("Reading back entry %1").arg(index);
      break;
    case Wait::kIndexTable:
      line = tr("Waiting for the index table");
      break;
    case Wait::kSettings:
      line = tr("Waiting for the Tovra4000's settings");
      break;
    }
    // Drops the line built above, countdown included, so a negative index never reads as entry -1.
    if (index < 0 && what != Wait::kIndexTable && what != Wait::kSettings)
      return stage;
  }
  // Adding 999 before the integer division rounds up: 1 and 1000 ms give 1 s, 1001 ms gives 2 s.
  if (millisecondsLeft >= 0)
    line = tr("%1, giving up in %2 s").arg(line).arg((millisecondsLeft + 999) / 1000);
  return stage + QLatin1Char('\n') + line;
}

QString NS_SyncStage::stopped(const QString& stage, int index, Stop why, const TSetting& setting)
{
  QString reason;
  switch (why) {
  case Stop::kNoReply:
    reason = tr("no reply came from the Tovra4000");
    break;
  case Stop::kDiffers:
    reason = tr("the Tovra4000 holds other data than was sent");
    break;
  case Stop::kRefused:
    reason = tr("a message could not be sent");
    break;
  case Stop::kOther:
    reason = tr("the editor's data could not be read");
    break;
  }
  // The order matters: a setting wins over the index, and negative indexes leave before the entry
  // sentence.
  if (setting.number > 0)
    return tr("Stopped at %1, the %2: %3.").arg(stage, setting.name, reason);
  if (index < 0)
    return tr("Stopped at %1: %2.").arg(stage, reason);
  if (currentData(index))
    return tr("Stopped at %1, current data: %2.").arg(stage, reason);
  return tr("Stopped at %1, entry %2: %3.").arg(stage).arg(index).arg(reason);
}

// No code maps to kDiffers, so a caller must choose that reason itself.
NS_SyncStage::Stop NS_SyncStage::stopOf(long code)
{
  if (code == TParamChangeResponeHandler::kNoReply)
    return Stop::kNoReply;
  if (code == long(E_FAIL))
    return Stop::kRefused;
  return Stop::kOther;
}
