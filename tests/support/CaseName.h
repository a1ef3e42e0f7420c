#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace plenora::testing {

// The text of a case's `name` member as UTF-8, whichever string type the
// table holds it in (const char *, std::string, QString).
inline std::string caseText(std::string_view name) { return std::string(name); }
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
