// Saves into one folder at the same moment, as the runs a logout ends together make them, while
// runs that start clear the folder's unfinished saves of every own file (as a session's start does)
// and each save clears its own file's as it opens: none of them takes the temporary file of a save
// under way for a killed one's.
#include "platform/files/WholeFileSave.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(WholeFileSavesAtOneMoment, EachSaveKeepsItsFileWhileTheOthersClearTheFolder)
{
  QTemporaryDir dir;
  // Every file of the folder is the program's own: each clearing of the folder looks at them all.
  const TWholeFileSave::OwnName own = [](const QString& name) {
    static const QRegularExpression files(QStringLiteral("^saved[0-9]+$"));
    return files.match(name).hasMatch();
  };
  constexpr int kSavers = 8;
  constexpr int kSaves = 500;
  std::atomic<int> failed{0};
  std::vector<QString> failures(kSavers);
  std::vector<std::thread> savers;
  std::atomic<int> saving{kSavers};
  std::vector<std::thread> clearers;
  for (int c = 0; c < 2; ++c)
    clearers.emplace_back([&] {
      while (saving.load() > 0)
        TWholeFileSave::clearUnfinishedSaves(dir.filePath(QStringLiteral("saved0")), own);
    });
  for (int s = 0; s < kSavers; ++s) {
    savers.emplace_back([&, s] {
      const QString path = dir.filePath(QStringLiteral("saved%1").arg(s));
      for (int n = 0; n < kSaves; ++n) {
        // As a run saves its window size, and a session of a name of its own, beside the others.
        const QByteArray bytes = QByteArray::number(n) + '\n';
        QString error;
        const auto link = n % 2 ? TWholeFileSave::LinkAtName::Replaced : TWholeFileSave::LinkAtName::Followed;
        if (!TWholeFileSave::writeWhole(path, bytes, own, &error, link) || contents(path) != bytes) {
          failures[size_t(s)] = QStringLiteral("save %1 of %2: %3").arg(n).arg(path, error);
          ++failed;
          break;
        }
      }
      --saving;
    });
  }
  for (std::thread& saver : savers)
    saver.join();
  for (std::thread& clearer : clearers)
    clearer.join();
  EXPECT_EQ(failed.load(), 0) << QStringList(failures.begin(), failures.end()).join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kSavers)
      << "every file saved, no temporary file left";
}
