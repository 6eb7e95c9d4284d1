// The table's reference count: available while referenced, emptied at the last release and
// filled again for the next user.

#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Address = NS_LookupUtility::element_s;

// Looks up one known pair in both directions and compares the full answers. Without a table,
// lookup() returns false and && stops there, so the reverse lookup isn't tried and a single failed
// check is reported.
bool resolves()
{
  Address a{};
  QString element, value;
  return NS_LookupUtility::lookup(a, "kEffect", "kEffectMix") && a == Address{87, 48, 1} &&
         NS_LookupUtility::reverselookup(Address{87, 48, 1}, element, value) && element == "kEffect" &&
         value == "kEffectMix";
}

// Collects the toolkit's warnings while it lives.
class WarningCatcher {
public:
  // Installing the handler returns the one in force before, which the destructor puts back.
  // Messages left by an earlier catcher are cleared, as the list is static.
  WarningCatcher() : m_previous(qInstallMessageHandler(&WarningCatcher::handler)) { s_messages.clear(); }
  ~WarningCatcher() { qInstallMessageHandler(m_previous); }
  const std::vector<std::string>& messages() const { return s_messages; }

private:
  static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
  {
    // Other message types are dropped, and nothing is passed on to the previous handler while the
    // catcher lives.
    if (type == QtWarningMsg)
      s_messages.push_back(text.toStdString());
  }
  // Static because Qt takes a plain function as handler, with no pointer to an object. Two
  // catchers alive at once would share this list.
  static inline std::vector<std::string> s_messages;
  QtMessageHandler m_previous;
};

TEST(NameTableReferences, CountDecidesAvailability)
{
  // The counts below are absolute, so the test has to start with no reference held elsewhere in
  // the process.
  ASSERT_FALSE(NS_LookupUtility::isAvailable());
  EXPECT_FALSE(resolves());

  EXPECT_EQ(NS_LookupUtility::AddRef(), 1u);
  EXPECT_EQ(NS_LookupUtility::AddRef(), 2u);
  EXPECT_TRUE(resolves());
  EXPECT_EQ(NS_LookupUtility::Release(), 1u);
  EXPECT_TRUE(NS_LookupUtility::isAvailable());
  EXPECT_TRUE(resolves());
  EXPECT_EQ(NS_LookupUtility::Release(), 0u);
  EXPECT_FALSE(NS_LookupUtility::isAvailable());
  EXPECT_FALSE(resolves());
}

TEST(NameTableReferences, TableIsFilledAgainAfterLastRelease)
{
  // A plug-in instance made after the last one ended finds the full table.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // A count of 1 in each round shows that the previous round really went back to 0.
    EXPECT_EQ(NS_LookupUtility::AddRef(), 1u);
    EXPECT_TRUE(resolves());
    Address a{};
    EXPECT_TRUE(NS_LookupUtility::lookup(a, "kMorraWindow", "kMorraWinCloseAll"));
    EXPECT_TRUE(NS_LookupUtility::lookup(a, "kSceneTitle", nullptr));
    EXPECT_EQ(NS_LookupUtility::Release(), 0u);
  }
}

TEST(NameTableReferences, UnbalancedReleaseChangesNothing)
{
  WarningCatcher warnings;
  // A release at count 0 stays at 0; had it gone below, the AddRef() that follows would not return
  // 1.
  EXPECT_EQ(NS_LookupUtility::Release(), 0u);
  EXPECT_FALSE(NS_LookupUtility::isAvailable());
  EXPECT_EQ(NS_LookupUtility::AddRef(), 1u);
  EXPECT_TRUE(resolves());
  EXPECT_EQ(NS_LookupUtility::Release(), 0u);
  // front() needs at least one message, so the test stops here if there is none.
  ASSERT_FALSE(warnings.messages().empty());
  EXPECT_NE(warnings.messages().front().find("ASSERT: \"s_mapUseCount > 0\" in memAPI2/elementLUT ("),
            std::string::npos);
}

TEST(NameTableReferences, FailedChecksWarnAndFail)
{
  WarningCatcher warnings;
  // Distinct non-zero values, so that a failed lookup that wrote to the result would show.
  Address a{1, 2, 3};
  QString element = "e", value = "v";
  // The names are valid here; the call fails because no table is loaded, which is why the message
  // names s_mapOfNames.
  EXPECT_FALSE(NS_LookupUtility::lookup(a, "kEffect", nullptr));
  EXPECT_FALSE(NS_LookupUtility::reverselookup(Address{87, 0, 1}, element, value));
  EXPECT_EQ(a, (Address{1, 2, 3}));
  EXPECT_EQ(element, "e");
  EXPECT_EQ(value, "v");

  NS_LookupUtility::AddRef();
  // With the table loaded, the check on the null element name is the one that fails.
  EXPECT_FALSE(NS_LookupUtility::lookup(a, nullptr, "kEffectMix"));
  EXPECT_EQ(a, (Address{1, 2, 3}));
  NS_LookupUtility::Release();

  const std::vector<std::string>& m = warnings.messages();
  ASSERT_EQ(m.size(), 3u);
  // rfind() with position 0 matches at the very start only, so this is a test for a prefix. The
  // text after the bracket is left open.
  EXPECT_EQ(m[0].rfind("ASSERT: \"s_mapOfNames\" in memAPI2/elementLUT (", 0), 0u) << m[0];
  EXPECT_EQ(m[1].rfind("ASSERT: \"s_mapOfNames\" in memAPI2/elementLUT (", 0), 0u) << m[1];
  EXPECT_EQ(m[2].rfind("ASSERT: \"elem\" in memAPI2/elementLUT (", 0), 0u) << m[2];
}

TEST(NameTableReferences, ReferencesFromManyThreads)
{
  // One user holds the table throughout; others come and go on their own threads.
  ASSERT_EQ(NS_LookupUtility::AddRef(), 1u);
  // Atomic, as all eight threads may add to it.
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&failures] {
      for (int i = 0; i < 500; ++i) {
        // The reference held by the main thread counts as 1, so a worker's own makes at least 2
        // and its release leaves at least 1. With eight workers the count can reach 9. A lower
        // number would mean a lost update or a table emptied under another user.
        if (NS_LookupUtility::AddRef() < 2u)
          ++failures;
        Address a{};
        if (!NS_LookupUtility::lookup(a, "kBackupKeySelect", "kKeySelectEffUnit") || !(a == Address{8, 5, 4}))
          ++failures;
        if (NS_LookupUtility::Release() < 1u)
          ++failures;
      }
    });
  }
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_TRUE(resolves());
  // After 4000 balanced pairs only the main thread's reference is left, so its release must end at
  // exactly 0.
  EXPECT_EQ(NS_LookupUtility::Release(), 0u);
  EXPECT_FALSE(NS_LookupUtility::isAvailable());
}

}  // namespace
