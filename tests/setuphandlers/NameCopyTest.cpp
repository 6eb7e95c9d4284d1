// Short and long names copied into each other while the automatic copy is on.
#include "SetupFixture.h"
#include "SetupModel.h"

#include <string>

namespace {

// Checks when a write to one character of a name rewrites the other name of the same channel.
// Parameters 0 to 3 hold the short name and 4 to 19 the long one. put stores characters without
// copying, and the write that follows triggers the copy if the element's switch in kAutoCopy is
// on. The first tests rely on switch 2 being on from the start.
constexpr quint32 kAutoCopy = 203;

class NameCopy : public SetupModel {
protected:
  // Neither pads nor ends the text: characters past its length keep their old values, so a long
  // name must be given with all its 16 characters.
  static void putText(quint32 e, quint32 c, quint32 first, const std::string& s)
  {
    for (size_t i = 0; i < s.size(); ++i)
      put(e, c, first + quint32(i), s[i]);
  }
};

const std::string kTwelveBlanks(12, ' ');

}  // namespace

TEST_F(NameCopy, ShortNameBecomesTheLongName)
{
  putText(108, 3, 0, "ABCD");
  putText(108, 3, 4, "Something Longer");
  // The whole short name is copied, not just the changed character, and the other 12 places of the
  // long name are blanked.
  EXPECT_EQ(write(108, 3, 1, 'X'), kMemNoError);
  EXPECT_EQ(text(108, 3, 0, 4), "AXCD");
  EXPECT_EQ(text(108, 3, 4, 16), "AXCD" + kTwelveBlanks);
}

TEST_F(NameCopy, StartOfTheLongNameBecomesTheShortName)
{
  putText(108, 3, 0, "ABCD");
  putText(108, 3, 4, "Long name here  ");
  // Parameter 4 is the first character of the long name. The copy into the short name does not
  // start a copy back, or the rest of the long name would be blanked.
  EXPECT_EQ(write(108, 3, 4, 'X'), kMemNoError);
  EXPECT_EQ(text(108, 3, 0, 4), "Xong");
  EXPECT_EQ(text(108, 3, 4, 16), "Xong name here  ");

  // The fifth character and later copy nothing.
  EXPECT_EQ(write(108, 3, 8, 'Q'), kMemNoError);
  EXPECT_EQ(text(108, 3, 0, 4), "Xong");
  EXPECT_EQ(text(108, 3, 4, 16), "XongQname here  ");
}

TEST_F(NameCopy, RetypingTheSameCharacterStillCopies)
{
  putText(108, 3, 0, "ABCD");
  putText(108, 3, 4, "Other           ");
  // Writing the stored character would otherwise return kMemSameParam; here it must succeed and
  // copy.
  EXPECT_EQ(write(108, 3, 1, 'B'), kMemNoError);
  EXPECT_EQ(text(108, 3, 4, 16), "ABCD" + kTwelveBlanks);
}

TEST_F(NameCopy, NothingCopiedWithTheSwitchOffOrWhileRecalling)
{
  putText(108, 3, 0, "ABCD");
  putText(108, 3, 4, "Other           ");
  put(kAutoCopy, 0, 2, 0);
  EXPECT_EQ(write(108, 3, 1, 'X'), kMemNoError);
  EXPECT_EQ(text(108, 3, 4, 16), "Other           ");
  EXPECT_EQ(write(108, 3, 1, 'X'), kMemSameParam);  // no exception either with the switch off

  // The switch is on again, so only the recall can be what stops the copy.
  put(kAutoCopy, 0, 2, 1);
  root->SetRecalling(1);
  EXPECT_EQ(write(108, 3, 2, 'Y'), kMemNoError);
  EXPECT_EQ(text(108, 3, 4, 16), "Other           ");
}

// Every name element follows its own switch of the automatic copy.
TEST_F(NameCopy, EachElementWithItsSwitch)
{
  struct Case {
    quint32 element, sw;
    // clang-format off
    } cases[] = {
        {108, 2}, {127, 2}, {119, 3}, {120, 3}, {121, 3}, {122, 3}, {155, 0},
        {156, 0}, {157, 0}, {159, 1}, {160, 1}, {161, 1},
    };
  // clang-format on
  for (const Case& c : cases) {
    if (el(c.element)->GetNumChannels() == 0) {
      EXPECT_EQ(write(c.element, 0, 0, 'Z'), kMemOutOfRange) << c.element;  // the matrix has no channels here
      continue;
    }
    root->PowerOnReset();
    // With only its own switch on the element must copy; further down only the others are on and
    // it must not.
    for (quint32 sw = 0; sw < 4; ++sw)
      put(kAutoCopy, 0, sw, sw == c.sw ? 1 : 0);
    putText(c.element, 0, 0, "abcd");
    putText(c.element, 0, 4, "long long long l");
    EXPECT_EQ(write(c.element, 0, 0, 'Z'), kMemNoError) << c.element;
    EXPECT_EQ(text(c.element, 0, 4, 16), "Zbcd" + kTwelveBlanks) << c.element;

    put(kAutoCopy, 0, c.sw, 0);
    for (quint32 sw = 0; sw < 4; ++sw)
      put(kAutoCopy, 0, sw, sw == c.sw ? 0 : 1);
    // Parameter 5 is the second character of the long name, within the part that is copied, so an
    // element following a wrong switch would turn the short name into "Zqcd".
    EXPECT_EQ(write(c.element, 0, 5, 'q'), kMemNoError) << c.element;
    EXPECT_EQ(text(c.element, 0, 0, 4), "Zbcd") << c.element;
  }
}

// The analogue 2-track ports have no channels here; with channels they follow the input switch.
class AnalogueTwoTrackNames : public SetupFixture {};

TEST_F(AnalogueTwoTrackNames, FollowTheInputPortSwitch)
{
  const std::string name = "A2TL";
  for (size_t i = 0; i < name.size(); ++i)
    put(158, 1, quint32(i), name[i]);
  EXPECT_EQ(set(158, 1, 3, 'R'), kMemNoError);
  std::string longName;
  for (quint32 p = 4; p < 20; ++p)
    longName += char(get(158, 1, p));
  EXPECT_EQ(longName, "A2TR" + kTwelveBlanks);

  put(kAutoCopy, 0, 0, 0);
  EXPECT_EQ(set(158, 1, 2, 'X'), kMemNoError);
  // Parameter 6 is the third character of the long name. It keeps the T of "A2TR" although the
  // short name now has an X there.
  EXPECT_EQ(char(get(158, 1, 6)), 'T');
}
