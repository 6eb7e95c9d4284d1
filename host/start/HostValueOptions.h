// The host's options that take a value: the argument after one of them, or the part after its "=",
// is its value whatever it looks like (another option's name, "--help" or "-h" among them), and is
// never read as an option itself.
#pragma once

namespace HostValueOptions {

inline constexpr const char* kNames[] = {
    "--session", "--bundle", "--midi-in", "--midi-out", "--sim-faults", "--sim-value",
};

}  // namespace HostValueOptions
