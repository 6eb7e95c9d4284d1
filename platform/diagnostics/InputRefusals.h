// The tally of outside input a reader refuses (device messages, MIDI bytes): each refusal is
// counted by its kind, and the first of each kind is logged under the category tovra.midi with the
// sentence that says what was wrong; the later ones of that kind are only counted. A refusal is no
// fault of the program: the program's own mistakes stay with SYS_ASSERT.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>

// What arrives over MIDI and is refused: one warning per kind and reader.
Q_DECLARE_LOGGING_CATEGORY(lcTovraMidi)

class TInputRefusals {
public:
  static constexpr int kMaxKinds = 32;

  // `reader` names who refuses ("device server"); `sentences[kind]` says what was wrong with a
  // refused message of that kind. Both are constant tables kept, not copied; kinds from 1 to
  // kinds - 1 are counted (0 is no refusal).
  TInputRefusals(const char* reader, const char* const* sentences, int kinds);
  TInputRefusals(const TInputRefusals&) = delete;
  TInputRefusals& operator=(const TInputRefusals&) = delete;

  // Counts one refusal of the kind, from any thread; the first of its kind is logged. Returns the
  // kind, so that a reader can hand it on as its result.
  int refuse(int kind);

  // Refusals of the kind so far; of all kinds.
  quint64 count(int kind) const;
  quint64 total() const;
  // The sentence of a kind, empty for none.
  QString sentence(int kind) const;

private:
  const char* const m_reader;
  const char* const* const m_sentences;
  const int m_kinds;
  std::array<std::atomic<quint64>, kMaxKinds> m_counts{};
};
