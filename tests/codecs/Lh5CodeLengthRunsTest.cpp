// The compressed bytes of blocks whose literal code lengths hold runs of unused symbols of every
// length class the code-length table writes (one or two, 3 to 18, 19, 20 and more), pinned whole.
#include "CodecTestData.h"
#include "Lh5ReferenceDecoder.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <string>

using namespace codectest;

namespace {

// Literals spaced by the given gaps of unused values, each used value given its own frequency,
// written in an order that repeats little.
Bytes spacedLiterals(std::initializer_list<int> gaps)
{
  std::vector<uint8_t> used{0};
  for (int gap : gaps)
    used.push_back(uint8_t(used.back() + gap + 1));
  Bytes out;
  for (int round = 0; round < 12; ++round)
    for (size_t i = 0; i < used.size(); ++i)
      if ((round + 1) * (i + 1) % 5 != 0 || round % 4 == 0)
        out.push_back(used[(i * 7 + size_t(round) * 3) % used.size()]);
  return out;
}

std::string digestOf(const Bytes& stream)
{
  const QByteArray bytes(reinterpret_cast<const char*>(stream.data()), qsizetype(stream.size()));
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
}

}  // namespace

TEST(Lh5CodeLengthRuns, StreamsOfEveryRunClassStayAsTheyAre)
{
  const struct {
    const char* name;
    Bytes input;
    const char* digest;  // SHA-1 of the compressed stream
  } cases[] = {
      {"runs of one and two", spacedLiterals({1, 2, 1, 2}), "a85f6139024d4b5282cc15e5190ad3731f64f662"},
      {"runs of 3 and 18", spacedLiterals({3, 18, 3}), "e8fcd640ae85a62eb7f491ca86af2df41d794204"},
      {"a run of 19", spacedLiterals({19, 0, 19}), "4a3dd0a2a4df25f25de50d46d6ea49c3c79569a5"},
      {"runs of 20 and more", spacedLiterals({20, 100, 21}), "0fb93c623064826be29ce7d08aaa387402c1386b"},
      {"every class", spacedLiterals({1, 2, 3, 17, 18, 19, 20, 60}), "c7a16bcf5ae923ecc53ebc56b8817f5ba2cbfa6f"},
      {"text", textLike(3000, 3), "6203b677ce50361014c84520f26d427a74f76a34"},
      {"scene", sceneLike(6000, 5), "3c9e3cf5371c29a12922aff75c33f63560ba7684"},
      {"random", randomBytes(4000, 9), "7867e97807d956c6638dbd9d143da3a0dacffecc"},
  };
  for (const auto& c : cases) {
    const Bytes stream = compress(c.input);
    EXPECT_EQ(digestOf(stream), c.digest) << c.name;
    const auto ref = lh5ref::decodeStream(stream);
    ASSERT_TRUE(ref.ok) << c.name;
    EXPECT_EQ(ref.data, c.input) << c.name;
  }
}
