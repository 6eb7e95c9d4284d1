// Bulk dumps from the device: entry numbers, the edit buffer, empty dumps, dumps of several blocks,
// what releases a waiting synchronisation, and that only a dump a request waits for is taken.
#include "ReaderFixtures.h"

#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/serverdecl/DeviceInputRefusals.h"
#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "bulk/BulkFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

QByteArray record(CEffectLibrary* lib, quint16 n)
{
  QByteArray r(qsizetype(lib->GetDataSize()), 0);
  EXPECT_EQ(lib->GetData(n, reinterpret_cast<quint8*>(r.data()), quint32(r.size())), 0);
  return r;
}

std::string title(const QByteArray& record)
{
  return record.left(16).toStdString();
}

std::string unitTitle(CEffectLibrary* lib)
{
  quint8 t[17] = {};
  lib->GetCurrentTitle(0, 0, t);
  return std::string(reinterpret_cast<char*>(t), 16);
}

// Runs `wait` on a thread of its own with a pending handler (a, b, c, mode) and gives its result.
long waitForReply(ReaderFixture& f, int a, int b, int c, int mode, const std::function<void()>& reply)
{
  long result = -1;
  std::thread sync([&] {
    auto* handler = new TParamChangeResponeHandler(*f.server, a, b, c, mode);
    const unsigned char request[] = {0xF0, 0x43, 0x20, 0x7E, 0xF7};
    result = handler->wait(request, int(sizeof request), 600000);
  });
  EXPECT_TRUE(waitUntil([&] { return f.server->paramChangeHandlerPending(); }));
  reply();
  sync.join();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}

TEST(BulkDump, EntryNumbersAndTheEditBuffer)
{
  ReaderFixture f;
  CEffectLibrary* lib = f.effectLibrary();
  const QByteArray program = record(lib, 5);
  ASSERT_FALSE(lib->HasValidData(123));
  // Entries below 256 travel one lower: wire 122 is entry 123.
  f.server->postBulkRequest('E', 122);
  f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 0, program));
  ASSERT_TRUE(lib->HasValidData(123));
  EXPECT_EQ(title(record(lib, 123)), title(program));

  // 256 is the edit buffer of unit 0, not transposed.
  const QByteArray other = record(lib, 10);
  ASSERT_NE(title(other), unitTitle(lib));
  f.server->postBulkRequest('E', 256);
  f.readOnInputThread(buildDump(*f.server, 'E', 256, 0, 0, other));
  EXPECT_EQ(unitTitle(lib), title(other));
  // Received data is not sent back: the two requests are all the editor sent.
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(f.transport->count(), 2);
}

TEST(BulkDump, AnEmptyDumpClearsAnEntryWithDataOnly)
{
  ReaderFixture f;
  CEffectLibrary* lib = f.effectLibrary();
  f.server->postBulkRequest('E', 122);
  f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 0, record(lib, 5)));
  ASSERT_TRUE(lib->HasValidData(123));
  f.server->postBulkRequest('E', 122);
  f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 0, QByteArray()));
  EXPECT_FALSE(lib->HasValidData(123));
  // An empty entry stays as it is, byte for byte.
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  const QByteArray image = f.modelImage();
  f.server->postBulkRequest('E', 123);
  f.readOnInputThread(buildDump(*f.server, 'E', 123, 0, 0, QByteArray()));
  EXPECT_EQ(f.modelImage(), image);
}

