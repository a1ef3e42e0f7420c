/*
 * Finds the folder of the running executable as raw bytes and decides whether Qt can name it.
 * ofThisProgram reads the link and ofExecutable cuts the folder from it, keeping the bytes beside
 * their decoded text. That text stays empty when the bytes do not decode, which is what named()
 * tests and what chooses between starting and refusing. The bytes remain the source for shown(),
 * so even an unnamed folder can be displayed.
 */
#include "shell/ProgramFolder.h"

#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <climits>
#include <unistd.h>

namespace plenora {

namespace {

Q_LOGGING_CATEGORY(lcProgramFolder, "plenora.startup")

// The text of bytes that are valid UTF-8; a null string otherwise.
QString utf8Only(const QByteArray &bytes)
{
    // Stateless decoding treats a character cut off at the end as an error instead of waiting for
    // more bytes. The round trip also rejects bytes that decode without error but are not
    // reproduced, such as a leading byte order mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.toUtf8() != bytes)
        return QString();
    return text;
}

} // namespace

ProgramFolder ProgramFolder::ofExecutable(const QByteArray &executable)
{
    ProgramFolder folder;
    const qsizetype slash = executable.lastIndexOf('/');
    if (slash < 0)
        return folder;
    // "/opt/app/prog" gives "/opt/app", while "/prog" has its only slash at 0 and gives "/" rather
    // than an empty folder.
    folder.m_bytes = slash == 0 ? QByteArray("/") : executable.left(slash);
    folder.m_path = utf8Only(folder.m_bytes);
    return folder;
}

ProgramFolder ProgramFolder::ofThisProgram()
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), size_t(target.size()));
    // readlink cuts a long target without an error, so a completely filled buffer may hold only
    // part of the path and counts as a failure.
    if (length <= 0 || length >= target.size())
        return ProgramFolder();
    target.truncate(length);
    return ofExecutable(target);
}

QString ProgramFolder::shown() const
{
    QString text;
    qsizetype at = 0;
    while (at < m_bytes.size()) {
        // One character of up to four bytes, or a byte that starts none.
        qsizetype taken = 0;
        // Tries the shortest length first: for E3 81 82 one and two bytes fail and three give "あ",
        // whereas FF fails at every length and becomes "<FF>".
        for (qsizetype n = 1; n <= 4 && at + n <= m_bytes.size() && !taken; ++n)
            if (const QString c = utf8Only(m_bytes.mid(at, n)); !c.isNull()) {
                text += c;
                taken = n;
            }
        if (!taken) {
            text += u'<' + QString::number(uchar(m_bytes[at]), 16).toUpper().rightJustified(2, u'0') + u'>';
            taken = 1;
        }
        at += taken;
    }
    return text;
}

void ProgramFolder::prepareStart() const
{
    // Qt then takes the working folder for the program's: let that be its own
    // plugin folder (or the root, which only the system may fill).
    if (named())
        return;
    if (::chdir(QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)).constData()) != 0) [[maybe_unused]]
        const int moved = ::chdir("/");
}

int ProgramFolder::refuseStart() const
{
    const QString text = QStringLiteral("起動できません。") + u'\n'
                         + QStringLiteral("プログラムのフォルダー名に使えない文字が含まれています。") + u'\n' + shown()
                         + u'\n' + QStringLiteral("フォルダー名を変更してから起動してください。");
    qCWarning(lcProgramFolder).noquote() << "start refused, the program's folder has no valid name:" << shown();
    platform::ui::msgBox(text, platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Critical,
                         QStringLiteral("アプリケーションエラー"));
    return 1;
}

void ProgramFolder::keepPluginsAtHome() const
{
    QStringList paths{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    if (named())
        paths << m_path;
    QCoreApplication::setLibraryPaths(paths);
}

} // namespace plenora
