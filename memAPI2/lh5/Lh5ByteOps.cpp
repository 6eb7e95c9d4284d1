#include "Lh5Codec.h"

#include <cstring>

void mem_fill_byte(void* destination, quint32 count, quint8 value)
{
    if (count != 0)
        std::memset(destination, value, count);
}

void mem_copy_byte(const void* source, void* destination, quint32 count)
{
    // The window slide moves an overlapping range downwards; memmove gives the front-to-back result.
    if (count != 0)
        std::memmove(destination, source, count);
}
