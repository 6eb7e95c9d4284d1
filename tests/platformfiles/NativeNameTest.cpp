// A file name read from the system keeps its bytes: UTF-8 text reads as that text, each other byte
// as a character of its own, and the name gives back the very bytes; a sentence shows such a byte
// as U+FFFD.
#include "platform/files/NativeName.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(NativeName, EveryNameGivesBackItsOwnBytes)
{
  const struct {
    const char* what;
    QByteArray bytes;
    std::u16string_view read;  // empty: as the toolkit reads it
    QString shown;
  } cases[] = {
      {"plain letters", "Plugins", {}, QStringLiteral("Plugins")},
      {"UTF-8 text", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", {}, QStringLiteral("caf\u00e9 \u20ac \U0001F3B5")},
      {"a Latin-1 letter", "caf\xe9", u"caf\xDCE9", QStringLiteral("caf\uFFFD")},
      {"two stray bytes", "\xff\xfe", u"\xDCFF\xDCFE", QStringLiteral("\uFFFD\uFFFD")},
      {"a sequence cut short", "half \xc3", u"half \xDCC3", QStringLiteral("half \uFFFD")},
      {"a continuation alone", "a\x80z", u"a\xDC80z", QStringLiteral("a\uFFFDz")},
      {"too long a form", "\xc0\xaf", u"\xDCC0\xDCAF", QStringLiteral("\uFFFD\uFFFD")},
      {"a surrogate's bytes", "\xed\xa0\x80", u"\xDCED\xDCA0\xDC80", QStringLiteral("\uFFFD\uFFFD\uFFFD")},
      {"past U+10FFFF", "\xf4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80", QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")},
      {"text and bytes", "Kompressor \xfc/\xc3\xbc", u"Kompressor \xDCFC/\u00fc",
       QStringLiteral("Kompressor \uFFFD/\u00fc")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString read = nameFromNative(c.bytes);
    EXPECT_EQ(read, c.read.empty() ? QString::fromUtf8(c.bytes)
                                   : QString::fromUtf16(c.read.data(), qsizetype(c.read.size())));
    EXPECT_EQ(nativeName(read), c.bytes);
    EXPECT_EQ(nameShown(read), c.shown);
  }
}
