#include "platform/text/CodePage.h"
#include "platform/text/TextError.h"

#include <gtest/gtest.h>

using platform::text::notInCp932;
using platform::text::TextError;
using platform::text::toCp932;

namespace {

// Texts the workbooks' files carry: ASCII, kana, kanji and the vendor
// characters of the code page (circled digits, the IBM kanji) in one or two
// bytes each; characters outside it are named, each once.
TEST(CodePage, writesTheLegacyBytesAndNamesWhatItCannotCarry)
{
    struct Case
    {
        const char16_t *text;
        const char *bytes; // nullptr: refused
        const char16_t *refused;
    };
    const Case cases[] = {
        {u"TOOLID   :MKT1101\r\n", "TOOLID   :MKT1101\r\n", u""},
        {u"山田ﾀﾛｳ", "\x8e\x52\x93\x63\xc0\xdb\xb3", u""},
        {u"①髙～", "\x87\x40\xfb\xfc\x81\x60", u""},
        {u"", "", u""},
        {u"𠮷野家と🍣と𠮷", nullptr, u"𠮷🍣"},
        {u"é", nullptr, u"é"},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(notInCp932(text), QString::fromUtf16(c.refused)) << text.toStdString();
        if (c.bytes) {
            EXPECT_EQ(toCp932(text), QByteArray(c.bytes)) << text.toStdString();
            continue;
        }
        try {
            toCp932(text);
            ADD_FAILURE() << text.toStdString() << " was written";
        } catch (const TextError &e) {
            EXPECT_EQ(e.code(), TextError::Code::NotInCodePage);
            EXPECT_EQ(e.context(), QString::fromUtf16(c.refused));
        }
    }
}

} // namespace
