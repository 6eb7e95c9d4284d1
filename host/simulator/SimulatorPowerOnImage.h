#pragma once
// The device simulator's power-on image: every nonzero value of the parameter model after its
// power-on reset, by its address on the wire, the effect library's factory programs by entry number
// (below 256), and the current-data images of the synchronised
// libraries by category letter and wire index, the channels and range of every parameter, and where
// each value lies in the records the device makes from its values (the scene memory's among them). The data is made at
// build time by tovra-simimage (tools/simimage) from the model itself.

#include <QtGlobal>

namespace SimulatorPowerOnImage {

struct Value {
  quint8 base;
  quint16 element;
  quint8 param;
  quint8 channel;
  qint32 value;
};

// Every parameter the device's messages can name, by element number (the element index of the first
// library base, whose first element is element 0) and value index: the channels it has there (at
// most the 128 a message can name) and the range its element description gives the value.
struct Param {
  quint16 element;
  quint8 param;
  quint8 channels;
  qint32 minimum;
  qint32 maximum;
};

struct Image {
  char letter;
  int index;
  int size;
  const char* bytes;
};

// Where a value lies in a current-data record that the device makes from its values (the setup
// memory, the program change table, the scene memory's current scene, whose offsets are those of the
// scene record it expands to): the record's letter and wire index, the value's address on the wire,
// its byte offset, its bit (for a one-bit value), its width in bytes (0 for a bit) and sign.
struct Field {
  char letter;
  int index;
  quint8 base;
  quint16 element;
  quint8 param;
  quint8 channel;
  quint32 offset;
  quint8 bit;
  quint8 width;
  bool isSigned;
};

extern const Value kValues[];
extern const int kValueCount;
extern const Param kParams[];
extern const int kParamCount;
extern const Image kImages[];
extern const int kImageCount;
extern const Field kFields[];
extern const int kFieldCount;
// The letter of the scene memory: its current scene travels compressed, as a stored scene does.
extern const char kSceneLetter;

}  // namespace SimulatorPowerOnImage
