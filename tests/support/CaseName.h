#pragma once

#include <gtest/gtest.h>

#include <string>

namespace plenora::testing {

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
        return std::string(info.param.name);
    }
};

} // namespace plenora::testing
