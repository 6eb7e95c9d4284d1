// How far a module's loaded segments reach into its file, read from its headers: the build's
// module within its file, the same cut short past it, and headers that are no 64-bit module of this
// machine or that point out of bounds read as nothing to say (the load says what they are).
#include "platform/files/ModuleSegments.h"

#include "support/HostProgram.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

qint64 loadedEndOf(const QString& path)
{
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  // A file that cannot be opened gives -2, apart from the -1 expected for unusable headers, so a
  // missing file cannot pass for one of those cases.
  if (handle < 0)
    return -2;
  const qint64 end = ModuleSegments::loadedEnd(handle);
  ::close(handle);
  return end;
}

// The header of a module with one loaded segment, changed as the case says.
QByteArray moduleHeaders(const std::function<void(Elf64_Ehdr&, Elf64_Phdr&)>& change)
{
  // Fields not set below stay zero.
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = ELFCLASS64;
  header.e_ident[EI_DATA] = ELFDATA2LSB;
  // The program header follows the file header directly: 64 bytes and then 56, 120 in all.
  header.e_phoff = sizeof header;
  header.e_phentsize = sizeof(Elf64_Phdr);
  header.e_phnum = 1;
  Elf64_Phdr segment{};
  segment.p_type = PT_LOAD;
  segment.p_offset = 0;
  // The segment claims bytes 0 to 4096 although only 120 are written; the end is taken from the
  // headers, so the unchanged case expects 4096.
  segment.p_filesz = 4096;
  // The case's change comes after the defaults and before the bytes are copied, so it can override
  // any field.
  change(header, segment);
  // The length is given because the headers contain zero bytes, at which a plain C string would
  // end.
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(&segment), sizeof segment);
  return bytes;
}

}  // namespace

TEST(ModuleSegments, TheBuildsModuleEndsWithinItsFileAndOneCutShortPastIt)
{
  const QString modules = QFileInfo(hostProgram()).absolutePath() + QStringLiteral("/../tovra4kplixeditor.bundle") +
                          QStringLiteral("/Contents/Linux");
  const QStringList found = QDir(modules).entryList({QStringLiteral("*.so")}, QDir::Files);
  // The test needs exactly one module there; with none, the call to first() below would have
  // nothing to return.
  ASSERT_EQ(found.size(), 1) << modules.toStdString();
  const QString module = modules + QLatin1Char('/') + found.first();
  const qint64 end = loadedEndOf(module);
  // The loaded part has to reach past 1 MiB (1048576 bytes), or the cut to that size further down
  // would not fall short of it.
  EXPECT_GT(end, 1 << 20);
  EXPECT_LE(end, QFileInfo(module).size());

  QTemporaryDir dir;
  const QString cut = dir.filePath(QStringLiteral("cut.so"));
  // The cut is made in a copy, which leaves the build's own module whole for other tests.
  ASSERT_TRUE(QFile::copy(module, cut));
  ASSERT_TRUE(QFile::resize(cut, 1 << 20));
  EXPECT_EQ(loadedEndOf(cut), end) << "the headers still say where the loaded part ends";
}

// An answer of 0 means headers that were read but load nothing, and -1 means headers that cannot
// be used. Three program headers would need 64 + 3 * 56 = 232 bytes of a file of 120. An offset of
// 2^64 - 9 plus one entry of 56 wraps to 47, which would seem to lie within the file.
TEST(ModuleSegments, HeadersOfNoModuleOrOutOfBoundsSayNothing)
{
  const struct {
    const char* what;
    QByteArray bytes;
    qint64 end;
  } cases[] = {
      {"one loaded segment", moduleHeaders([](Elf64_Ehdr&, Elf64_Phdr&) {}), 4096},
      {"a segment that is not loaded", moduleHeaders([](Elf64_Ehdr&, Elf64_Phdr& s) { s.p_type = PT_NOTE; }), 0},
      {"no module at all", QByteArray("#!/bin/sh\necho a script\n"), -1},
      {"an empty file", QByteArray(), -1},
      {"a 32-bit module", moduleHeaders([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_ident[EI_CLASS] = ELFCLASS32; }), -1},
      {"the other byte order", moduleHeaders([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_ident[EI_DATA] = ELFDATA2MSB; }), -1},
      {"program headers past the end", moduleHeaders([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_phoff = 1 << 20; }), -1},
      {"program headers far out of bounds",
       moduleHeaders([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_phoff = ~Elf64_Off(0) - 8; }), -1},
      {"more program headers than the file holds", moduleHeaders([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_phnum = 3; }),
       -1},
      {"a count of program headers past any module's",
       moduleHeaders([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_phnum = 0xFFFF; }), -1},
      {"program headers of another size",
       moduleHeaders([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_phentsize = sizeof(Elf64_Phdr) + 8; }), -1},
      {"a segment whose end would overflow", moduleHeaders([](Elf64_Ehdr&, Elf64_Phdr& s) {
         // The offset is 2^64 - 9, so adding 4096 wraps to 4087: an unchecked sum would give a
         // believable small end instead of -1.
         s.p_offset = ~Elf64_Off(0) - 8;
         s.p_filesz = 4096;
       }),
       -1},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(QStringLiteral("module.so"));
    put(path, c.bytes);
    EXPECT_EQ(loadedEndOf(path), c.end);
  }
}
