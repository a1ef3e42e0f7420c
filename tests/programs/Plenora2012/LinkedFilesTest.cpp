// Every file the main program replaces, with a symbolic link planted in its
// place that names a file outside the installation: the program never writes
// (nor, for the agency file, reads) through it, the outside file stays as it
// was, and the user is told which file was left alone and why.
#include "tests/programs/Plenora2012/MainProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Why the file was left alone, in every refusal that names it.
const QString NotFollowed = u"シンボリックリンクか通常のファイルでないため、"_s;

class LinkedFiles;

struct LinkCase
{
    const char *name;
    // The file the step replaces, below the installation's root.
    QString file;
    // The program's step that replaces it.
    std::function<void(LinkedFiles &)> run;
    // The first line of the message, where the screen has its own.
    QString firstLine;
    // What was not done, after why, one box each.
    QStringList told = {u"書き込んでいません。"_s};
    // The print jobs of the outputs before the refused one.
    std::size_t printed = 0;
};

void PrintTo(const LinkCase &c, std::ostream *os) { *os << c.name; }

class LinkedFiles : public MainProgramRun, public testing::WithParamInterface<LinkCase>
{
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST_P(LinkedFiles, aLinkInTheFilesPlaceIsNeverFollowedAndTheUserIsToldWhichFile)
{
    const LinkCase &c = GetParam();
    const QString place = root() + u'/' + c.file;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(place).absolutePath()));
    // The outside file: another account's, or one of the same user's own
    // files outside the installation.
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(u"theirs"_s);
    const QByteArray theirs = QFileInfo::exists(place) ? readAll(place) : QByteArray("their own content\n");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirs);
    }
    QFile::remove(place);
    ASSERT_TRUE(QFile::link(outside, place));
    messages.clear();

    c.run(*this);

    EXPECT_EQ(readAll(outside), theirs);
    EXPECT_TRUE(QFileInfo(place).isSymLink());
    QStringList shown;
    for (const auto &box : messages.shown())
        shown << box.text;
    for (const QString &what : c.told) {
        const QString text = NotFollowed + what;
        EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(),
                                [&](const QString &box) {
                                    return box.startsWith(c.firstLine) && box.contains(text) && box.contains(place);
                                }))
            << text.toStdString() << "\nshown:\n"
            << shown.join(u"\n---\n"_s).toStdString();
    }
    EXPECT_EQ(sink.jobs().size(), c.printed) << "nothing printed from a file that was not written";
}

// clang-format off
const LinkCase Cases[] = {
    {"AgencyFileAtTheMenu", u"OTHER/LASTAGBR.ini"_s, &LinkedFiles::menuLoadAndLeave, {},
     {u"読み込んでいません。"_s, u"書き込んでいません。"_s}},
    {"ValueWorkbooksFile", u"OTHER/PLENORAINFO.ini"_s, &LinkedFiles::valueWorkbookHandOver, {}},
    {"SettingsFile", u"OTHER/PlenoraSetupINIFile.ini"_s, &LinkedFiles::settingsSaved, u"設定に失敗しました。\n"_s},
    {"Illustration", u"OTHER/設計書.xlsx"_s, [](LinkedFiles &f) { f.reportPrinted(false); },
     u"帳票の出力に失敗しました。\n"_s},
    {"CommissionEstimate", u"OTHER/手数料試算書.xlsx"_s, [](LinkedFiles &f) { f.reportPrinted(true); },
     u"帳票の出力に失敗しました。\n"_s, {u"書き込んでいません。"_s}, 1},
    {"IllustrationCopy", u"copies/写し.xlsx"_s, &LinkedFiles::reportCopied, u"帳票の出力に失敗しました。\n"_s},
    {"Application", u"OTHER/申込書.xlsx"_s, [](LinkedFiles &f) { f.applicationOutput(false); },
     u"帳票の出力に失敗しました。\n"_s},
    {"ApplicationCopy", u"copies/写し.xlsx"_s, [](LinkedFiles &f) { f.applicationOutput(true); },
     u"帳票の出力に失敗しました。\n"_s},
    {"HandlingReport", u"OTHER/取扱者報告書.xlsx"_s, &LinkedFiles::handlingReportPrinted,
     u"取扱者報告書の出力に失敗しました。\n"_s},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(MainProgram, LinkedFiles, testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
