// Decisions of the channel-copy filter for each copy preference.
#include "support/HandlerModel.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/mem_CopyFilter.h"
#include "memAPI2/library/mem_ChLibFilter.h"

#include <initializer_list>

namespace {

class CopyFilter : public HandlerModel {
protected:
  // Only the listed copy options (channels 23-30 of kSetupPreference) on.
  void options(std::initializer_list<quint32> on)
  {
    // Stored as they stand: the preference rule would keep 23 from going off directly.
    for (quint32 c = 23; c <= 30; ++c)
      el(MemElem::kSetupPreference)->SetIndParamCore(c, 0, 0);
    for (quint32 c : on)
      el(MemElem::kSetupPreference)->SetIndParamCore(c, 0, 1);
  }
  quint8 filter(quint32 element, quint32 param) { return mem_CopyFilter(elements(), element, param, 3, 0, 4095); }
};

struct Decision {
  std::initializer_list<quint32> options;
  quint32 element, param;
  quint8 paste;
};

}  // namespace

TEST_F(CopyFilter, DecisionsPerPreference)
{
  // clang-format off
    const Decision cases[] = {
        // Nothing chosen: nothing pasted.
        {{}, 27, 0, 0}, {{}, 25, 0, 0}, {{}, 31, 5, 0}, {{}, 34, 1, 0},
        // Faders: the position, not the fade time.
        {{24}, 27, 0, 1}, {{24}, 27, 1, 0}, {{24}, 42, 0, 1}, {{24}, 56, 0, 1}, {{24}, 68, 0, 1},
        {{24}, 78, 0, 1}, {{24}, 26, 0, 0},
        // Channel on.
        {{25}, 25, 0, 1}, {{25}, 40, 0, 1}, {{25}, 53, 0, 1}, {{25}, 66, 0, 1}, {{25}, 76, 0, 1},
        {{25}, 27, 0, 0},
        // Pan and balance.
        {{26}, 26, 0, 1}, {{26}, 41, 0, 1}, {{26}, 55, 0, 1}, {{26}, 67, 0, 1}, {{26}, 77, 0, 1},
        {{26}, 26, 1, 0}, {{26}, 35, 0, 0},
        // Surround: every parameter.
        {{27}, 36, 0, 1}, {{27}, 36, 12, 1}, {{27}, 26, 0, 0},
        // Send levels and pre switches, matrix send levels and pans.
        {{28}, 34, 0, 0}, {{28}, 34, 1, 1}, {{28}, 34, 2, 1}, {{28}, 34, 33, 0}, {{28}, 34, 35, 1},
        {{28}, 47, 0, 0}, {{28}, 47, 1, 1}, {{28}, 61, 15, 1}, {{28}, 83, 2, 0}, {{28}, 83, 3, 1},
        {{28}, 48, 0, 1}, {{28}, 62, 3, 1}, {{28}, 84, 2, 1}, {{28}, 35, 2, 1},
        // Send on switches.
        {{29}, 34, 0, 1}, {{29}, 34, 3, 1}, {{29}, 34, 1, 0}, {{29}, 34, 2, 0}, {{29}, 47, 0, 1},
        {{29}, 47, 1, 0}, {{29}, 61, 14, 1}, {{29}, 83, 2, 1}, {{29}, 48, 0, 0}, {{29}, 35, 0, 0},
        // Equaliser: every parameter.
        {{30}, 31, 0, 1}, {{30}, 45, 7, 1}, {{30}, 59, 3, 1}, {{30}, 71, 0, 1}, {{30}, 81, 2, 1},
        {{30}, 30, 0, 0},
        // Several at once.
        {{24, 25, 26, 27, 28, 29, 30}, 29, 0, 0}, {{24, 25, 26, 27, 28, 29, 30}, 34, 0, 1},
    };
  // clang-format on
  for (const Decision& d : cases) {
    options(d.options);
    EXPECT_EQ(filter(d.element, d.param), d.paste) << "element " << d.element << " param " << d.param;
  }
}

TEST_F(CopyFilter, AUXPanOfALinkedPairFollowsThePan)
{
  el(MemElem::kScenePanLink)->SetIndParam(0, 2, 1, 4095);
  options({26, 28});
  EXPECT_EQ(filter(35, 2), 0) << "linked pair, pans pasted as well";
  EXPECT_EQ(filter(35, 1), 1) << "unlinked pair";
  EXPECT_EQ(filter(35, 40), 1) << "an index past the pairs counts as pair 0";
  options({28});
  EXPECT_EQ(filter(35, 2), 1);
  options({26, 28, 30});
  EXPECT_EQ(filter(35, 2), 0) << "the AUX pan rule answers for itself";
}

TEST_F(CopyFilter, PowerOnPreferencesPasteAsTheChannelLibrary)
{
  el(MemElem::kScenePanLink)->SetIndParam(0, 4, 1, 4095);
  ASSERT_EQ(get(MemElem::kSetupPreference, 23, 0), 1);
  quint32 refused = 0;
  for (quint32 e = 0; e < 128; ++e) {
    for (quint32 p = 0; p < el(e)->GetNumParams(); ++p) {
      const quint8 expected = mem_ChLibFilter(elements(), e, p, 3, 0, 4095);
      EXPECT_EQ(filter(e, p), expected) << e << "/" << p;
      refused += expected ? 0 : 1;
    }
  }
  // Gate link and keys, five compressor links, one linked AUX pan.
  EXPECT_EQ(refused, 4u + 5u + 1u);
}
