// Category kinds accepted by the record container writer, with their index rules.
#include "memAPI2/container/SmtKinds.h"

namespace smt {

// clang-format off
const KindEntry kKindTable[] = {
    {0x10, KeyRule::UpTo256},   // scene library
    {0x20, KeyRule::UpTo256},   // automix library
    {0x31, KeyRule::Below256},  // EQ library
    {0x32, KeyRule::Below256},  // gate library
    {0x33, KeyRule::Below256},  // compressor library
    {0x34, KeyRule::UpTo256},   // effect library
    {0x35, KeyRule::Below256},  // channel library
    {0x36, KeyRule::Below256},  // graphic-EQ library
    {0x37, KeyRule::UpTo256},   // input-patch library
    {0x38, KeyRule::UpTo256},   // output-patch library
    {0x39, KeyRule::UpTo256},
    {0x3A, KeyRule::UpTo256},
    {0x41, KeyRule::PlusOne},
    {0x42, KeyRule::PlusOne},
    {0x43, KeyRule::Unchanged},
    {0x44, KeyRule::PlusOne},
    {0x50, KeyRule::NoIndex},   // setup memory
    {0x60, KeyRule::NoIndex},   // program change table
    {0x70, KeyRule::NoIndex},
    {0xF0, KeyRule::Unchanged},
};
// clang-format on

const int kKindTableSize = static_cast<int>(sizeof kKindTable / sizeof kKindTable[0]);

}  // namespace smt
