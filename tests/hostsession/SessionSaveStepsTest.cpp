// Every file the host keeps of its session is renamed over the old one only once its bytes were
// handed to the system and synced to the disk: the session, its backup, a session saved beside a
// file another run holds, the window size and the built-in device's memory (beside the session and
// in the state folder).
#include "SessionTestSupport.h"

#include "session/THostDeviceMemory.h"
#include "session/THostSessionFile.h"
#include "window/THostWindowSize.h"

#include "SimulatorMemoryFile.h"
#include "TovraSimulator.h"
#include "support/SaveStepsSeen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SessionSaveSteps, EveryFileOfTheSessionIsSyncedBeforeItIsRenamedOverTheOldOne)
{
  const StateHome state;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  const SaveStepsSeen steps;
  QString said;
  THostSessionFile session(file);
  ASSERT_TRUE(session.checkWritable(&said)) << said.toStdString();
  // The first save makes the file; the second keeps the first as the backup and replaces it.
  ASSERT_TRUE(session.save("GOOD first", &said)) << said.toStdString();
  ASSERT_TRUE(session.save("GOOD second", &said)) << said.toStdString();
  // A second run of the same session saves beside it.
  THostSessionFile other(file);
  EXPECT_FALSE(other.checkWritable(&said));
  ASSERT_TRUE(other.save("GOOD other", &said)) << said.toStdString();
  QString error;
  QString cleared;
  ASSERT_TRUE(THostWindowSize::save(file, QSize(800, 600), &error, &cleared)) << error.toStdString();
  THostDeviceMemory memory(file);
  memory.read(true, &said);
  ASSERT_TRUE(memory.save(SimulatorMemoryFile::encode(TovraSimulator().memory()), file, &said, &cleared))
      << said.toStdString();
  // A run without a session keeps the device's memory in the state folder.
  THostDeviceMemory stateMemory{QString()};
  stateMemory.read(false, &said);
  ASSERT_TRUE(stateMemory.save(SimulatorMemoryFile::encode(TovraSimulator().memory()), QString(), &said, &cleared))
      << said.toStdString();
  for (const QString& kept : {file, THostSessionFile::backupName(file), other.target(), THostWindowSize::fileFor(file),
                              THostDeviceMemory::fileFor(file), THostDeviceMemory::stateFile()}) {
    SCOPED_TRACE(kept.toStdString());
    EXPECT_EQ(steps.problemsOf(kept).toStdString(), "");
  }
}