TEST(BulkDump, SeveralBlocksAreStoredWhenTheLastArrives)
{
  ReaderFixture f;
  CEffectLibrary* lib = f.effectLibrary();
  const QByteArray program = record(lib, 7);
  const qsizetype third = program.size() / 3;
  const QByteArray blocks[3] = {program.left(third), program.mid(third, third), program.mid(2 * third)};
  TLibraryInfo* info = f.server->libMapper(false).value('E');
  ASSERT_NE(info, nullptr);

  // The second block is lost: nothing is stored, the store keeps the first block until a reset.
  f.server->postBulkRequest('E', 124);
  f.readOnInputThread(buildDump(*f.server, 'E', 124, 0, 2, blocks[0]));
  f.readOnInputThread(buildDump(*f.server, 'E', 124, 2, 2, blocks[2]));
  EXPECT_FALSE(lib->HasValidData(125));
  EXPECT_EQ(info->m_storage, blocks[0]);
  EXPECT_EQ(info->m_storageIndex, 1);

  // After a reset the three blocks in order make the entry; the request waits for the last.
  f.server->libMapper(true);
  f.server->postBulkRequest('E', 124);
  for (int b = 0; b < 3; ++b) {
    EXPECT_FALSE(lib->HasValidData(125));
    f.readOnInputThread(buildDump(*f.server, 'E', 124, b, 2, blocks[b]));
  }
  ASSERT_TRUE(lib->HasValidData(125));
  EXPECT_EQ(title(record(lib, 125)), title(program));
  EXPECT_TRUE(info->m_storage.isEmpty());
  EXPECT_EQ(info->m_storageIndex, 0);
}

TEST(BulkDump, DumpsOfAnotherKindAreIgnored)
{
  ReaderFixture f;
  CEffectLibrary* lib = f.effectLibrary();
  const QByteArray program = record(lib, 5);
  QByteArray badChecksum = buildDump(*f.server, 'E', 122, 0, 0, program);
  badChecksum[badChecksum.size() - 2] = char((badChecksum[badChecksum.size() - 2] + 1) & 0x7F);
  const QByteArray image = f.modelImage();
  f.readOnInputThread(badChecksum);
  f.readOnInputThread(buildDump(*f.server, 'Z', 122, 0, 0, program));  // a letter without a library
  f.server->setDeviceNumber(1);
  f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 0, program).replace(2, 1, QByteArray(1, 0x00)));
  EXPECT_EQ(f.modelImage(), image);
  EXPECT_FALSE(lib->HasValidData(123));
}

TEST(BulkDump, ADumpNoRequestWaitsForChangesNothing)
{
  struct Case {
    const char* name;
    // What came before the dump of entry 123 (wire 122), one block or the last of two.
    std::function<void(ReaderFixture&, const QByteArray&)> before;
  };
  const Case cases[] = {
      {"no request", [](ReaderFixture&, const QByteArray&) {}},
      {"a request of another entry", [](ReaderFixture& f, const QByteArray&) { f.server->postBulkRequest('E', 123); }},
      {"a request of another library's letter",
       [](ReaderFixture& f, const QByteArray&) { f.server->postBulkRequest('S', 122); }},
      {"a request already answered",
       [](ReaderFixture& f, const QByteArray& program) {
         f.server->postBulkRequest('E', 122);
         f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 0, program));
       }},
      {"a synchronisation's request that timed out",
       [](ReaderFixture& f, const QByteArray&) {
         auto* handler = new TParamChangeResponeHandler(*f.server, 'E', 122, 0, TParamChangeResponeHandler::kBulkDump);
         const unsigned char request[] = {0xF0, 0x43, 0x20, 0x7E, 0xF7};
         EXPECT_EQ(handler->wait(request, int(sizeof request), 1), TParamChangeResponeHandler::kNoReply);
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool blocks : {false, true}) {
      ReaderFixture f;
      CEffectLibrary* lib = f.effectLibrary();
      const QByteArray program = record(lib, 5);
      c.before(f, program);
      if (lib->HasValidData(123)) {
        // The answered copy is in: a second one with other data must not replace it.
        lib->Clear(123, 0);
      }
      const QByteArray image = f.modelImage();
      const quint64 unasked = f.server->inputRefusals().count(NS_DeviceInput::kUnaskedDump);
      const QByteArray other = record(lib, 10);
      if (blocks) {
        f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 1, other.left(40)));
        f.readOnInputThread(buildDump(*f.server, 'E', 122, 1, 1, other.mid(40)));
      } else {
        f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 0, other));
      }
      EXPECT_EQ(f.modelImage(), image) << (blocks ? "in two blocks" : "in one block");
      EXPECT_FALSE(lib->HasValidData(123));
      EXPECT_GT(f.server->inputRefusals().count(NS_DeviceInput::kUnaskedDump), unasked);
      // An empty dump no request waits for empties nothing either.
      f.server->postBulkRequest('E', 130);
      f.readOnInputThread(buildDump(*f.server, 'E', 130, 0, 0, program));
      ASSERT_TRUE(lib->HasValidData(131));
      f.readOnInputThread(buildDump(*f.server, 'E', 130, 0, 0, QByteArray()));
      EXPECT_TRUE(lib->HasValidData(131));
    }
  }
}

