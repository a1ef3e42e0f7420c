/*
 * Checks how LASTAGBR.ini is read, written and found, and how agency entries and telephone texts
 * are handled. File cases put raw bytes into a fresh temporary folder, call a reader or the
 * writer, and compare values or the bytes left behind. One format ties them together: a key padded
 * to nine characters, a tenth character, usually a colon, and the value from the eleventh on.
 * sampleInput feeds the writer tests, some of which read the result back. The installed variants
 * take no path, so a session has to be set before they are called.
 */
#include "shell/A_CommonFunction.h"
#include "shell/LastAgBr.h"
#include "tests/support/LoggedWarnings.h"
#include "shell/LegacyCodePage.h"

#include "TestInstallation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

using plenora::LastAgBrInput;
using plenora::LastAgBrValues;
using plenora::LastAgBr::agencyEntry;
using plenora::LastAgBr::agencyIdOfEntry;
using namespace Qt::StringLiterals;

namespace {

// Writes the bytes without text mode, so each case controls its own line ends and encoding. A
// failed ASSERT_TRUE leaves only this helper; the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --- reading -----------------------------------------------------------------

struct ReadCase
{
    const char *name;
    // UTF-16 in the source; the test turns it into UTF-8 bytes before writing.
    const char16_t *content;
    LastAgBrValues expected;
};

// gtest finds PrintTo by the type of its argument; without it a failure would show the raw bytes
// of the struct.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class LastAgBrRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(LastAgBrRead, FindsTheSixKeysByTheirExactNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    writeBytes(path, QString::fromUtf16(GetParam().content).toUtf8());
    const LastAgBrValues v = plenora::LastAgBr::read(path);
    const LastAgBrValues &e = GetParam().expected;
    EXPECT_EQ(v.BRNAME, e.BRNAME);
    EXPECT_EQ(v.BRADDRESS, e.BRADDRESS);
    EXPECT_EQ(v.BRTEL, e.BRTEL);
    EXPECT_EQ(v.AGENTNO, e.AGENTNO);
    EXPECT_EQ(v.SOSASHA, e.SOSASHA);
    EXPECT_EQ(v.CHANEL, e.CHANEL);
}

