/*
 * Runs one job on its own thread and lets other threads cancel it and read its progress. A single
 * mutex guards the end flag, end code, result and counters. Cancelling is cooperative:
 * terminateTask sets the flag and wakes waitForTermination, but the job must poll ending() or wait
 * there to notice.
 */
#include "BulkTaskThread.h"

#include "com/HostInterfaces.h"

#include <QMutexLocker>

namespace {

// Built on first use; no lock guards it, so setting the factory must not overlap with makeJob.
std::function<TBulkTaskThread::Job()>& jobFactory()
{
  static std::function<TBulkTaskThread::Job()> factory;
  return factory;
}

// Until the protocol's transfers exist a job has nothing to move: it reports its start and end.
long builtInJob(TBulkTaskThread& task)
{
  task.reportProgress(0, 1);
  if (task.ending())
    return 0;
  task.reportProgress(1, 1);
  return 0;
}

}  // namespace

TBulkTaskThread::TBulkTaskThread(int direction, bool allEntries, IMPClientProgressHandler* progress, Job job)
    : m_direction(direction), m_allEntries(allEntries), m_progress(progress), m_job(std::move(job))
{
  if (!m_job)
    m_job = &builtInJob;
}

// Waits for run() to return before the members go; a job that ignores the end request blocks here.
TBulkTaskThread::~TBulkTaskThread()
{
  terminateTask(0);
  wait();
}

void TBulkTaskThread::setJobFactory(std::function<Job()> factory)
{
  jobFactory() = std::move(factory);
}

TBulkTaskThread::Job TBulkTaskThread::makeJob()
{
  return jobFactory() ? jobFactory()() : Job(&builtInJob);
}

// The first code wins: after terminateTask(5), the destructor's 0 changes nothing.
void TBulkTaskThread::terminateTask(long code)
{
  QMutexLocker lock(&m_mutex);
  if (m_ending)
    return;
  m_ending = true;
  m_endCode = code;
  m_ended.wakeAll();
}

bool TBulkTaskThread::ending() const
{
  QMutexLocker lock(&m_mutex);
  return m_ending;
}

long TBulkTaskThread::errorFlag() const
{
  QMutexLocker lock(&m_mutex);
  return m_result;
}

void TBulkTaskThread::incProgressTotal(int amount)
{
  QMutexLocker lock(&m_mutex);
  m_progressTotal += amount;
}

void TBulkTaskThread::incProgressValue(int amount)
{
  QMutexLocker lock(&m_mutex);
  m_progressValue += amount;
}

int TBulkTaskThread::progressTotal() const
{
  QMutexLocker lock(&m_mutex);
  return m_progressTotal;
}

int TBulkTaskThread::progressValue() const
{
  QMutexLocker lock(&m_mutex);
  return m_progressValue;
}

void TBulkTaskThread::reportProgress(int value, int maximum)
{
  if (m_progress)
    m_progress->MPProgress(nullptr, value, maximum, nullptr);
}

bool TBulkTaskThread::waitForTermination(QDeadlineTimer deadline)
{
  QMutexLocker lock(&m_mutex);
  // The loop absorbs stray wake-ups, and the fixed deadline keeps them from lengthening the wait.
  while (!m_ending) {
    if (!m_ended.wait(&m_mutex, deadline))
      break;
  }
  return m_ending;
}

void TBulkTaskThread::run()
{
  // The job runs unlocked because it calls methods that take the mutex themselves.
  const long result = m_job(*this);
  QMutexLocker lock(&m_mutex);
  // A job told to end reports the code it was told to end with.
  m_result = (m_ending && m_endCode != 0) ? m_endCode : result;
}
