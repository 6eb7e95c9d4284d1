/*
 * Tallies refusals in one atomic counter per kind, with kinds outside 1 to m_kinds - 1 passed
 * through uncounted. The constructor clamps m_kinds to the size of the counter array, so that one
 * range test also keeps the index inside it.
 */
#include "platform/diagnostics/InputRefusals.h"

// Warnings are on by default: the first refusal of each kind is seen.
Q_LOGGING_CATEGORY(lcTovraMidi, "tovra.midi", QtWarningMsg)

TInputRefusals::TInputRefusals(const char* reader, const char* const* sentences, int kinds)
    : m_reader(reader), m_sentences(sentences), m_kinds(qBound(0, kinds, kMaxKinds))
{
}

int TInputRefusals::refuse(int kind)
{
  if (kind <= 0 || kind >= m_kinds)
    return kind;
  // fetch_add gives back the count before the addition, so of several threads refusing the same
  // kind at once just one sees 0 and logs.
  if (m_counts[size_t(kind)].fetch_add(1, std::memory_order_relaxed) == 0)
    qCWarning(lcTovraMidi).noquote()
        << QStringLiteral("The %1 refused a message: %2. Further messages of this kind are counted, not logged.")
               .arg(QLatin1String(m_reader), sentence(kind));
  return kind;
}

quint64 TInputRefusals::count(int kind) const
{
  return kind > 0 && kind < m_kinds ? m_counts[size_t(kind)].load(std::memory_order_relaxed) : 0;
}

quint64 TInputRefusals::total() const
{
  quint64 sum = 0;
  for (int kind = 1; kind < m_kinds; ++kind)
    sum += m_counts[size_t(kind)].load(std::memory_order_relaxed);
  return sum;
}

QString TInputRefusals::sentence(int kind) const
{
  if (kind <= 0 || kind >= m_kinds || !m_sentences || !m_sentences[kind])
    return QString();
  return QString::fromUtf8(m_sentences[kind]);
}
