/*
 * Turns the environment's request into a recorder on the whole-file saves, which kills the process
 * at the matching step and file name.
 */
#include "HostSaveKillForATest.h"

#include "platform/files/SaveSteps.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <csignal>

#include <unistd.h>

namespace NS_HostSaveKill {

void killForATest()
{
  const QStringList asked = qEnvironmentVariable("TOVRA4K_HOST_TEST_KILL_AT").split(QLatin1Char(' '));
  // An unset variable splits into one empty part and ends here.
  if (asked.size() != 2)
    return;
  SaveSteps::Step step = SaveSteps::Step::Written;
  if (asked[0] == QLatin1String("synced"))
    step = SaveSteps::Step::Synced;
  else if (asked[0] == QLatin1String("renamed"))
    step = SaveSteps::Step::Renamed;
  else if (asked[0] != QLatin1String("written"))
    return;
  const QString name = asked[1];
  // Step and name are captured by value: the recorder runs after this function has returned.
  SaveSteps::setRecorder([step, name](const SaveSteps::Seen& seen) {
    if (seen.step == step && QFileInfo(seen.file).fileName() == name)
      ::kill(::getpid(), SIGKILL);
  });
}

}  // namespace NS_HostSaveKill
