// One library synchronisation job on a thread of its own. The job reports its progress to the
// host's progress handler and ends with an error flag: 0 on success, the code it was told to end
// with after a cancel.
//
// What a job transfers comes with the device protocol; until then a job only reports its start and
// its end. Tests give it a job of their own.
#pragma once

#include "com/ComBase.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class IMPClientProgressHandler;

class TBulkTaskThread : public QThread {
public:
  // The work of one job; returns its error flag.
  using Job = std::function<long(TBulkTaskThread& task)>;

  // direction 0: towards the device; 1: from the device.
  TBulkTaskThread(int direction, bool allEntries, IMPClientProgressHandler* progress, Job job);
  ~TBulkTaskThread() override;

  int direction() const { return m_direction; }
  bool allEntries() const { return m_allEntries; }

  // Tells the job to end with the code; nothing when it is already ending.
  void terminateTask(long code);
  bool ending() const;
  // The job's error flag once it has ended.
  long errorFlag() const;
  // Whether the job is told to end (the reader and the parameter transfers stop on it).
  bool willTerminate() const { return ending(); }
  // The progress counters the job and the MIDI input raise while a transfer runs.
  void incProgressTotal(int amount);
  void incProgressValue(int amount);
  int progressTotal() const;
  int progressValue() const;

  // For jobs: reports progress to the host's handler (when there is one).
  void reportProgress(int value, int maximum);
  // For jobs: waits until the job is told to end or the deadline passes; true when told to end.
  bool waitForTermination(QDeadlineTimer deadline);

  // The job a new synchronisation runs; an empty one restores the built-in job.
  static void setJobFactory(std::function<Job()> factory);
  static Job makeJob();

protected:
  void run() override;

private:
  int m_direction;
  bool m_allEntries;
  IMPClientProgressHandler* m_progress;
  Job m_job;
  mutable QMutex m_mutex;
  QWaitCondition m_ended;
  bool m_ending = false;
  long m_endCode = 0;
  long m_result = 0;
  int m_progressTotal = 0;
  int m_progressValue = 0;
};
