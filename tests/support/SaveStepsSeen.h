// The steps of every whole-file save made while this lives (SaveSteps), and whether each file was
// replaced only once its bytes were handed to the system and reached the disk.
#pragma once

#include "platform/files/SaveSteps.h"

#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

class SaveStepsSeen {
public:
  SaveStepsSeen()
  {
    m_before = SaveSteps::setRecorder([this](SaveSteps::Step step, const QString& temporary, const QString& file) {
      const QMutexLocker locker(&m_lock);
      m_seen.append({step, temporary, sameFile(file)});
    });
  }
  ~SaveStepsSeen() { SaveSteps::setRecorder(std::move(m_before)); }
  SaveStepsSeen(const SaveStepsSeen&) = delete;
  SaveStepsSeen& operator=(const SaveStepsSeen&) = delete;

  // What is wrong with the saves of the file: empty when it was replaced, and each time only after
  // the bytes of its temporary file were written and then synced; else the steps as they came.
  QString problemsOf(const QString& file) const
  {
    const QMutexLocker locker(&m_lock);
    const QString wanted = sameFile(file);
    QStringList order;
    bool replaced = false;
    bool wrong = false;
    for (qsizetype i = 0; i < m_seen.size(); ++i) {
      const Seen& seen = m_seen[i];
      if (seen.file != wanted)
        continue;
      order << name(seen.step);
      if (seen.step != SaveSteps::Step::Renamed)
        continue;
      replaced = true;
      // The same temporary file's steps before its rename: written, then synced.
      QList<SaveSteps::Step> before;
      for (qsizetype j = 0; j < i; ++j)
        if (m_seen[j].temporary == seen.temporary)
          before.append(m_seen[j].step);
      if (before != QList<SaveSteps::Step>{SaveSteps::Step::Written, SaveSteps::Step::Synced})
        wrong = true;
    }
    if (!replaced)
      return QStringLiteral("%1 was never replaced through a whole-file save (steps seen: %2)")
          .arg(file, order.join(QStringLiteral(", ")));
    if (wrong)
      return QStringLiteral("%1 was replaced before its bytes were written and synced: %2")
          .arg(file, order.join(QStringLiteral(", ")));
    return QString();
  }

private:
  struct Seen {
    SaveSteps::Step step;
    QString temporary;
    QString file;
  };

  static QString sameFile(const QString& file) { return QFileInfo(file).absoluteFilePath(); }
  static QString name(SaveSteps::Step step)
  {
    switch (step) {
    case SaveSteps::Step::Written:
      return QStringLiteral("written");
    case SaveSteps::Step::Synced:
      return QStringLiteral("synced");
    case SaveSteps::Step::Renamed:
      return QStringLiteral("renamed");
    }
    return QString();
  }

  mutable QMutex m_lock;
  QList<Seen> m_seen;
  SaveSteps::Recorder m_before;
};
