// Stores a 16-bit field of a widget and tells whether it changed.
#pragma once

// False when the field, widened, already equals the value; otherwise the value's low 16 bits are
// stored and the result is true (a value beyond 16 bits is therefore a change every time).
bool changeValueHelper(short& field, long value);
