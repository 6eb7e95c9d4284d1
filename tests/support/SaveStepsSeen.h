// The steps of every whole-file save made while this lives (SaveSteps), and whether each file was
// replaced only once the bytes of the very file renamed over it were handed to the system and
// reached the disk, and whether its folder reached the disk after the rename. Each step is judged
// by what it touched (the device and inode the system gives), never by what it says it did: a sync
// of another descriptor, or of another folder, is no sync of the save's.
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
    m_before = SaveSteps::setRecorder([this](const SaveSteps::Seen& seen) {
      const QMutexLocker locker(&m_lock);
      SaveSteps::Seen kept = seen;
      kept.file = sameFile(seen.file);
      m_seen.append(kept);
    });
  }
  ~SaveStepsSeen() { SaveSteps::setRecorder(std::move(m_before)); }
  SaveStepsSeen(const SaveStepsSeen&) = delete;
  SaveStepsSeen& operator=(const SaveStepsSeen&) = delete;

  // What is wrong with the saves of the file: empty when it was replaced, and each time only after
  // the bytes of the file renamed were written and then synced, its folder synced after the rename;
  // else what was wrong and the steps as they came.
  QString problemsOf(const QString& file) const
  {
    const QMutexLocker locker(&m_lock);
    const QString wanted = sameFile(file);
    const SaveSteps::Identity folder = SaveSteps::identityOf(QFileInfo(wanted).absolutePath());
    QStringList order;
    QStringList wrong;
    bool replaced = false;
    for (qsizetype i = 0; i < m_seen.size(); ++i) {
      const SaveSteps::Seen& seen = m_seen[i];
      if (seen.file != wanted)
        continue;
      order << name(seen);
      if (seen.step != SaveSteps::Step::Renamed)
        continue;
      replaced = true;
      // The same temporary file's steps before its rename: written, then synced, both of the file
      // that then stood under the name.
      QList<SaveSteps::Step> before;
      for (qsizetype j = 0; j < i; ++j) {
        const SaveSteps::Seen& earlier = m_seen[j];
        if (earlier.temporary != seen.temporary)
          continue;
        before.append(earlier.step);
        if (earlier.touched != seen.touched || seen.touched.isNone())
          wrong << QStringLiteral("the file %1 is another than the one renamed").arg(name(earlier));
      }
      if (before != QList<SaveSteps::Step>{SaveSteps::Step::Written, SaveSteps::Step::Synced})
        wrong << QStringLiteral("it was replaced before its bytes were written and synced");
      // Then its folder, the next step of the same save.
      const SaveSteps::Seen* after = nullptr;
      for (qsizetype j = i + 1; j < m_seen.size() && !after; ++j)
        if (m_seen[j].temporary == seen.temporary)
          after = &m_seen[j];
      if (!after || after->step != SaveSteps::Step::FolderSynced)
        wrong << QStringLiteral("its folder was not synced after the rename");
      else if (after->touched != folder || folder.isNone())
        wrong << QStringLiteral("another folder than its own was synced after the rename");
    }
    if (!replaced)
      return QStringLiteral("%1 was never replaced through a whole-file save (steps seen: %2)")
          .arg(file, order.join(QStringLiteral(", ")));
    if (!wrong.isEmpty()) {
      wrong.removeDuplicates();
      return QStringLiteral("%1: %2 (steps seen: %3)")
          .arg(file, wrong.join(QStringLiteral("; ")), order.join(QStringLiteral(", ")));
    }
    return QString();
  }

private:
  static QString sameFile(const QString& file) { return QFileInfo(file).absoluteFilePath(); }
  static QString name(const SaveSteps::Seen& seen)
  {
    switch (seen.step) {
    case SaveSteps::Step::Written:
      return QStringLiteral("written");
    case SaveSteps::Step::Synced:
      return QStringLiteral("synced");
    case SaveSteps::Step::Renamed:
      return QStringLiteral("renamed");
    case SaveSteps::Step::FolderSynced:
      return QStringLiteral("folder synced");
    case SaveSteps::Step::NotSynced:
      return QStringLiteral("not synced");
    }
    return QString();
  }

  mutable QMutex m_lock;
  QList<SaveSteps::Seen> m_seen;
  SaveSteps::Recorder m_before;
};
