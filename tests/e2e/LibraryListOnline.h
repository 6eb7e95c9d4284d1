// The editor online with the device simulator over the host's own ports, with the Library list's
// operator of the device's effect library on it: the calls its menu and drops make, the
// synchronisation dialog's jobs, and the wait until both ends have taken everything sent.
#pragma once

#include "online/OnlineFixtures.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "memAPI2/library/LibraryKinds.h"
#include "support/EditorWorkspace.h"
#include "support/HostWithSimulator.h"

#include <memory>

class LibraryListOnline {
public:
  // rows: how many rows the list shows, from entry 1 on.
  explicit LibraryListOnline(int rows) : m_rows(rows) {}

  HostWithSimulator host{50};
  TMemAPI* server = nullptr;
  std::unique_ptr<EditorWorkspace> workspace;
  LibraryDiskData disks{LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                        LibraryDiskTables::defaultDiskIds};

private:
  struct Rows : TLibraryListRows {
    explicit Rows(int n) : count(n) {}
    int numRows() const override { return count; }
    CLibOperatorBasic* partnerOperator() const override { return nullptr; }
    int count;
  } m_rows;

public:
  CLibOperatorIntGen list{&m_rows, kLibEffect};

  bool ready()
  {
    if (!host.connected())
      return false;
    server = host.server();
    workspace = std::make_unique<EditorWorkspace>(server, false);
    server->setSysexInterval(1);
    disks.assignServer(server);
    disks.setCurrentDisk(kLibEffect);
    list.assignServer(server);
    list.setFileData(&disks);
    return runUntil([&] { return server->isOnlineState(); }) && settled();
  }

  // Everything sent has reached the device and everything it answered has reached the model.
  bool settled()
  {
    if (!runUntil([&] { return host.simulator().idle(); }))
      return false;
    MemAPITask* task = server->memApiTaskObject();
    if (!task)
      return false;
    for (int round = 0; round < 2; ++round) {
      const quint64 start = task->scans();
      task->alert();
      if (!runUntil([&] { return task->scans() >= start + 2; }) || !runUntil([&] { return host.simulator().idle(); }))
        return false;
    }
    return true;
  }

  // The synchronisation dialog's job: a send or fetch of all libraries, or of a selection; done
  // and settled.
  bool job(bool send, TMemAPIBasic::LibrarySelection* selection = nullptr)
  {
    return server->spawnSyncJob(send, true, selection) == S_OK && settled();
  }
};
