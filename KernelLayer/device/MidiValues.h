// Small readers and writers of the device's System Exclusive values, shared by the incoming message reader,
// the parameter change processing and the library synchronisation.
#pragma once

#include <QChar>
#include <QtGlobal>

// Four 7-bit bytes, most significant first, to a 28-bit value sign-extended from bit 27:
// 7F 7F 7F 7F is -1, 3F 7F 7F 7F the largest positive value. Reads exactly four bytes.
long readMidiValue(const unsigned char* p);
// The value's low 28 bits as four 7-bit bytes, most significant first; the write position after them.
quint8* writeMidiValue(quint8* wp, long value);

// The channel kept to 0 .. count - 1: below 0 gives 0, count and above give count - 1.
int validateCh(int channel, int count);

// Library entry numbers below 256 travel in bulk messages one lower than the editor counts them for
// these category letters: 1 for 'E', 'G', 'H', 'J', 'K', 'O', 'Q', 'R', 'Y', 'a' and 'm', else 0.
int bulkLibIndexTranspose(const QChar& letter);