// The first nine characters must equal the padded key, case included; the value starts at the
// eleventh and loses its outer half-width blanks. In "AGENTNO  x 7" the tenth character x is
// passed over and 7 is left, while "SOSASHA:x 7" begins with "SOSASHA:x", which is no key. A
// repeated key keeps its last value, so BRNAME ends as second. A bare BRNAME stops the reading and
// the CHANEL after it stays empty, but a bare FOO is skipped. A full-width blank survives, which
// QString::trimmed would not allow.
INSTANTIATE_TEST_SUITE_P(
    Lines, LastAgBrRead,
    testing::Values(
        ReadCase{"written_order",
                 u"BRNAME   :東京支社\r\nBRADDRESS:東京都\r\nBRTEL    :03-1234-5678\r\n"
                 u"AGENTNO  :12\r\nSOSASHA  :demo\r\nTREATMENT:　\r\nCOMMODE  :FALSE\r\n"
                 u"CHANEL   :AG\r\n",
                 {u"東京支社"_qs, u"東京都"_qs, u"03-1234-5678"_qs, u"12"_qs, u"demo"_qs, u"AG"_qs}},
        ReadCase{"other_order_lower_case_duplicate_and_extra_lines",
                 u"CHANEL   :CS\r\nbrname   :lower\r\nJUNK\r\nBRNAME   :first\r\n"
                 u"SOSASHA  :  op1  \r\nBRNAME   :second\r\n",
                 {u"second"_qs, {}, {}, {}, u"op1"_qs, u"CS"_qs}},
        ReadCase{"value_from_the_eleventh_character_whatever_the_tenth",
                 u"BRTEL    =0120\r\nAGENTNO  x 7\r\nSOSASHA:x 7\r\n",
                 {{}, {}, u"0120"_qs, u"7"_qs, {}, {}}},
        ReadCase{"key_with_colon_only_is_empty", u"BRNAME   :\r\nSOSASHA  :a\r\n", {{}, {}, {}, {}, u"a"_qs, {}}},
        ReadCase{"short_line_of_a_known_key_ends_the_reading",
                 u"SOSASHA  :a\r\nBRNAME\r\nCHANEL   :LA\r\n",
                 {{}, {}, {}, {}, u"a"_qs, {}}},
        ReadCase{"short_line_of_another_key_is_skipped", u"FOO\r\nCHANEL   :LA\r\n", {{}, {}, {}, {}, {}, u"LA"_qs}},
        ReadCase{"full_width_blank_is_kept_and_lf_lines_read",
                 u"BRNAME   :　支社\nCHANEL   : CCI \n",
                 {u"　支社"_qs, {}, {}, {}, {}, u"CCI"_qs}},
        ReadCase{"empty_file", u"", {}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(LastAgBrReadFile, MissingFileGivesEmptyValues)
{
    QTemporaryDir dir;
    const LastAgBrValues v = plenora::LastAgBr::read(dir.filePath(QStringLiteral("none.ini")));
    EXPECT_TRUE(v.BRNAME.isEmpty());
    EXPECT_TRUE(v.CHANEL.isEmpty());
}

TEST(LastAgBrReadFile, ReadsAFileInTheLegacyCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    // Encoded in the legacy code page and not in UTF-8 as in the cases above: read has to
    // recognise both.
    writeBytes(path, plenora::legacy::encode(QStringLiteral("BRNAME   :大阪支社\r\n")).value());
    EXPECT_EQ(plenora::LastAgBr::read(path).BRNAME, QStringLiteral("大阪支社"));
}

// The two lines the menu writes for the other readers.
struct OtherReaderCase
{
    const char *name;
    const char16_t *content;
    const char16_t *treatment;
    bool comMode;
};

void PrintTo(const OtherReaderCase &c, std::ostream *os) { *os << c.name; }

class LastAgBrOtherReaders : public testing::TestWithParam<OtherReaderCase>
{
};

TEST_P(LastAgBrOtherReaders, ReadTreatmentAndComModeByTheSameRules)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    writeBytes(path, QString::fromUtf16(GetParam().content).toUtf8());
    EXPECT_EQ(plenora::LastAgBr::readTreatment(path), QString::fromUtf16(GetParam().treatment));
    EXPECT_EQ(plenora::LastAgBr::readComMode(path), GetParam().comMode);
}

// Only the exact text TRUE switches the mode on. COMMODE:TRUE fails because its first nine
// characters are COMMODE:T. In the case with bare keys the readers keep what they had, a and true,
// and do not reach the later b and FALSE. A bare BRNAME belongs to neither reader and is skipped,
// although read would stop there.
INSTANTIATE_TEST_SUITE_P(
    Lines, LastAgBrOtherReaders,
    testing::Values(
        OtherReaderCase{"as_the_menu_writes_them",
                        u"BRNAME   :東京支社\r\nAGENTNO  :12\r\nTREATMENT: 山田 \r\nCOMMODE  :TRUE\r\nCHANEL   :AG\r\n",
                        u"山田", true},
        OtherReaderCase{"empty_agent_is_the_full_width_space", u"TREATMENT:　\r\nCOMMODE  :FALSE\r\n", u"　", false},
        OtherReaderCase{"lines_missing", u"BRNAME   :東京支社\r\n", u"", false},
        OtherReaderCase{"later_line_wins", u"COMMODE  :TRUE\r\nTREATMENT:a\r\nCOMMODE  :FALSE\r\nTREATMENT:b\r\n", u"b",
                        false},
        OtherReaderCase{"value_spelled_otherwise_is_off", u"COMMODE  :True\r\n", u"", false},
        OtherReaderCase{"lower_case_or_unpadded_key_is_another_key",
                        u"commode  :TRUE\r\nCOMMODE:TRUE\r\ntreatment:x\r\n", u"", false},
        OtherReaderCase{"short_line_of_the_key_ends_the_reading",
                        u"TREATMENT:a\r\nCOMMODE  :TRUE\r\nTREATMENT\r\nCOMMODE\r\nTREATMENT:b\r\nCOMMODE  :FALSE\r\n",
                        u"a", true},
        OtherReaderCase{"short_line_of_another_key_is_skipped", u"BRNAME\r\nTREATMENT:a\r\nCOMMODE  :TRUE\r\n", u"a",
                        true}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(LastAgBrReadFile, OtherReadersOfAMissingFileGetNothing)
{
    QTemporaryDir dir;
    EXPECT_EQ(plenora::LastAgBr::readTreatment(dir.filePath(QStringLiteral("none.ini"))), QString());
    EXPECT_FALSE(plenora::LastAgBr::readComMode(dir.filePath(QStringLiteral("none.ini"))));
}

// --- writing -----------------------------------------------------------------

LastAgBrInput sampleInput()
{
    LastAgBrInput in;
    // The trailing blank is written as it stands and disappears only when the file is read.
    in.brName = QStringLiteral("東京支社 ");
    in.brAddress = QStringLiteral("東京都千代田区");
    in.brTel = QStringLiteral("03-1234-5678");
    // Agency entry: a blank, the three-digit number, then two texts behind underscores. The writer
    // takes only the number, 012 becoming 12.
    in.agNameEntry = QStringLiteral(" 012_山田_山田保険");
    in.sosashaId = QStringLiteral("op1");
    in.agToriatsukaisha = QStringLiteral(" 山田");
    in.comMode = true;
    in.chanel = QStringLiteral("AG");
    return in;
}

// Compared byte for byte, so order, padding, CR LF and encoding all count.
TEST(LastAgBrWrite, RewritesTheEightLinesInOrderWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    writeBytes(path, "OLD CONTENT THAT IS LONGER THAN THE NEW ONE WILL EVER BE ................"
                     "..................................................................\r\n");
    ASSERT_TRUE(plenora::LastAgBr::write(path, sampleInput()));
    // In the system code page, which the workbooks read it in.
    EXPECT_EQ(readBytes(path),
              plenora::legacy::encode(
                  QStringLiteral("BRNAME   :東京支社 \r\nBRADDRESS:東京都千代田区\r\nBRTEL    :03-1234-5678\r\n"
                                 "AGENTNO  :12\r\nSOSASHA  :op1\r\nTREATMENT: 山田\r\nCOMMODE  :TRUE\r\n"
                                 "CHANEL   :AG\r\n"))
                  .value());
}

// The write is refused as a whole: text that cannot be encoded makes it return false with the old
// bytes still in place, so encoding has to succeed before the file is emptied.
TEST(LastAgBrWrite, KeepsTheFileWhenATextHasNoFormInTheCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    writeBytes(path, "BRNAME   :OLD\r\n");
    LastAgBrInput in = sampleInput();
    in.brName = QStringLiteral("𠮷岡支社");
    // The handling agent is a person: the log says how many characters the
    // code page could not carry (two: 𠮷 twice and 𩸽), never which, nor the
    // name around them.
    in.agToriatsukaisha = QStringLiteral("𠮷田 𩸽子");
    plenora::testing::LoggedWarnings log;
    EXPECT_FALSE(plenora::LastAgBr::write(path, in));
    EXPECT_EQ(readBytes(path), QByteArray("BRNAME   :OLD\r\n"));
    ASSERT_EQ(log.lines().size(), 1);
    // The blank before the 2 keeps a count such as 12 from matching.
    EXPECT_TRUE(log.lines()[0].contains(QStringLiteral(" 2 characters"))) << log.lines()[0].toStdString();
    // 田 and 岡 are not among the characters that failed; they stand for the rest of the names.
    for (const QString &piece :
         {QStringLiteral("𠮷"), QStringLiteral("𩸽"), QStringLiteral("田"), QStringLiteral("岡")})
        EXPECT_FALSE(log.lines()[0].contains(piece)) << log.lines()[0].toStdString();
}

struct DerivedCase
{
    const char *name;
    const char16_t *agNameEntry;
    const char16_t *agToriatsukaisha;
    bool comMode;
    const char16_t *agentLine;
    const char16_t *treatmentLine;
    const char16_t *comLine;
};

void PrintTo(const DerivedCase &c, std::ostream *os) { *os << c.name; }

class LastAgBrDerived : public testing::TestWithParam<DerivedCase>
{
};

// lines builds the eight texts without a file and without line ends, so the derivations are
// checked apart from encoding and writing. Positions follow the written order from 0: 3 is
// AGENTNO, 5 TREATMENT, 6 COMMODE.
TEST_P(LastAgBrDerived, DerivesAgencyNumberHandlingAgentAndComFlag)
{
    LastAgBrInput in;
    in.agNameEntry = QString::fromUtf16(GetParam().agNameEntry);
    in.agToriatsukaisha = QString::fromUtf16(GetParam().agToriatsukaisha);
    in.comMode = GetParam().comMode;
    const QStringList l = plenora::LastAgBr::lines(in);
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[3], QString::fromUtf16(GetParam().agentLine));
    EXPECT_EQ(l[5], QString::fromUtf16(GetParam().treatmentLine));
    EXPECT_EQ(l[6], QString::fromUtf16(GetParam().comLine));
}

// The number loses its leading zeros, 007 giving 7, and an empty entry counts as 0. An empty agent
// and a single blank both become the full-width blank, while the two blanks before 二人 are kept as
// typed.
INSTANTIATE_TEST_SUITE_P(Values, LastAgBrDerived,
                         testing::Values(DerivedCase{"no_agency_and_empty_agent", u"", u"", false, u"AGENTNO  :0",
                                                     u"TREATMENT:　", u"COMMODE  :FALSE"},
                                         DerivedCase{"one_blank_agent_becomes_full_width", u" 000_a_b", u" ", false,
                                                     u"AGENTNO  :0", u"TREATMENT:　", u"COMMODE  :FALSE"},
                                         DerivedCase{"leading_zeros_dropped", u" 007_x_y", u"鈴木", true,
                                                     u"AGENTNO  :7", u"TREATMENT:鈴木", u"COMMODE  :TRUE"},
                                         DerivedCase{"three_digit_agency", u" 999__", u"  二人", false,
                                                     u"AGENTNO  :999", u"TREATMENT:  二人", u"COMMODE  :FALSE"}),
                         [](const auto &row) { return std::string(row.param.name); });

// write needs an existing file: in the empty folder it returns false and leaves nothing behind.
TEST(LastAgBrWrite, NeverCreatesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    EXPECT_FALSE(plenora::LastAgBr::write(path, sampleInput()));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(LastAgBrWrite, WrittenFileReadsBackWhatTheMenuShows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LASTAGBR.ini"));
    // An empty file is enough for write, which would otherwise return false.
    writeBytes(path, "");
    ASSERT_TRUE(plenora::LastAgBr::write(path, sampleInput()));
    const LastAgBrValues v = plenora::LastAgBr::read(path);
    EXPECT_EQ(v.BRNAME, QStringLiteral("東京支社"));
    EXPECT_EQ(v.AGENTNO, QStringLiteral("12"));
    EXPECT_EQ(v.CHANEL, QStringLiteral("AG"));
}

TEST(LastAgBrInstalled, UsesTheIniFileCategoryAndWritesNothingWithoutIt)
{
    QTemporaryDir dir;
    TestInstallation inst(dir.path());
    inst.useAsSession();
    EXPECT_FALSE(plenora::LastAgBr::writeInstalled(sampleInput()));
    const QString path = dir.filePath(QStringLiteral("OTHER/LASTAGBR.ini"));
    QDir().mkpath(dir.filePath(QStringLiteral("OTHER")));
    writeBytes(path, "CHANEL   :CS\r\n");
    // The row is added after the session was set and after a first failed call, so the path has to
    // be looked up again and not remembered from that call.
    inst.addFileRow(QStringLiteral("IniFile"), path);
    EXPECT_EQ(plenora::LastAgBr::readInstalled().CHANEL, QStringLiteral("CS"));
    // The file has no COMMODE line at this point, which reads as off.
    EXPECT_FALSE(plenora::LastAgBr::readInstalledComMode());
    EXPECT_TRUE(plenora::LastAgBr::writeInstalled(sampleInput()));
    EXPECT_EQ(plenora::LastAgBr::read(path).CHANEL, QStringLiteral("AG"));
    // What the menu wrote reaches the other readers.
    EXPECT_TRUE(plenora::LastAgBr::readInstalledComMode());
    EXPECT_EQ(plenora::LastAgBr::readInstalledTreatment(), QStringLiteral("山田"));
}

// --- agency entries ----------------------------------------------------------

TEST(LastAgBrAgency, EntryHasPaddedIdAndTrimmedAgentAndReadsBack)
{
    // The number is padded to three digits behind one blank. The agent loses its outer blanks, the
    // text after it keeps them.
    const QString entry = agencyEntry(12, QStringLiteral(" 山田 "), QStringLiteral(" 山田保険 "));
    EXPECT_EQ(entry, QStringLiteral(" 012_山田_ 山田保険 "));
    EXPECT_EQ(agencyIdOfEntry(entry), 12);
    EXPECT_EQ(agencyIdOfEntry(agencyEntry(0, {}, {})), 0);
    // An empty entry is number 0, as in the AGENTNO line; nullopt is the answer to a text whose
    // number part is not a number.
    EXPECT_EQ(agencyIdOfEntry(QString()), 0);
    EXPECT_EQ(agencyIdOfEntry(QStringLiteral(" ab_")), std::nullopt);
}

// --- telephone check ---------------------------------------------------------

struct TelCase
{
    const char *name;
    const char16_t *text;
    bool accepted;
};

void PrintTo(const TelCase &c, std::ostream *os) { *os << c.name; }

class TelephoneCheck : public testing::TestWithParam<TelCase>
{
};

TEST_P(TelephoneCheck, AcceptsDigitsHyphensEmptyAndPlaceholders)
{
    EXPECT_EQ(plenora::F_ChkTelInput(QString::fromUtf16(GetParam().text)), GetParam().accepted);
}

// Both accepted texts with other characters contain 入力, and "x入力y 1" passes in spite of its
// letters and blank. Without it, half-width digits and hyphens pass: ０３ is refused, so
// QChar::isDigit would not do, as it also accepts full-width digits, and the long mark in 03ー1 is
// no hyphen. Empty passes, blanks alone do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, TelephoneCheck,
    testing::Values(TelCase{"empty", u"", true}, TelCase{"digits_and_hyphens", u"03-1234-5678", true},
                    TelCase{"hyphen_only", u"-", true}, TelCase{"placeholder", u"電話番号を入力", true},
                    TelCase{"placeholder_with_letters", u"x入力y 1", true}, TelCase{"blanks_only", u"   ", false},
                    TelCase{"blank_inside", u"03 1234", false}, TelCase{"full_width_digits", u"０３", false},
                    TelCase{"full_width_hyphen", u"03ー1", false}, TelCase{"letters", u"03-abc", false},
                    TelCase{"parentheses", u"(03)1234", false}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
