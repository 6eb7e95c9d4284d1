// Fuzz target of the Library window's library file reader: any bytes as a library file, read into
// a disk in the device's own form or the console's form, or as a file of all disks, then every
// entry taken is read through the file operator's buffer operations and the disk written again.
// The first byte chooses the form it is read in and the form it is written in, the second the disk;
// the rest is the file (bytes after its container included).
#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CLibraryList/CLibOperatorFileGen.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibraryDisk.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "support/NullTransport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <cstddef>
#include <cstdint>

namespace {

struct Rows : TLibraryListRows {
  int numRows() const override { return rows; }
  CLibOperatorBasic* partnerOperator() const override { return nullptr; }
  int rows = 0;
};

TMemAPI* server()
{
  static int argc = 1;
  static char name[] = "fuzz_library_disk";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static TMemAPI* instance = [] {
    NS_LookupUtility::AddRef();
    auto* s = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    s->assignTransport(new TNullTransport);
    QCoreApplication::sendPostedEvents();
    return s;
  }();
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 2 || size > (1u << 22))
    return 0;
  TMemAPI* s = server();
  LibraryDiskData disks(LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                        LibraryDiskTables::defaultDiskIds);
  disks.assignServer(s);
  disks.setCurrentDiskInternal(data[1] % LibraryDiskTables::kNumDefaultDisks);
  QByteArray file(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
  {
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    switch (data[0] % 3) {
    case 0:
    case 1: {
      // The check before a load and the load itself must agree, and the bytes after the container
      // lie inside the file, after its headers.
      const bool console = data[0] % 3 == 1;
      const LibraryDiskData::FileCheck check = disks.checkCurrentDisk(file, console);
      if ((check.result == 0) != (disks.ReadCurrentDisk(stream, console) == 0))
        __builtin_trap();
      if (check.result == 0 && (check.bytesAfter < 0 || check.bytesAfter >= file.size()))
        __builtin_trap();
      break;
    }
    default:
      disks.ReadAllDisks(stream);
      break;
    }
  }
  Rows rows;
  rows.rows = disks.getCurrentNumItems();
  CLibOperatorFileGen op(&rows, unsigned(disks.currentDisk()->libId()));
  op.assignServer(s);
  op.setFileData(&disks);
  unsigned sum = 0;
  for (int row = 0; row < rows.rows; ++row) {
    if (!disks.isValidItem(unsigned(row)))
      continue;
    sum += unsigned(op.getTitle(quint16(row)).size()) + op.getLCDBackColor(quint16(row)) +
           (op.getProtect(quint16(row)) ? 1u : 0u);
    long value = 0;
    op.extractIndParam(&value, quint16(row), 87, 49, 0);
    sum += unsigned(value);
  }
  QByteArray out;
  {
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    disks.WriteCurrentDisk(stream, (data[0] & 4) != 0);
  }
  volatile unsigned sink = sum + unsigned(out.size());
  (void)sink;
  return 0;
}
