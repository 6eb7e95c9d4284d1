// A window layout of the toolkit's own (a main window's dock layout) as it is kept in a session: the
// layout's bytes with their length and their CRC-32 beside them, so that only a layout that is whole
// as this program wrote it is handed back to the toolkit, whose reader does not check its bytes (a
// damaged layout makes it write out of bounds). A stored variant of three values:
//   "layout" the bytes (byte array), "length" their count (uint), "crc32" their CRC-32 (uint).
#pragma once

#include <QByteArray>
#include <QVariant>

namespace NS_CheckedLayout {

// The record of a layout, to be stored.
QVariant recordOf(const QByteArray& layout);

// The layout of a stored record whose length and check sum hold; false and an empty layout for any
// other value: a damaged record, one cut short, and a layout kept bare by an earlier version of the
// program, which nothing proves whole.
bool layoutOf(const QVariant& record, QByteArray& layout);

}  // namespace NS_CheckedLayout
