// Every file of the program that is saved whole is renamed over the old one only once its bytes
// were handed to the system and synced to the disk: the whole-file save in each of its forms (at
// once, written ahead, through a link), a copy kept beside a file, and the user's preferences.
#include "platform/files/KeptCopy.h"
#include "platform/files/SettingsFileChange.h"
#include "platform/files/WholeFileSave.h"

#include "support/SaveStepsSeen.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

bool everyNameOwn(const QString&)
{
  return true;
}

}  // namespace

TEST(SaveSteps, EveryKindOfSaveSyncsItsBytesBeforeItRenamesThemOverTheFile)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* what;
    // Saves the file (of the folder given); its name, or empty when the save failed.
    std::function<QString(const QString& folder, QString* error)> save;
  } cases[] = {
      {"a whole file at once",
       [](const QString& folder, QString* error) {
         const QString file = folder + QStringLiteral("/Live.VKQ");
         put(file, "old");
         return TWholeFileSave::writeWhole(file, "new", everyNameOwn, error) ? file : QString();
       }},
      {"a file written ahead of its commit",
       [](const QString& folder, QString* error) {
         const QString file = folder + QStringLiteral("/Mix.Tovra");
         TWholeFileSave out(file, everyNameOwn);
         if (!out.open() || !out.writeNow("written ahead") || !out.commit()) {
           *error = out.errorString();
           return QString();
         }
         return file;
       }},
      {"the file a link at the name leads to",
       [](const QString& folder, QString* error) {
         const QString file = folder + QStringLiteral("/target.Tovra");
         put(file, "old");
         const QString link = folder + QStringLiteral("/link.Tovra");
         if (!QFile::link(file, link))
           return QString();
         return TWholeFileSave::writeWhole(link, "new", everyNameOwn, error) ? file : QString();
       }},
      {"a copy kept beside a file",
       [](const QString& folder, QString* error) {
         QString keptAs;
         return KeptCopy::keep(folder + QStringLiteral("/studio.session"), "as it was", &keptAs, error) ? keptAs
                                                                                                        : QString();
       }},
      {"the user's preferences",
       [](const QString& folder, QString* error) {
         const QString file = folder + QStringLiteral("/prefs/tovra4k.conf");
         TWholeFileSave::Cleared cleared;
         return changeSettingsFile(
                    file, [](QSettings& settings) { settings.setValue(QStringLiteral("midi/in"), 3); }, error, &cleared)
                    ? file
                    : QString();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SaveStepsSeen steps;
    QString error;
    const QString saved = c.save(dir.path(), &error);
    ASSERT_FALSE(saved.isEmpty()) << error.toStdString();
    EXPECT_EQ(steps.problemsOf(saved).toStdString(), "");
  }
}
