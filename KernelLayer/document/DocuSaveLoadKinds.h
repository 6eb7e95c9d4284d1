// Caption suffixes of the document dialogs by kind (the device server passes 0, a library list
// its library kind + 2).
#pragma once

namespace NS_Utilities {

// clang-format off
constexpr const char* kDocuKindSuffixes[] = {
    "",                    // 0
    " - Library",          // 1
    " - Scene",            // 2
    " - Channel",          // 3
    " - Gate",             // 4
    " - Compressor",       // 5
    " - Equalizer",        // 6
    " - GEQ",              // 7
    " - Effect",           // 8
    " - Input Patch",      // 9
    " - Output Patch",     // 10
    " - Bus To Stereo",    // 11
    " - Surround Monitor", // 12
    " - Automix",          // 13
};
// clang-format on

constexpr int kDocuKindCount = int(sizeof(kDocuKindSuffixes) / sizeof(kDocuKindSuffixes[0]));

// Finder creator code of saved documents.
constexpr const char kDocuCreatorCode[5] = "!Qvr";

}  // namespace NS_Utilities
