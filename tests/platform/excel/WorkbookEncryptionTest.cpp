/*
 * Saves workbooks with and without a password, opens them again, and checks the cell values, the
 * error codes and the encryption scheme of the bytes on disk. Files come mainly from saveFilled,
 * which ends its own Application before returning, so what a later Open shows was read from the
 * file. codeOf turns a refusal into a code that can be compared. The tests of derived keys read
 * counters shared by the whole process, so they compare differences and use passwords that no
 * other test here uses. The last test exchanges files with an outside program through runPython.
 */
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/SheetProtection.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/WorkbookKeys.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/crypto/CompoundFile.h"
#include "platform/excel/crypto/PackageEncryption.h"
#include "platform/excel/crypto/PasswordKeyEncryptor.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::excel;
namespace crypto = platform::excel::crypto;

namespace {

// Not for the tests that count derivations: work done for it by one test can serve a later one in
// the same process, and a count of 1 would then depend on the order of the tests.
const QString password = QStringLiteral("WorkbookPass#2012");

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison
// in the caller.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only ExcelError is caught; another exception leaves the helper and fails the test.
ExcelErrorCode codeOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ExcelError &e) {
        return e.code();
    }
    // The failure is recorded before a code is returned, so a test that expects BadPackage still
    // fails when nothing was thrown. The returned value is only a filler.
    ADD_FAILURE() << "no ExcelError";
    return ExcelErrorCode::BadPackage;
}

// Saves a two-sheet workbook with a text on each sheet under the path.
void saveFilled(const QString &path, const QString &pw)
{
    Application app;
    app.setDisplayAlerts(false);
    Workbook &wb = app.Workbooks().Add();
    // Tests below look for exactly these two values, so change them together. One is text outside
    // ASCII, the other a number on the second sheet, so a lost sheet is noticed too.
    wb.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("契約者 山田太郎"));
    wb.Sheets(2).Range(QStringLiteral("B2")).setValue(1234567);
    wb.SaveAs(path, pw);
    wb.Close(false);
}

// Gives the exit code of the script, or -1 when it did not start, crashed or ran out of time, so a
// caller need only compare with 0.
int runPython(const QStringList &arguments)
{
    QProcess p;
    // Passes the script's error output on to the test's own, where the reason for a failed run can
    // be read.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/python3"), arguments);
    // The limit is in milliseconds: 540000 is nine minutes, against Qt's default of 30 seconds.
    if (!p.waitForFinished(540000)) {
        p.kill();
        // kill does not wait for the end; without this the QProcess could be destroyed while its
        // process still runs.
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(WorkbookPassword, savedWorkbookOpensWithItsPasswordOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("設計書.xlsx"));
    saveFilled(path, password);
    EXPECT_EQ(crypto::schemeOf(readFile(path)), crypto::Scheme::Agile);

    Application app;
    EXPECT_EQ(codeOf([&] { app.Workbooks().Open(path, QStringLiteral("wrong")); }), ExcelErrorCode::WrongPassword);
    EXPECT_EQ(codeOf([&] { app.Workbooks().Open(path); }), ExcelErrorCode::PasswordRequired);
    // A null password counts as none given, so the code is PasswordRequired and not WrongPassword.
    EXPECT_EQ(codeOf([&] { app.Workbooks().Open(path, QString()); }), ExcelErrorCode::PasswordRequired);
    EXPECT_EQ(app.Workbooks().Count(), 0) << "a refused file opens nothing";

    Workbook &wb = app.Workbooks().Open(path, password);
    EXPECT_EQ(wb.Name(), QStringLiteral("設計書.xlsx"));
    EXPECT_EQ(wb.Sheets(1).Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("契約者 山田太郎"));
    EXPECT_EQ(wb.Sheets(2).Range(QStringLiteral("B2")).Value().toInt(), 1234567);
}

TEST(WorkbookPassword, saveKeepsThePasswordTheWorkbookWasOpenedWith)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    saveFilled(path, password);
    {
        Application app;
        Workbook &wb = app.Workbooks().Open(path, password);
        wb.Sheets(1).Range(QStringLiteral("A2")).setValue(QStringLiteral("追記"));
        // Save is given neither path nor password; both must have been kept since Open. The
        // Application then ends with the block, so the check of A2 reads the file and not a book
        // still open.
        wb.Save();
    }
    EXPECT_EQ(crypto::schemeOf(readFile(path)), crypto::Scheme::Agile);
    Application app;
    EXPECT_EQ(app.Workbooks().Open(path, password).Sheets(1).Range(QStringLiteral("A2")).Value().toString(),
              QStringLiteral("追記"));
}

