// Both programs find their folder from the executable's real path in bytes: a
// folder whose name is not valid UTF-8 (copied from another system) stops the
// start with a box naming it, and no plugin is ever looked for in the working
// folder (where anyone may have planted one).
#include "shell/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ProgramFolder, isTheExecutablesFolderNamedOnlyWhenItsNameIsUtf8)
{
    struct Case
    {
        QByteArray executable;
        bool named;
        QString path;
        QString shown;
    };
    const Case cases[] = {
        {"/opt/plenora/Plenora2012", true, QStringLiteral("/opt/plenora"), QStringLiteral("/opt/plenora")},
        {"/opt/プレノーラ/OTHER/Quorin", true, QStringLiteral("/opt/プレノーラ/OTHER"),
         QStringLiteral("/opt/プレノーラ/OTHER")},
        // A Latin-1 name copied from another system, and a byte that starts no character.
        {"/opt/caf\xe9/Plenora2012", false, QString(), QStringLiteral("/opt/caf<E9>")},
        {"/opt/インスト\xffール/Plenora2012", false, QString(), QStringLiteral("/opt/インスト<FF>ール")},
        {"/Plenora2012", true, QStringLiteral("/"), QStringLiteral("/")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.executable.toStdString());
        const plenora::ProgramFolder folder = plenora::ProgramFolder::ofExecutable(c.executable);
        EXPECT_EQ(folder.named(), c.named);
        EXPECT_EQ(folder.path(), c.path);
        EXPECT_EQ(folder.shown(), c.shown);
    }
}

// The real programs, copied into a folder whose name is not UTF-8 and started from
// a working folder that holds plugin folders: each refuses to start (its box waits
// for the user) and looks for plugins in the system's plugin folder only.
TEST(ProgramFolder, aProgramInAFolderWithoutAValidNameRefusesToStartAndLoadsNothingFromTheWorkingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path()) + "/インストール\xff";
    ASSERT_EQ(::mkdir(root.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((root + "/OTHER").constData(), 0755), 0);
    const QString work = dir.filePath(QStringLiteral("work"));
    for (const char *plugins : {"platforms", "platforminputcontexts", "styles", "imageformats"})
        ASSERT_TRUE(QDir().mkpath(work + u'/' + QLatin1String(plugins)));

    struct Program
    {
        const char *built;
        QByteArray copy;
    };
    for (const Program &p : {Program{PLENORA_BIN_DIR "/Plenora2012", root + "/Plenora2012"},
                             Program{PLENORA_BIN_DIR "/OTHER/Quorin", root + "/OTHER/Quorin"}}) {
        SCOPED_TRACE(p.built);
        // The copy's name cannot be a QString: copied by bytes.
        QFile built(QString::fromLatin1(p.built));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        const int out = ::open(p.copy.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
        ASSERT_GE(out, 0);
        const QByteArray bytes = built.readAll();
        ASSERT_EQ(::write(out, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(out);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(work);
        program.setProcessChannelMode(QProcess::MergedChannels);
        // QProcess names the program by text: started through a link of a plain
        // name, which the system resolves to the copy's real path.
        const QString link =
            dir.filePath(QStringLiteral("start-") + QFileInfo(QString::fromLatin1(p.built)).fileName());
        ASSERT_EQ(::symlink(p.copy.constData(), QFile::encodeName(link).constData()), 0);
        program.start(link, {QStringLiteral("/kind"), QStringLiteral("WU1")});
        QByteArray output;
        ASSERT_TRUE(program.waitForStarted(10000));
        for (int waited = 0; waited < 60 && !output.contains("start refused"); ++waited) {
            program.waitForReadyRead(1000);
            output += program.readAll();
        }
        program.kill();
        program.waitForFinished(10000);
        output += program.readAll();
        EXPECT_TRUE(output.contains("start refused, the program's folder has no valid name:")) << output.constData();
        EXPECT_TRUE(output.contains("インストール<FF>")) << output.constData();
        for (const QByteArray &line : output.split('\n'))
            if (line.contains("checking directory path"))
                EXPECT_TRUE(line.contains(QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath))))
                    << line.constData();
        EXPECT_FALSE(output.contains(QFile::encodeName(work))) << output.constData();
    }
}

} // namespace
