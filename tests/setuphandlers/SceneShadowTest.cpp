// Preference 17, the shadow copy of the stored scenes, against a scene memory whose free share
// and copy result the test chooses, and against the model's own scene memory.
#include "SetupModel.h"

#include "memAPI2/library/LibraryKinds.h"
#include "memAPI2/scene/CSceneMemory.h"

#include <vector>

namespace {

constexpr quint32 kShadow = 17;

// Answers as scripted and counts the calls.
class ScriptedSceneMemory : public CSceneMemory {
public:
  explicit ScriptedSceneMemory(void* owner) : CSceneMemory(owner) {}
  qint32 FreeMemRatio() override { return freeRatio; }
  qint16 CopySceneShadow(quint8 direction) override
  {
    copies.push_back(direction);
    return copyResult;
  }
  void FreeShadow() override { ++frees; }

  // The defaults let the shadow be switched on: enough free share and a copy that succeeds. A test
  // changes just the answer it is about.
  qint32 freeRatio = 100;
  qint16 copyResult = kMemNoError;
  std::vector<quint8> copies;
  int frees = 0;
};

// Puts the scripted memory in the library's scene slot for the length of one test, so the
// preference handler calls it in place of the model's own.
class SceneShadow : public SetupModel {
protected:
  void SetUp() override
  {
    SetupModel::SetUp();
    scripted = new ScriptedSceneMemory(root);
    own = root->GetLibrary()[kLibScene];
    root->GetLibrary()[kLibScene] = scripted;
  }
  void TearDown() override
  {
    // The model's own memory goes back before the scripted one is deleted, so the library does not
    // keep a dangling pointer.
    root->GetLibrary()[kLibScene] = own;
    delete scripted;
    SetupModel::TearDown();
  }
  ScriptedSceneMemory* scripted = nullptr;
  // Only remembered here for the swap back; the fixture does not delete it.
  CLibraryBase* own = nullptr;
};

class OwnSceneMemory : public SetupModel {};

}  // namespace

// The limit is 50 inclusive: 49 leaves the preference off without trying a copy, 50 copies once.
// The write reports success either way, so only the stored value tells the outcome. An error code
// in place of the share also counts as too little.
TEST_F(SceneShadow, OnNeedsHalfTheStoreFree)
{
  struct Case {
    qint32 freeRatio;
    qint32 stored;
    size_t copies;
  } cases[] = {{49, 0, 0}, {50, 1, 1}, {100, 1, 1}, {0, 0, 0}, {kMemNotAvailable, 0, 0}};
  for (const Case& c : cases) {
    put(Elem::kSetupPreference, kShadow, 0, 0);
    scripted->copies.clear();
    scripted->freeRatio = c.freeRatio;
    EXPECT_EQ(write(Elem::kSetupPreference, kShadow, 0, 1), kMemNoError) << c.freeRatio;
    EXPECT_EQ(get(Elem::kSetupPreference, kShadow, 0), c.stored) << c.freeRatio;
    // An assertion, not an expectation, because the first entry is read next.
    ASSERT_EQ(scripted->copies.size(), c.copies) << c.freeRatio;
    if (c.copies) {
      EXPECT_EQ(scripted->copies[0], 0);  // stored scenes to their shadows
    }
    EXPECT_EQ(scripted->frees, 0);
  }
}

// The free share is still 100, so the copy is tried once. When it fails, the shadows are freed and
// the preference stays 0, yet the write returns kMemNoError.
TEST_F(SceneShadow, FailedCopyLeavesThePreferenceOffAndFreesTheShadows)
{
  scripted->copyResult = CSceneMemory::kMemNoRoomForScene;
  EXPECT_EQ(write(Elem::kSetupPreference, kShadow, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupPreference, kShadow, 0), 0);
  EXPECT_EQ(scripted->copies.size(), 1u);
  EXPECT_EQ(scripted->frees, 1);
}

TEST_F(SceneShadow, OffEmptiesTheShadows)
{
  // Stored without the handler, so no copy is made here and the list must still be empty at the
  // end.
  put(Elem::kSetupPreference, kShadow, 0, 1);
  EXPECT_EQ(write(Elem::kSetupPreference, kShadow, 0, 0), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupPreference, kShadow, 0), 0);
  EXPECT_EQ(scripted->frees, 1);
  EXPECT_TRUE(scripted->copies.empty());
  EXPECT_EQ(write(Elem::kSetupPreference, 16, 0, 0), kMemNoError);  // another preference touches no shadow
  EXPECT_EQ(scripted->frees, 1);
}

TEST_F(OwnSceneMemory, ShadowOnAndOffWithTheModelsScenes)
{
  auto* scenes = dynamic_cast<CSceneMemory*>(root->GetLibrary()[kLibScene]);
  ASSERT_NE(scenes, nullptr);
  // With less than half free the write below would succeed but leave the preference off, so this
  // condition is checked first.
  ASSERT_GE(scenes->FreeMemRatio(), 50);
  EXPECT_EQ(write(Elem::kSetupPreference, kShadow, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupPreference, kShadow, 0), 1);
  EXPECT_EQ(write(Elem::kSetupPreference, kShadow, 0, 0), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupPreference, kShadow, 0), 0);
}
