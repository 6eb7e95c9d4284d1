// The words of a synchronisation's progress beside its stage's name: what it waits for while it
// waits (a second line under the stage), and where it stopped when it failed.
#pragma once

#include <QString>

namespace NS_SyncStage {

// What a synchronisation waits for at an entry.
enum class Wait { kEntry, kSending, kReadBack, kIndexTable, kSettings };
// Why it stopped.
enum class Stop { kNoReply, kDiffers, kRefused, kOther };

// One of the device's single settings that a job asks for or sends: its name and its place in its
// list (number 1 and up; 0 for none).
struct TSetting {
  QString name;
  int number = 0;
  int count = 0;
};

// The stage's name and, on a second line, what it waits for at the entry (an index of 256 and up:
// the current data; a negative one: the stage alone, but for the index table and the device's
// settings, which no entry owns; a setting named, which it asks for or sends) and, while it waits
// for a reply, how long it will wait before it gives up (millisecondsLeft of 0 and more, said in
// whole seconds rounded up).
QString waiting(const QString& stage, int index, Wait what, int millisecondsLeft = -1, const TSetting& setting = {});
// One sentence naming the stage, the entry or the setting (as above) and the reason.
QString stopped(const QString& stage, int index, Stop why, const TSetting& setting = {});
// The reason a result code gives: no reply, a refused message, or another failure.
Stop stopOf(long code);

}  // namespace NS_SyncStage