// What a program derives ahead at its start serves every later save: no save
// of the process derives the workbook password again, and every file still
// opens with the password. The sheet password's record is made then too. The
// rounds on two threads or one after the other on one give the same.
TEST(WorkbookPassword, keysDerivedAheadServeEverySave)
{
    // Each case has its own passwords: with the first pair used again, the second round would find
    // the work done and count 0 derivations instead of 1.
    const struct
    {
        RoundsOn on;
        const char16_t *workbook;
        const char16_t *sheet;
    } cases[] = {{RoundsOn::TwoThreads, u"derived ahead #1", u"sheet ahead #1"},
                 {RoundsOn::OneThread, u"derived ahead #2", u"sheet ahead #2"}};
    for (const auto &c : cases) {
        const QString ahead = QString::fromUtf16(c.workbook);
        const QString sheetPassword = QString::fromUtf16(c.sheet);
        SCOPED_TRACE(ahead.toStdString());
        const int before = crypto::PasswordKeyEncryptor::derivations();
        deriveWorkbookKeys(ahead, sheetPassword, c.on);
        EXPECT_EQ(crypto::PasswordKeyEncryptor::derivations() - before, 1);
        // Asking again for the same passwords must cost nothing. The check after the two saves
        // covers this call as well: the total since the start of the case is still 1.
        deriveWorkbookKeys(ahead, sheetPassword, c.on);

        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xlsx"));
        const QString second = dir.filePath(QStringLiteral("second.xlsx"));
        saveFilled(first, ahead);
        saveFilled(second, ahead);
        EXPECT_EQ(crypto::PasswordKeyEncryptor::derivations() - before, 1);
        // Same content and same password, yet different bytes: sharing the derived work must not
        // make two saves identical. Two unreadable files would both be empty and fail here.
        EXPECT_NE(readFile(first), readFile(second));
        for (const QString &path : {first, second}) {
            Application app;
            EXPECT_EQ(app.Workbooks().Open(path, ahead).Sheets(2).Range(QStringLiteral("B2")).Value().toInt(), 1234567);
        }

        SheetProtection a;
        SheetProtection b;
        a.setPassword(sheetPassword);
        b.setPassword(sheetPassword);
        // Equal salts show that both took the one record made ahead.
        EXPECT_EQ(a.saltValue, b.saltValue);
        EXPECT_TRUE(b.accepts(sheetPassword));
    }
}

// A kept entry is taken only for the very work it names: the password, what it
// is for, the spin count and the algorithm, with a value of a salt and a hash.
// Anything else is derived with its rounds, as with nothing kept.
TEST(WorkbookPassword, keptWorkOfOtherPasswordsOrRoundsIsNotTaken)
{
    // Right in length and in hex digits, so in the first four cases only the name can be the
    // reason to pass the entry over. The last two cases do the reverse: the name fits and the
    // value is spoilt.
    const QByteArray sound = QByteArray(keptWorkLength, 'a');
    const QString sha512 = QStringLiteral("SHA-512");
    const auto other = [](KeptPurpose p) {
        return p == KeptPurpose::OpenPassword ? KeptPurpose::SheetPassword : KeptPurpose::OpenPassword;
    };
    const struct
    {
        const char *what;
        // The entry planted for a password whose work is for `p`.
        std::function<QPair<QByteArray, QByteArray>(const QString &password, KeptPurpose p)> entry;
    } cases[] = {
        {"another password",
         [&](const QString &pw, KeptPurpose p) {
             return qMakePair(keptWorkName(pw + u'x', p, 100000, sha512), sound);
         }},
        {"another spin count",
         [&](const QString &pw, KeptPurpose p) { return qMakePair(keptWorkName(pw, p, 50000, sha512), sound); }},
        {"another algorithm",
         [&](const QString &pw, KeptPurpose p) {
             return qMakePair(keptWorkName(pw, p, 100000, QStringLiteral("SHA-1")), sound);
         }},
        {"the other purpose",
         [&](const QString &pw, KeptPurpose p) {
             return qMakePair(keptWorkName(pw, other(p), 100000, sha512), sound);
         }},
        {"a value cut short",
         [&](const QString &pw, KeptPurpose p) {
             // Two characters less is one whole byte less, so the value is still valid hex and
             // only its length is wrong.
             return qMakePair(keptWorkName(pw, p, 100000, sha512), sound.left(keptWorkLength - 2));
         }},
        {"a value not in hex",
         [&](const QString &pw, KeptPurpose p) {
             return qMakePair(keptWorkName(pw, p, 100000, sha512), QByteArray(keptWorkLength, 'g'));
         }},
    };
    // Numbers the passwords, so that work derived in one case cannot serve the next.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString w = QStringLiteral("kept elsewhere #%1").arg(++n);
        const QString s = QStringLiteral("kept sheet elsewhere #%1").arg(n);
        const auto open = c.entry(w, KeptPurpose::OpenPassword);
        const auto sheet = c.entry(s, KeptPurpose::SheetPassword);
        QHash<QByteArray, QByteArray> kept{{open.first, open.second}, {sheet.first, sheet.second}};
        int looked = 0;
        // The store handed in is a plain hash: the first function looks a name up and counts the
        // call, the second puts a new value in, replacing a planted one of the same name.
        const KeptWork work{[&](const QByteArray &name) -> std::optional<QByteArray> {
                                ++looked;
                                const auto it = kept.constFind(name);
                                return it == kept.constEnd() ? std::nullopt : std::optional(*it);
                            },
                            [&](const QByteArray &name, const QByteArray &value) { kept.insert(name, value); }};
        const int open0 = crypto::PasswordKeyEncryptor::derivations();
        const int sheet0 = sheetPasswordDerivations();
        deriveWorkbookKeys(w, s, RoundsOn::OneThread, work);
        // One look for each password. Without this check the two counts below would also hold if
        // the store were never asked.
        EXPECT_EQ(looked, 2);
        // A planted entry that was taken would leave its counter unchanged, a difference of 0.
        EXPECT_EQ(crypto::PasswordKeyEncryptor::derivations() - open0, 1);
        EXPECT_EQ(sheetPasswordDerivations() - sheet0, 1);
    }
}

