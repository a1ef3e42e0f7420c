#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace plenora::testing {

// The text of a case's `name` member as UTF-8, whichever string type the
// table holds it in (const char *, const char16_t *, std::string, QString).
inline std::string caseText(std::string_view name) { return std::string(name); }
inline std::string caseText(const char16_t *name)
{
    std::string text;
    for (const char16_t *p = name; p && *p; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
        if (c < 0x80) {
            text += char(c);
        } else if (c < 0x800) {
            text += char(0xC0 | (c >> 6));
            text += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += char(0xE0 | (c >> 12));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
        } else {
            text += char(0xF0 | (c >> 18));
            text += char(0x80 | ((c >> 12) & 0x3F));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
        }
    }
    return text;
}
template <class Text>
requires requires(const Text &t) { t.toStdString(); }
std::string caseText(const Text &name) { return name.toStdString(); }

// The name generator of the parameterised suites: each case is named by its
// own `name` member, a C++ identifier ("emptyBox", "yearlyPayment"), so that
// CTest lists it under a readable name that stays the same from build to
// build:
//     INSTANTIATE_TEST_SUITE_P(Boxes, BoxCheck, ::testing::ValuesIn(Cases), plenora::testing::CaseName());
struct CaseName
{
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param> &info) const
    {
        return caseText(info.param.name);
    }
};

// How a case with a `name` member prints in gtest's messages ("… where
// GetParam() = emptyBox") in place of a dump of its bytes. gtest looks the
// printer up beside the case's type, so a test file brings it into the
// namespace that declares its case structs:
//     namespace {
//     using plenora::testing::PrintTo;
//     struct BoxCase { const char *name; … };
//     }
// A struct with a printer of its own keeps it (a plain function wins over
// this template).
template <class Case>
requires requires(const Case &c) { caseText(c.name); }
void PrintTo(const Case &c, std::ostream *os) { *os << caseText(c.name); }

} // namespace plenora::testing
