// The editor's mark in its session that edits may not have reached the device, as the host hands a
// session to the editor whose built-in device may lack what the session shows (its memory file was
// not kept by the quit that saved the session: a run killed between the two saves, a memory file
// missing or unusable). The editor keeps the mark after the document in its session (a map of the
// marks' version and the marks, in the stored toolkit stream), and takes the first it finds there:
// the mark is put after the document, so that a session that carries its own marks keeps them, and
// the editor's title then says, until a synchronisation ends done, that edits may not have reached
// the device. The editor's session is its document with a length word before it (big-endian);
// bytes that are not one are given back as they came, for the editor to refuse.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace SessionDeviceDoubt {

// The session with the mark after its document; *added says how many bytes the mark added inside
// the part the editor reads (0 when the bytes are no session of the editor's, given back as they
// are), so that where the editor's reading stopped can be told in the bytes as they were.
QByteArray marked(const QByteArray& session, qsizetype* added);

}  // namespace SessionDeviceDoubt
