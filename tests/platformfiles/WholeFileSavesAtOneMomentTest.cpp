// Saves into one folder at the same moment, as the runs a logout ends together make them: each
// save clears the folder's unfinished saves as it opens, and none of them takes the temporary file
// of another save under way for a killed one's.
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
  // Every file of the folder is the program's own: each save's clearing looks at all the others.
  const TWholeFileSave::OwnName own = [](const QString& name) {
    static const QRegularExpression files(QStringLiteral("^saved[0-9]+$"));
    return files.match(name).hasMatch();
  };
  constexpr int kSavers = 8;
  constexpr int kSaves = 500;
  std::atomic<int> failed{0};
  std::vector<QString> failures(kSavers);
  std::vector<std::thread> savers;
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
          return;
        }
      }
    });
  }
  for (std::thread& saver : savers)
    saver.join();
  EXPECT_EQ(failed.load(), 0) << QStringList(failures.begin(), failures.end()).join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kSavers)
      << "every file saved, no temporary file left";
}
