/*
 * Serves the shared task heap straight from malloc and free.
 */
#include "platform/com/ComMemory.h"

#include <cstdlib>

void* CoTaskMemAlloc(std::size_t size)
{
  return std::malloc(size);
}

void CoTaskMemFree(void* block)
{
  std::free(block);
}
