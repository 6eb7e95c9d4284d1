// The look at a module before its load: a file that can be read is loadable (what it holds is the
// loader's to say), what is no file, cannot be read, is cut short inside its loaded part or is not
// there any more as it was looked at is said in words; a named pipe never holds the look.
#include "platform/files/ModuleFileCheck.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <elf.h>
#include <sys/stat.h>

namespace {

constexpr int kBoundMs = 30000;

// The headers of a 64-bit module of this machine whose one loaded segment runs to 64 KiB.
QByteArray headersOfALargeModule()
{
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = ELFCLASS64;
  header.e_ident[EI_DATA] = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
  header.e_phoff = sizeof header;
  header.e_phentsize = sizeof(Elf64_Phdr);
  header.e_phnum = 1;
  Elf64_Phdr segment{};
  segment.p_type = PT_LOAD;
  segment.p_filesz = 65536;
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  return bytes.append(reinterpret_cast<const char*>(&segment), sizeof segment);
}

}  // namespace

TEST(ModuleFileCheck, WhatIsNoLoadableFileIsSaidAndTheRestLeftToTheLoader)
{
  const struct {
    const char* what;
    std::function<void(const QString& path)> make;
    ModuleFileAnswer answer;
    QString reason;
  } cases[] = {
      {"a file of text", [](const QString& path) { put(path, "no module"); }, ModuleFileAnswer::Loadable, {}},
      {"headers whose segment the file holds",
       [](const QString& path) { put(path, headersOfALargeModule().leftJustified(65536, '\0')); },
       ModuleFileAnswer::Loadable,
       {}},
      {"headers cut short of their segment", [](const QString& path) { put(path, headersOfALargeModule()); },
       ModuleFileAnswer::CutShort,
       QStringLiteral("it is cut short: it has 120 bytes and the part the system loads runs to 65536")},
      {"a named pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
       ModuleFileAnswer::NotAFile, QStringLiteral("it is a named pipe, not a file")},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, ModuleFileAnswer::NotAFile,
       QStringLiteral("it is a folder, not a file")},
      {"nothing", [](const QString&) {}, ModuleFileAnswer::Unopened,
       QStringLiteral("it cannot be opened (No such file or directory)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("module.so"));
    c.make(path);
    const ModuleFileLook look = lookAtModuleFile(path, kBoundMs);
    EXPECT_EQ(look.answer, c.answer);
    EXPECT_EQ(look.loadable(), c.answer == ModuleFileAnswer::Loadable || c.answer == ModuleFileAnswer::Unopened);
    if (c.answer != ModuleFileAnswer::Loadable) {
      EXPECT_EQ(look.reason(), c.reason);
    }
    EXPECT_TRUE(isModuleFileLookedAt(look, path)) << "nothing changed after the look";
  }
}

TEST(ModuleFileCheck, AModuleThatChangedAfterItsLookIsNoLongerTheOneLookedAt)
{
  const struct {
    const char* what;
    std::function<void(const QString& path)> change;
  } cases[] = {
      {"written on", [](const QString& path) { put(path, "no module, and more"); }},
      {"replaced",
       [](const QString& path) {
         put(path + QStringLiteral(".new"), "no module");
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
       }},
      {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("module.so"));
    put(path, "no module");
    const ModuleFileLook look = lookAtModuleFile(path, kBoundMs);
    ASSERT_EQ(look.answer, ModuleFileAnswer::Loadable);
    c.change(path);
    EXPECT_FALSE(isModuleFileLookedAt(look, path));
  }
}
