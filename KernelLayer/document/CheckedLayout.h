// A window layout of the toolkit's own (a main window's dock layout) as it is kept in a session: the
// layout's bytes with their length and their CRC-32 beside them. The length and check sum prove the
// record whole as a program wrote it, not its bytes safe: the toolkit's reader does not check them
// (a damaged layout under a right check sum makes it write out of bounds), and this program hands
// it none that came from a file; it keeps the record for the earlier versions of the editor, which
// restore the layout, and lays its own windows out from values of its own (DockPlacement.h). A
// stored variant of three values:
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
