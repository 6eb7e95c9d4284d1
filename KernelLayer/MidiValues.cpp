/*
 * Decodes and limits values taken from MIDI messages and library letters.
 */
#include "MidiValues.h"

#include <QtGlobal>

// Joins four 7-bit bytes, highest first: 00 00 01 00 gives 128, and 7F 7F 7F 7F gives -1 after
// sign extension.
long readMidiValue(const unsigned char* p)
{
  quint32 bits = quint32(p[0] & kMidiDataMask) << 21 | quint32(p[1] & kMidiDataMask) << 14 |
                 quint32(p[2] & kMidiDataMask) << 7 | quint32(p[3] & kMidiDataMask);
  // Bit 27 is the sign of the 28-bit value.
  if (bits & 0x08000000u)
    bits |= 0xF0000000u;
  return long(qint32(bits));
}

// Clamps to 0..count - 1; count must be at least 1.
int validateCh(int channel, int count)
{
  if (channel < 0)
    return 0;
  if (channel >= count)
    return count - 1;
  return channel;
}

int bulkLibIndexTranspose(const QChar& letter)
{
  switch (letter.unicode()) {
  case 'E':
  case 'G':
  case 'H':
  case 'J':
  case 'K':
  case 'O':
  case 'Q':
  case 'R':
  case 'Y':
  case 'a':
  case 'm':
    return 1;
  default:
    return 0;
  }
}
