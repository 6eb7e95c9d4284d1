/*
 * Walks the program header table of an ELF module through its open handle and keeps the highest
 * file offset that a PT_LOAD segment reaches. The file header is checked first, since its count
 * and offset steer the loop. Reads go by pread, so the handle's own position stays put.
 */
#include "platform/files/ModuleSegments.h"

#include <algorithm>
#include <cstring>

#include <elf.h>
#include <unistd.h>

namespace {

// Reads exactly that many bytes at the offset.
bool readAt(int handle, void* into, size_t bytes, off_t offset)
{
  auto* at = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t n = ::pread(handle, at, bytes, offset);
    // Zero means the file ended early, so a header cut short fails as a read error does.
    if (n <= 0)
      return false;
    at += n;
    bytes -= size_t(n);
    offset += n;
  }
  return true;
}

bool isNativeModule(const Elf64_Ehdr& header)
{
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
         header.e_ident[EI_DATA] == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB) &&
         header.e_phentsize == sizeof(Elf64_Phdr);
}

// Far beyond any module's: a count past it is a damaged header.
constexpr Elf64_Half kMostProgramHeaders = 4096;
// With both terms at most 2^48, offset plus size stays within 2^49: the sum neither wraps nor
// turns negative as qint64.
constexpr Elf64_Off kLargestOffset = Elf64_Off(1) << 48;

}  // namespace

namespace ModuleSegments {

qint64 loadedEnd(int handle)
{
  Elf64_Ehdr header{};
  if (!readAt(handle, &header, sizeof header, 0) || !isNativeModule(header) || header.e_phnum == 0 ||
      header.e_phnum > kMostProgramHeaders || header.e_phoff > kLargestOffset)
    return -1;
  Elf64_Off end = 0;
  for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    if (!readAt(handle, &segment, sizeof segment, off_t(header.e_phoff + Elf64_Off(i) * sizeof segment)))
      return -1;
    if (segment.p_type != PT_LOAD)
      continue;
    if (segment.p_offset > kLargestOffset || segment.p_filesz > kLargestOffset)
      return -1;
    end = std::max(end, segment.p_offset + segment.p_filesz);
  }
  return qint64(end);
}

}  // namespace ModuleSegments
