#pragma once
// The scene memory's current scene as it travels in a bulk dump, compressed as the device stores a
// scene: the scene record's first 20 bytes as they are (title, version, attribute), the record's
// length after them less its checksum word (u32, big-endian) and the LH5 code of those bytes (the
// model's own codec, memAPI2/lh5), a zero byte where that leaves the length odd, and the image's
// checksum (the ones' complement of the sum of its big-endian halfwords before it). The record's own
// checksum word is not carried: a record expanded from an image holds 0 there.

#include <QByteArray>

namespace SimulatorSceneImage {

// The image of a scene record (of 22 bytes or more); empty for a shorter one.
QByteArray compress(const QByteArray& record);
// The record an image expands to; empty when the bytes are no such image (too short, of an odd
// length, a checksum that does not hold, a stream that is cut short or longer than a scene can be).
QByteArray expand(const QByteArray& image);

}  // namespace SimulatorSceneImage
