#pragma once
// The device simulator's power-on image: every nonzero value of the parameter model after its
// power-on reset, by its address on the wire, and the current-data images of the synchronised
// libraries by category letter and wire index. The data is made at build time by tovra-simimage
// (tools/simimage) from the model itself.

#include <QtGlobal>

namespace SimulatorPowerOnImage {

struct Value {
    quint8 base;
    quint16 element;
    quint8 param;
    quint8 channel;
    qint32 value;
};

struct Image {
    char letter;
    int index;
    int size;
    const char* bytes;
};

extern const Value kValues[];
extern const int kValueCount;
extern const Image kImages[];
extern const int kImageCount;

}  // namespace SimulatorPowerOnImage
