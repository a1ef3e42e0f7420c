/*
 * Checks how output failures are worded for the user and how they are chosen. One test runs
 * describe() over the listed failures, one turns PrintError codes into failures through failure(),
 * and one asks fileWriteFailure() about real paths in a temporary folder. The tests share no
 * changing state, but the last depends on its order: it sets up the file modes first, asks next
 * and gives the folder its write permission back at the end.
 */
#include "platform/print/OutputFailure.h"
#include "platform/print/PrintError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::print;

namespace {

// Kept by hand: a new OutputFailure value has to be added here as well, or the wording test never
// looks at its description.
const OutputFailure kAll[] = {
    OutputFailure::NoPrinter,         OutputFailure::PrinterUnavailable, OutputFailure::PrintServiceDown,
    OutputFailure::JobRejected,       OutputFailure::SpreadsheetMissing, OutputFailure::SpreadsheetTimedOut,
    OutputFailure::SpreadsheetFailed, OutputFailure::DiskFull,           OutputFailure::FileLocked,
    OutputFailure::Cancelled,         OutputFailure::InvalidInput,       OutputFailure::DataUnavailable,
    OutputFailure::BuildFailed,       OutputFailure::WriteFailed,        OutputFailure::NotRegularFile,
    OutputFailure::TemplateMissing,   OutputFailure::TemplateUnreadable,
};

} // namespace

// Each failure is told in Japanese, in its own words, as a sentence that
// ends: no code, no file name, no developer's English.
TEST(OutputFailureTexts, everyFailureHasItsOwnJapaneseDescription)
{
    QSet<QString> seen;
    // One hit is enough to fail a text: ASCII letters and digits, underscore, colon, slash or
    // backslash, which is what codes, paths and identifiers are made of. Full-width letters and
    // digits lie outside the class and pass.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z0-9_:/\\\\]"));
    for (const OutputFailure failure : kAll) {
        const QString text = describe(failure);
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.endsWith(u'。'));
        // remove() changes the string it is called on, so it works on a copy; the duplicate check
        // below needs the full text.
        EXPECT_FALSE(QString(text).remove(QStringLiteral("LibreOffice")).contains(latin))
            << "only the spreadsheet program's own name is not Japanese";
        EXPECT_FALSE(seen.contains(text)) << "two failures share one description";
        seen.insert(text);
    }
    // What the user should do, where there is something to do.
    EXPECT_TRUE(describe(OutputFailure::NoPrinter).contains(QStringLiteral("プリンタを追加")));
    EXPECT_TRUE(describe(OutputFailure::PrintServiceDown).contains(QStringLiteral("印刷サービス")));
    EXPECT_TRUE(describe(OutputFailure::DiskFull).contains(QStringLiteral("空き容量")));
    EXPECT_TRUE(describe(OutputFailure::FileLocked).contains(QStringLiteral("読み取り専用")));
    EXPECT_TRUE(describe(OutputFailure::InvalidInput).contains(QStringLiteral("入力内容を確認")));
    EXPECT_TRUE(describe(OutputFailure::WriteFailed).contains(QStringLiteral("保存先のフォルダ")));
    // Where the user can do nothing more, whom to turn to.
    EXPECT_TRUE(describe(OutputFailure::BuildFailed).contains(QStringLiteral("システム管理者")));
    EXPECT_TRUE(describe(OutputFailure::DataUnavailable).contains(QStringLiteral("システム管理者")));
}

TEST(OutputFailureTexts, printErrorsAreToldAsTheFailureTheyStandFor)
{
    using Code = PrintError::Code;
    // The mapping is many to one: JobRejected and FileError both end as
    // OutputFailure::JobRejected, so the failure alone does not tell which code was raised.
    const std::pair<Code, OutputFailure> cases[] = {
        {Code::NoCurrentPrinter, OutputFailure::NoPrinter},
        {Code::PrinterUnavailable, OutputFailure::PrinterUnavailable},
        {Code::ServiceDown, OutputFailure::PrintServiceDown},
        {Code::JobRejected, OutputFailure::JobRejected},
        {Code::FileError, OutputFailure::JobRejected},
    };
    for (const auto &[code, failure] : cases)
        EXPECT_EQ(PrintError(code, QStringLiteral("x")).failure(), failure) << PrintError::codeName(code).toStdString();
}

// Why a write failed: a full disk before anything else, then a file or a
// folder that may not be written; a write that should have worked, nothing.
TEST(OutputFailureTexts, aFailedWriteIsExplainedByRoomOrByTheFilesMode)
{
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(QStringLiteral("readonly.xlsx"));
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement, before the write permission is taken away.
    QFile(readOnly).open(QIODevice::WriteOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString lockedFolder = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(lockedFolder);
    // The execute bit stays so that the folder can still be entered; without the write bit no new
    // entry can be made in it.
    QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString writable = dir.filePath(QStringLiteral("book.xlsx"));

    // The first two rows share a path and differ only in size: 1024 bytes must find no obstacle,
    // while 1 << 60 bytes, an exbibyte, is beyond an ordinary disk. The shift needs the qint64
    // cast, as 60 places are more than a 32-bit int has.
    const struct
    {
        const char *name;
        QString path;
        qint64 bytes;
        std::optional<OutputFailure> expected;
    } cases[] = {
        {"room for the file", writable, 1024, std::nullopt},
        {"more than the disk holds", writable, qint64(1) << 60, OutputFailure::DiskFull},
        {"read-only file", readOnly, 1024, OutputFailure::FileLocked},
        {"new file in a read-only folder", lockedFolder + QStringLiteral("/new.xlsx"), 1024, OutputFailure::FileLocked},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileWriteFailure(c.path, c.bytes), c.expected) << c.name;
    // QTemporaryDir deletes its tree when it goes out of scope, and an entry inside a folder
    // without write permission could not be deleted. The loop above uses EXPECT, so this line is
    // reached even after a mismatch.
    QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