TEST(BulkDump, TheLastBlockReleasesTheWaitingSynchronisation)
{
  ReaderFixture f;
  CEffectLibrary* lib = f.effectLibrary();
  const QByteArray program = record(lib, 5);
  // A single block, and the last of several blocks; the handler waits for the wire index.
  EXPECT_EQ(waitForReply(f, 'E', 122, 0, TParamChangeResponeHandler::kBulkDump,
                         [&] { f.readOnInputThread(buildDump(*f.server, 'E', 122, 0, 0, program)); }),
            0);
  EXPECT_EQ(waitForReply(f, 'E', 125, 0, TParamChangeResponeHandler::kBulkDump,
                         [&] {
                           f.readOnInputThread(buildDump(*f.server, 'E', 125, 0, 1, program.left(40)));
                           // The first block does not release: the handler is still pending.
                           EXPECT_TRUE(f.server->paramChangeHandlerPending());
                           f.readOnInputThread(buildDump(*f.server, 'E', 125, 1, 1, program.mid(40)));
                         }),
            0);
  EXPECT_TRUE(lib->HasValidData(126));
}

TEST(BulkDump, ParameterAndIndexTableRepliesReleaseTheirHandlers)
{
  ReaderFixture f;
  EXPECT_EQ(waitForReply(f, 109, 3, 0, TParamChangeResponeHandler::kParamChange,
                         [&] {
                           f.readOnInputThread(paramChange(2, 4, 3, 1, 5));  // another channel
                           EXPECT_TRUE(f.server->paramChangeHandlerPending());
                           f.readOnInputThread(paramChange(2, 4, 3, 0, 5));
                         }),
            0);
  // Every parameter on every channel writes nothing and still releases its handler.
  EXPECT_EQ(waitForReply(f, 109, 0x7F, 0x7F, TParamChangeResponeHandler::kParamChange,
                         [&] {
                           f.readOnInputThread(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x7F, 0x7F, 0xF7}));
                         }),
            0);
  EXPECT_EQ(f.server->writes().size(), 2);
  EXPECT_EQ(waitForReply(f, 0x13, 4, 0, TParamChangeResponeHandler::kIndexTable,
                         [&] {
                           f.readOnInputThread(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x13, 0x04, 0x00, 0x01, 0xF7}));
                         }),
            0);
}

TEST(BulkDump, BlocksCountIntoTheRunningSynchronisation)
{
  ReaderFixture f;
  CEffectLibrary* lib = f.effectLibrary();
  const QByteArray program = record(lib, 5);
  ProgressRecorder progress;
  std::thread job([&] { f.server->syncConsoleWithPc(true, &progress, nullptr); });
  // The synchronisation waits for the prologue's first reply.
  ASSERT_TRUE(waitUntil([&] { return f.server->bulkTaskRunning() && f.server->paramChangeHandlerPending(); }));
  f.server->postBulkRequest('E', 130);
  f.server->postBulkRequest('E', 131);
  for (int b = 0; b < 3; ++b)
    f.readOnInputThread(buildDump(*f.server, 'E', 130, b, 2, program.mid(b * 30, 30)));
  // A single block counts nothing.
  f.readOnInputThread(buildDump(*f.server, 'E', 131, 0, 0, program));
  const QList<ProgressRecorder::Report> reports = progress.steps();
  f.server->cancelSyncrohnization();
  job.join();
  // After the stage said at the start and the setting it asks for first: the first block raised the
  // total by the three blocks; each block raised the value.
  ASSERT_EQ(reports.size(), 5);
  EXPECT_EQ(reports[4].value - reports[2].value, 2);
  EXPECT_EQ(reports[4].total, reports[2].total);
  EXPECT_TRUE(lib->HasValidData(131));
  EXPECT_TRUE(lib->HasValidData(132));
}

}  // namespace