TEST(WorkbookPassword, emptyPasswordSavesAnOrdinaryWorkbook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.xlsx"));
    saveFilled(path, QString());
    // The signature that starts a ZIP file: the package lies on disk directly, not inside an
    // encrypted container.
    EXPECT_TRUE(readFile(path).startsWith("PK\x03\x04"));
    Application app;
    // A password given for a workbook that has none is not needed and not checked.
    EXPECT_EQ(app.Workbooks().Open(path, password).Sheets(2).Range(QStringLiteral("B2")).Value().toInt(), 1234567);
}

TEST(WorkbookPassword, refusedSaveLeavesTheExistingFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier");
    // Closing writes out what QFile still buffers, so the file holds its text before SaveAs meets
    // it.
    f.close();
    Application app; // alerts on: an existing file is not replaced
    Workbook &wb = app.Workbooks().Add();
    EXPECT_EQ(codeOf([&] { wb.SaveAs(path, password); }), ExcelErrorCode::FileExists);
    EXPECT_EQ(readFile(path), QByteArray("earlier"));
    // Nothing exists at this path, so the refusal comes from the missing folder and has another
    // code.
    EXPECT_EQ(codeOf([&] { wb.SaveAs(dir.filePath(QStringLiteral("missing/book.xlsx")), password); }),
              ExcelErrorCode::FileWrite);
}

TEST(WorkbookPassword, damagedEncryptedFileIsABadPackage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    saveFilled(path, password);
    const QByteArray bytes = readFile(path);
    // One changed bit inside the encrypted package, the rest as written.
    const crypto::CompoundFile::Reader reader(bytes);
    crypto::CompoundFile::Writer writer;
    for (const char *name : {"EncryptionInfo", "EncryptedPackage"}) {
        QByteArray stream = reader.stream(QString::fromLatin1(name)).value();
        // EncryptionInfo is copied unchanged so that the password still fits, and the error is
        // BadPackage rather than WrongPassword. Byte 100 lies past the 8-byte size that starts the
        // package stream, so the flipped bit falls in encrypted data.
        if (qstrcmp(name, "EncryptedPackage") == 0)
            stream[100] = static_cast<char>(stream[100] ^ 0x20);
        writer.addStream(QString::fromLatin1(name), stream);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(writer.finish());
    f.close();
    Application app;
    EXPECT_EQ(codeOf([&] { app.Workbooks().Open(path, password); }), ExcelErrorCode::BadPackage);
}

// Real clients: the spreadsheet application opens our workbook with the password,
// and we open the workbook it encrypts.
TEST(WorkbookPassword, spreadsheetApplicationAndWeOpenEachOthersWorkbooks)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.xlsx"));
    saveFilled(ours, password);
    const QString csv = dir.filePath(QStringLiteral("ours.csv"));
    // Stops the test on failure, as there would be no CSV to read. Each run gets a profile folder
    // of its own.
    ASSERT_EQ(runPython({QStringLiteral(OFFICE_CLIENT_SCRIPT), QStringLiteral("csv"), ours, csv, password,
                         dir.filePath(QStringLiteral("profile1"))}),
              0);
    EXPECT_TRUE(QString::fromUtf8(readFile(csv)).contains(QStringLiteral("契約者 山田太郎")));

    const QString plain = dir.filePath(QStringLiteral("plain.xlsx"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.xlsx"));
    saveFilled(plain, QString());
    ASSERT_EQ(runPython({QStringLiteral(OFFICE_CLIENT_SCRIPT), QStringLiteral("encrypt"), plain, theirs, password,
                         dir.filePath(QStringLiteral("profile2"))}),
              0);
    // Our own saves are Agile, so this file takes the other scheme through Open. Were it not
    // Standard, the checks below would pass without testing that.
    ASSERT_EQ(crypto::schemeOf(readFile(theirs)), crypto::Scheme::Standard);
    Application app;
    Workbook &wb = app.Workbooks().Open(theirs, password);
    EXPECT_EQ(wb.Sheets(1).Range(QStringLiteral("A1")).Value().toString(), QStringLiteral("契約者 山田太郎"));
    EXPECT_EQ(codeOf([&] {
                  // A separate Application, because the first already has this file open.
                  Application other;
                  other.Workbooks().Open(theirs, QStringLiteral("x"));
              }),
              ExcelErrorCode::WrongPassword);
}
