#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/SpreadsheetProgram.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrintSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::excel;
namespace print = platform::print;

namespace {

// Takes the jobs instead of printing and looks at the private folder while the
// job is handed over, when the temporary workbook still exists.
class InspectingSink final : public print::PrintSink
{
public:
    struct Seen
    {
        print::PrintJob job;
        QByteArray pdf;
        QString folder;
        QFileDevice::Permissions folderPermissions;
        QStringList workbooks;
        std::vector<QFileDevice::Permissions> workbookPermissions;
    };

    bool refuse = false;
    std::vector<Seen> seen;

    void print(const print::PrintJob &job) override
    {
        Seen s;
        s.job = job;
        QFile pdf(job.pdfPath);
        if (pdf.open(QIODevice::ReadOnly))
            s.pdf = pdf.readAll();
        s.folder = QFileInfo(job.pdfPath).absolutePath();
        s.folderPermissions = QFileInfo(s.folder).permissions();
        const QDir dir(s.folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.xlsx")}, QDir::Files)) {
            s.workbooks << name;
            s.workbookPermissions.push_back(QFileInfo(dir.filePath(name)).permissions());
        }
        seen.push_back(s);
        if (refuse)
            throw print::PrintError(print::PrintError::Code::JobRejected, job.printer);
    }
};

const QFileDevice::Permissions ownerReadWrite =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
const QFileDevice::Permissions ownerAll = ownerReadWrite | QFileDevice::ExeOwner | QFileDevice::ExeUser;

ExcelErrorCode codeOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ExcelError &e) {
        return e.code();
    }
    ADD_FAILURE() << "no ExcelError";
    return ExcelErrorCode::BadPackage;
}

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Three sheets, each with its own text, sheets 1 and 3 selected.
class PrintOut : public ::testing::Test
{
protected:
    PrintOut()
        : m_guard(m_sink)
    {
        print::PrintSession::instance().reset();
        m_app.setDisplayAlerts(false);
        Workbook &wb = m_app.Workbooks().Add();
        wb.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("FIRST SHEET TEXT"));
        wb.Sheets(2).Range(QStringLiteral("A1")).setValue(QStringLiteral("SECOND SHEET TEXT"));
        wb.Sheets(3).Range(QStringLiteral("A1")).setValue(QStringLiteral("THIRD SHEET TEXT"));
        wb.Sheets(1).Select();
        wb.Sheets(3).Select(false);
    }
    ~PrintOut() override
    {
        SpreadsheetProgram::setExecutable(QString());
        print::PrintSession::instance().reset();
    }

public:
    // A stand-in for the spreadsheet application that writes a small PDF where the
    // real one would, or fails with the exit code.
    void useFakeRenderer(int exitCode = 0)
    {
        const QString script = m_tools.filePath(QStringLiteral("soffice"));
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\n"
                               "out=; for a; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; last=$a; done\n"
                               "name=$(basename \"$last\" .xlsx)\n"
                               "[ %1 -eq 0 ] && printf '%%%%PDF-1.4\\n%%%%%%%%EOF\\n' > \"$out/$name.pdf\"\n"
                               "exit %1\n")
                    .arg(exitCode)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SpreadsheetProgram::setExecutable(script);
    }

protected:
    Workbook &book() { return m_app.ActiveWorkbook(); }

    Application m_app;
    InspectingSink m_sink;
    print::ScopedPrintSink m_guard;
    QTemporaryDir m_tools;
};

} // namespace

