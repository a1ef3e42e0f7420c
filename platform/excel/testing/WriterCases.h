#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <vector>

namespace platform::db {
class Database;
}

// A folder per case for writer tests: tests/<area>/cases/<case>/ holds what the writer
// reads (input.json: its work-table rows and bag values, and any other file the test
// wants) and what it must produce (expected.dump: dumpWorkbook of its result). One
// parameterised test runs every case folder; a new folder is a new test.
//
//   // CMakeLists.txt of the test folder
//   plenora_add_test(NAME tests_reports_portrait_cases PREFIX reports/portrait ...)
//   plenora_add_writer_cases(TARGET tests_reports_portrait_cases CASES ${CMAKE_CURRENT_SOURCE_DIR}/cases)
//
//   // the test
//   using platform::excel::testing::WriterCase;
//   class PortraitCases : public ::testing::TestWithParam<WriterCase> {};
//   TEST_P(PortraitCases, workbookMatchesTheExpectedDump)
//   {
//       const WriterCase &c = GetParam();
//       platform::excel::Application app;
//       insertRows(workDb, QStringLiteral("W_SEKKEI"), c.rows(QStringLiteral("W_SEKKEI")));
//       ASSERT_TRUE(writer.run(c.input().value("bag").toObject(), app));
//       EXPECT_TRUE(matchesExpectedDump(c, dumpWorkbook(app.ActiveWorkbook())));
//   }
//   PLENORA_WRITER_CASES(PortraitCases);
//
// input.json, by convention:
//   {"tables": {"W_SEKKEI": [{"Seq": 1, "Name": "山田"}, …]}, "bag": {…}, …}
//
// Run with PLENORA_UPDATE_EXPECTED=1 (for example
// `PLENORA_UPDATE_EXPECTED=1 ctest -R PortraitCases`) to write each case's expected.dump
// from what the writer now produces; review the change with git diff before committing.
namespace platform::excel::testing {

struct WriterCase
{
    QString name;   // the folder's name
    QString folder; // its absolute path

    QString path(const QString &fileName) const;
    // The file's bytes; a missing file fails the test (ADD_FAILURE) and gives empty bytes.
    QByteArray file(const QString &fileName) const;
    // input.json (or another JSON file of the case) as an object; a missing or broken
    // file fails the test and gives an empty object.
    QJsonObject input(const QString &fileName = QStringLiteral("input.json")) const;
    // The rows of one work table from input.json's "tables" object, as column → value
    // (JSON numbers become double or qint64, texts QString, null an invalid QVariant).
    std::vector<QVariantMap> rows(const QString &table) const;
};

// Test output names a case by its folder.
void PrintTo(const WriterCase &c, std::ostream *os);

// Every subfolder of casesFolder in name order (empty when there is none).
std::vector<WriterCase> writerCases(const QString &casesFolder);
// The test name of a case: its folder name with every character other than letters,
// digits and "_" replaced by "_".
std::string writerCaseName(const ::testing::TestParamInfo<WriterCase> &info);
// Compares the dump with the case's expected file; on a difference the message names the
// case, the line and the sheet where the two first part and how many lines differ, and
// shows those lines ("-" expected, "+" written) between a few unchanged ones. With
// PLENORA_UPDATE_EXPECTED=1 it writes the file instead (only when it changed) and succeeds.
::testing::AssertionResult matchesExpectedDump(const WriterCase &c, const QString &dump,
                                               const QString &expectedFile = QStringLiteral("expected.dump"));
// True when PLENORA_UPDATE_EXPECTED is set to 1.
bool updatingExpectations();

// Inserts rows into a table, every value bound; the column names come from the rows
// (test data only) and are quoted as identifiers.
void insertRows(platform::db::Database &db, const QString &table, const std::vector<QVariantMap> &rows);

} // namespace platform::excel::testing

// Instantiates a TEST_P suite over the case folders that plenora_add_writer_cases names.
#define PLENORA_WRITER_CASES(Suite)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Cases, Suite,                                                                                                  \
        ::testing::ValuesIn(::platform::excel::testing::writerCases(QStringLiteral(PLENORA_WRITER_CASES_DIR))),        \
        ::platform::excel::testing::writerCaseName)
