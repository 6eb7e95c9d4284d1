// Why the editor is not online, in the words the host window's title carries while it is so: the
// user's Offline Edit, no MIDI port chosen, a device of another EDITOR ID answering, the wait for
// the device's first answer on newly chosen ports, or no answer on the chosen ports since a time.
#pragma once

#include <QDateTime>
#include <QString>

namespace NS_OfflineReason {

// What the editor knows of its link to the device.
struct TLink {
  bool userOnline = true;  // the user's online switch (not Offline Edit)
  bool deviceAnswers = false;  // the device's presence replies come
  bool inputChosen = false;  // a MIDI input port is chosen
  bool outputChosen = false;  // a MIDI output port is chosen
  int editorId = 0;  // the editor's device number (EDITOR ID less 1)
  int otherId = -1;  // a device number that answers instead (-1: none)
  QDateTime since;  // the last answer on the chosen ports, or the moment they were chosen
  bool firstAnswer = false;  // the ports are newly chosen and the device has not answered on them yet
};

// The sentence for the title (empty while online); the first reason that holds, in the order above.
QString sentence(const TLink& link);

}  // namespace NS_OfflineReason