TEST_F(PrintOut, selectedSheetsPrintAsOneJobWithTheChosenPrinterCopiesAndCollation)
{
    book().PrintOut(2, QStringLiteral("Branch-Osaka-2F-Colour-Laser-Duplex-A3"), true);

    ASSERT_EQ(m_sink.seen.size(), 1u);
    const InspectingSink::Seen &s = m_sink.seen[0];
    EXPECT_EQ(s.job.printer, QStringLiteral("Branch-Osaka-2F-Colour-Laser-Duplex-A3"));
    EXPECT_EQ(s.job.copies, 2);
    EXPECT_EQ(s.job.collate, true);
    EXPECT_TRUE(s.pdf.startsWith("%PDF"));

    // While the job is handed over, the copy is private to its owner.
    EXPECT_EQ(s.folderPermissions, ownerAll);
    ASSERT_EQ(s.workbooks.size(), 1);
    EXPECT_EQ(s.workbookPermissions[0], ownerReadWrite);
    EXPECT_FALSE(QFileInfo::exists(s.folder)) << "the temporary folder is removed afterwards";

    // Two pages: the two selected sheets and nothing of the third.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s.pdf);
    f.close();
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_EQ(pages.captured(1).toInt(), 2);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("FIRST SHEET TEXT")));
    EXPECT_TRUE(text.contains(QStringLiteral("THIRD SHEET TEXT")));
    EXPECT_FALSE(text.contains(QStringLiteral("SECOND SHEET TEXT")));

    // The workbook itself keeps all its sheets.
    EXPECT_EQ(book().Sheets().Count(), 3);
}

TEST_F(PrintOut, withoutArgumentsTheJobGoesToTheCurrentPrinterWithItsChosenSettings)
{
    useFakeRenderer();
    book().PrintOut();
    ASSERT_EQ(m_sink.seen.size(), 1u);
    EXPECT_EQ(m_sink.seen[0].job.printer, QString()) << "the system's default printer";
    EXPECT_FALSE(m_sink.seen[0].job.copies.has_value());
    EXPECT_FALSE(m_sink.seen[0].job.collate.has_value());

    print::PrinterSettings chosen;
    chosen.deviceName = QStringLiteral("Counter");
    chosen.copies = 3;
    chosen.collate = true;
    print::PrintSession::instance().setCurrentPrinter(QStringLiteral("Counter"));
    print::PrintSession::instance().setJobDefaults(QStringLiteral("Counter"), chosen);
    book().PrintOut();
    ASSERT_EQ(m_sink.seen.size(), 2u);
    EXPECT_EQ(m_sink.seen[1].job.printer, QStringLiteral("Counter"));
    EXPECT_EQ(m_sink.seen[1].job.copies, 3);
    EXPECT_EQ(m_sink.seen[1].job.collate, true);

    // A name handed over in a fixed-width field ends at its padding.
    book().PrintOut(1, QStringLiteral("Counter") + QString(25, QChar(u'\0')), false);
    EXPECT_EQ(m_sink.seen[2].job.printer, QStringLiteral("Counter"));
    EXPECT_EQ(m_sink.seen[2].job.copies, 1);
    EXPECT_EQ(m_sink.seen[2].job.collate, false);
}

struct FailureCase
{
    const char *name;
    std::function<void(PrintOut &, InspectingSink &)> arrange;
    ExcelErrorCode expected;
    bool reachesSink;
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class PrintOutFailure : public PrintOut, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(PrintOutFailure, isAnErrorAndLeavesNoTemporaryFiles)
{
    GetParam().arrange(*this, m_sink);
    EXPECT_EQ(codeOf([&] { book().PrintOut(1, QStringLiteral("Office-A4"), false); }), GetParam().expected);
    EXPECT_EQ(m_sink.seen.size(), GetParam().reachesSink ? 1u : 0u);
    for (const auto &s : m_sink.seen)
        EXPECT_FALSE(QFileInfo::exists(s.folder));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintOutFailure,
    ::testing::Values(FailureCase{"missingSpreadsheetApplication",
                                  [](PrintOut &, InspectingSink &) {
                                      SpreadsheetProgram::setExecutable(QStringLiteral("/nonexistent/program/soffice"));
                                  },
                                  ExcelErrorCode::ApplicationMissing, false},
                      FailureCase{"renderingFails",
                                  [](PrintOut &fixture, InspectingSink &) { fixture.useFakeRenderer(1); },
                                  ExcelErrorCode::PrintFailed, false},
                      FailureCase{"printSystemRefusesTheJob",
                                  [](PrintOut &fixture, InspectingSink &sink) {
                                      fixture.useFakeRenderer();
                                      sink.refuse = true;
                                  },
                                  ExcelErrorCode::PrintFailed, true}),
    [](const auto &c) { return std::string(c.param.name); });
