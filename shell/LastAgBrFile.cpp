#include "shell/LastAgBrFile.h"

#include "platform/text/StringRules.h"

#include "shell/LegacyCodePage.h"
#include "shell/MC_COMMON.h"

#include "platform/fs/SafeFile.h"
#include "platform/ini/IniFile.h"
#include "platform/text/CodePage.h"
#include "shell/Boundary.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

namespace plenora::LastAgBr {

namespace {

constexpr qsizetype KeyWidth = 9;
constexpr qsizetype ValueStart = 10; // zero-based: the value follows the colon in the tenth place

QString decodeFile(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // A file copied from an old installation is in the legacy code page.
    return legacy::decode(bytes).value_or(text);
}

QString line(const char *key, const QString &value)
{
    return QString::fromLatin1(key).leftJustified(KeyWidth, u' ') + u':' + value;
}

// The values of `keys` in the file at `path`: a key is the first nine
// characters of a line, trimmed, compared exactly; its value the trimmed rest
// from the eleventh character; a later line wins. A line of one of `keys`
// that is cut before its value ends the reading. Keys without a line are
// missing from the answer.
QHash<QString, QString> readKeys(const QString &path, const QStringList &keys)
{
    QHash<QString, QString> values;
    const std::optional<QStringList> rows = readLines(path);
    if (!rows)
        return values;
    for (const QString &row : *rows) {
        const QString key = platform::text::Trim(row.left(KeyWidth));
        if (!keys.contains(key))
            continue;
        // A line cut before its colon is the end of what the file holds.
        if (row.size() < ValueStart)
            break;
        values.insert(key, platform::text::Trim(row.mid(ValueStart)));
    }
    return values;
}

} // namespace

std::optional<QStringList> readLines(const QString &path)
{
    // Only a regular file is read, never waited on: a FIFO or a folder in its
    // place reads as a missing file.
    std::optional<QByteArray> bytes;
    try {
        if (!path.isEmpty())
            bytes = platform::fs::readRegularFile(path, platform::ini::IniFile::MaxFileBytes);
    } catch (const platform::fs::FsError &error) {
        failedOperation(lcBoundary, error, "LASTAGBR:");
    }
    if (!bytes)
        return std::nullopt;
    QString text = decodeFile(*bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList rows = text.split(u'\n');
    // The split leaves one empty piece after the last line end.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

LastAgBrValues read(const QString &path)
{
    const QHash<QString, QString> found =
        readKeys(path, {QStringLiteral("BRNAME"), QStringLiteral("BRADDRESS"), QStringLiteral("BRTEL"),
                        QStringLiteral("AGENTNO"), QStringLiteral("SOSASHA"), QStringLiteral("CHANEL")});
    LastAgBrValues values;
    values.BRNAME = found.value(QStringLiteral("BRNAME"));
    values.BRADDRESS = found.value(QStringLiteral("BRADDRESS"));
    values.BRTEL = found.value(QStringLiteral("BRTEL"));
    values.AGENTNO = found.value(QStringLiteral("AGENTNO"));
    values.SOSASHA = found.value(QStringLiteral("SOSASHA"));
    values.CHANEL = found.value(QStringLiteral("CHANEL"));
    return values;
}

QString readTreatment(const QString &path)
{
    return readKeys(path, {QStringLiteral("TREATMENT")}).value(QStringLiteral("TREATMENT"));
}

bool readComMode(const QString &path)
{
    return readKeys(path, {QStringLiteral("COMMODE")}).value(QStringLiteral("COMMODE")) == u"TRUE";
}

std::optional<int> agencyIdOfEntry(const QString &entry)
{
    const QString digits = F_ChgNull(entry.mid(1, 3), QStringLiteral("ZERO"));
    bool ok = false;
    const int id = platform::text::Trim(digits).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

QString agencyEntry(int id, const QString &toriatsukaisha, const QString &dairitenmei)
{
    return u' ' + QStringLiteral("%1").arg(id, 3, 10, QChar(u'0')) + u'_' + platform::text::Trim(toriatsukaisha) + u'_'
           + dairitenmei;
}

QStringList lines(const LastAgBrInput &input)
{
    // An entry whose number cannot be read counts as no agency chosen.
    const int agentNo = agencyIdOfEntry(input.agNameEntry).value_or(0);
    return {
        line("BRNAME", input.brName),
        line("BRADDRESS", input.brAddress),
        line("BRTEL", input.brTel),
        line("AGENTNO", QString::number(agentNo)),
        line("SOSASHA", input.sosashaId),
        line("TREATMENT", F_ChgNull(input.agToriatsukaisha, QStringLiteral("DSPACE"))),
        line("COMMODE", input.comMode ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
        line("CHANEL", input.chanel),
    };
}

bool write(const QString &path, const LastAgBrInput &input)
{
    // The file is only ever rewritten: an installation without it keeps none.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QString content = lines(input).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // The workbooks and the second program read the file in the system code
    // page. A text the code page cannot carry leaves the old file whole
    // rather than writing it with a replacement character.
    const std::optional<QByteArray> bytes = legacy::encode(content);
    if (!bytes) {
        // What cannot be carried is part of a name or an address: the log
        // gets how many characters, never which.
        qWarning("LASTAGBR: not written, the system code page cannot carry %lld characters",
                 static_cast<long long>(platform::text::notInCp932(content).toUcs4().size()));
        return false;
    }
    try {
        platform::fs::replaceFile(path, *bytes);
        return true;
    } catch (const platform::fs::FsError &error) {
        failedOperation(lcBoundary, error, "LASTAGBR:");
        return false;
    }
}

} // namespace plenora::LastAgBr
