// The factory preset of the gate and compressor libraries that stands for a dynamics type: the
// defaults of a gate or compressor parameter are read from it.
#pragma once

// The gate library's preset entry of a gate type: 0 gives 1, 1 gives 2; any other type is a failed
// check and gives 1.
int getGatePresetLibFromType(long type);
// The compressor library's preset entry of a compressor type: 0 to 3 give 1 to 4; any other type
// is a failed check and gives 1.
int getCompPresetLibFromType(long type);
