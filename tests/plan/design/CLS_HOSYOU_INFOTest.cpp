/*
 * Checks the design record through its public accessors: the defaults of a new record, the credit
 * flag's conversion between text and number, copying, and the six row arrays. The arrays share one
 * parameterised test, run once for each entry of a table that pairs a setter with its getter.
 * Refused input is expected as a DesignError carrying a code, and the tests then read the record
 * again to show that the refusal changed nothing.
 */
#include "plan/design/CLS_HOSYOU_INFO.h"

#include "plan/design/DesignError.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>

using plenora::CLS_HOSYOU_INFO;
using plenora::DesignError;

namespace {

using plenora::testing::PrintTo;

// The six row arrays by name, each as its write and read operation.
struct RowArray
{
    // Serves as the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores; the test also uses it to recognise its own array.
    const char *name;
    std::function<void(CLS_HOSYOU_INFO &, int, const QString &)> write;
    std::function<QString(const CLS_HOSYOU_INFO &, int)> read;
};

// clang-format off
const RowArray RowArrays[] = {
    {"hokenKind", &CLS_HOSYOU_INFO::setHokenKind, &CLS_HOSYOU_INFO::hokenKind},
    {"hokenType", &CLS_HOSYOU_INFO::setHokenType, &CLS_HOSYOU_INFO::hokenType},
    {"hokenTerm", &CLS_HOSYOU_INFO::setHokenTerm, &CLS_HOSYOU_INFO::hokenTerm},
    {"haraiTerm", &CLS_HOSYOU_INFO::setHaraiTerm, &CLS_HOSYOU_INFO::haraiTerm},
    {"HokenSum", &CLS_HOSYOU_INFO::setHokenSum, &CLS_HOSYOU_INFO::HokenSum},
    {"kingaku", &CLS_HOSYOU_INFO::setKingaku, &CLS_HOSYOU_INFO::kingaku},
};
// clang-format on

class RowArrayTest : public ::testing::TestWithParam<RowArray>
{
};

} // namespace

TEST(CLS_HOSYOU_INFO, newRecordReadsEmptyTextsZeroNumbersAndCreditZero)
{
    const CLS_HOSYOU_INFO info;
    // isEmpty() is true for a null and for an empty QString, so either default passes.
    for (const QString &text :
         {info.zokugara(), info.keiyakushaName(), info.keiyakushaNameKana(), info.hihokenshaName(),
          info.hihokenshaNameKana(), info.birthday(), info.calDate(), info.zeiRitu(), info.yuryou(),
          info.yearkinBarai(), info.haraikomihouhou(), info.beforeCnt(), info.syokaiSum(), info.maeSum(),
          info.hokenTot(), info.bunya(), info.toolID()})
        EXPECT_TRUE(text.isEmpty());
    for (const RowArray &array : RowArrays)
        for (int row = 0; row < CLS_HOSYOU_INFO::RowCount; ++row)
            EXPECT_TRUE(array.read(info, row).isEmpty()) << array.name << " row " << row;
    EXPECT_EQ(info.sex(), 0);
    EXPECT_EQ(info.yearsOld(), 0);
    // The flag reads back as the text of a number, so its default is "0" and it can't stand in the
    // list of empty texts above.
    EXPECT_EQ(info.creditChk(), "0");
}

TEST(CLS_HOSYOU_INFO, creditFlagIsKeptAsAWholeNumber)
{
    CLS_HOSYOU_INFO info;
    info.setCreditChk(QStringLiteral("1"));
    EXPECT_EQ(info.creditChk(), "1");
    // The text itself isn't kept: "01" is parsed to 1 and read back as "1".
    info.setCreditChk(QStringLiteral("01"));
    EXPECT_EQ(info.creditChk(), "1");

    // A text that is no 16-bit whole number is refused and the flag stays.
    for (const char *bad : {"", "abc", "32768", "-32769"}) {
        // 32768 and -32769 lie one past each end of the 16-bit range. A try block is used because
        // the error's code is checked as well as its type.
        try {
            info.setCreditChk(QString::fromUtf8(bad));
            ADD_FAILURE() << "accepted \"" << bad << '"';
        } catch (const DesignError &error) {
            EXPECT_EQ(error.code(), DesignError::Code::NotAnInteger) << bad;
        }
        EXPECT_EQ(info.creditChk(), "1") << bad;
    }
    info.setCreditChk(QStringLiteral("0"));
    EXPECT_EQ(info.creditChk(), "0");
}

TEST(CLS_HOSYOU_INFO, copyCarriesEveryFieldAndIsIndependent)
{
    CLS_HOSYOU_INFO info;
    info.setZokugara(QStringLiteral("本人"));
    info.setKeiyakushaName(QStringLiteral("山田太郎"));
    info.setSex(2);
    info.setYearsOld(40);
    info.setCreditChk(QStringLiteral("1"));
    info.setToolID(QStringLiteral("MKT1101"));
    info.setHokenKind(10, QStringLiteral("特約"));
    info.setKingaku(0, QStringLiteral("12,345"));

    CLS_HOSYOU_INFO copy(info);
    // Changed after the copy was made: if the two shared their rows, copy.hokenKind(10) would now
    // be empty.
    info.setHokenKind(10, QString());
    EXPECT_EQ(copy.zokugara(), "本人");
    EXPECT_EQ(copy.keiyakushaName(), "山田太郎");
    EXPECT_EQ(copy.sex(), 2);
    EXPECT_EQ(copy.yearsOld(), 40);
    EXPECT_EQ(copy.creditChk(), "1");
    EXPECT_EQ(copy.toolID(), "MKT1101");
    EXPECT_EQ(copy.hokenKind(10), "特約");
    EXPECT_EQ(copy.kingaku(0), "12,345");
}

TEST_P(RowArrayTest, keepsEachRowAndRefusesRowsOutsideTheElevenRows)
{
    const RowArray &array = GetParam();
    CLS_HOSYOU_INFO info;
    // Each row gets a text of its own, 値0 to 値10, so a write that lands in another row shows up
    // below.
    for (int row = 0; row < CLS_HOSYOU_INFO::RowCount; ++row)
        array.write(info, row, QStringLiteral("値%1").arg(row));

    // The rows just outside 0 to 10. The literal 11 also pins the row count: with a twelfth row
    // this write would be accepted and the test would fail.
    for (int row : {-1, 11}) {
        try {
            array.write(info, row, QStringLiteral("x"));
            ADD_FAILURE() << "write of row " << row;
        } catch (const DesignError &error) {
            EXPECT_EQ(error.code(), DesignError::Code::RowOutOfRange);
        }
        EXPECT_THROW(array.read(info, row), DesignError);
    }
    for (int row = 0; row < CLS_HOSYOU_INFO::RowCount; ++row)
        EXPECT_EQ(array.read(info, row), QStringLiteral("値%1").arg(row));
    // The other arrays are untouched.
    for (const RowArray &other : RowArrays) {
        // Compares the characters, not the pointers. The array under test is skipped because its
        // row 0 was filled above.
        if (QLatin1String(other.name) != QLatin1String(array.name)) {
            EXPECT_TRUE(other.read(info, 0).isEmpty()) << other.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CLS_HOSYOU_INFO, RowArrayTest, ::testing::ValuesIn(RowArrays),
                         [](const ::testing::TestParamInfo<RowArray> &param) { return std::string(param.param.name); });
