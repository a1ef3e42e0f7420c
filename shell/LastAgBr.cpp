#include "shell/LastAgBr.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/LegacyCodePage.h"
#include "shell/MC_COMMON.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace plenora::LastAgBr {

namespace {

constexpr qsizetype KeyWidth = 9;
constexpr qsizetype ValueStart = 10; // zero-based: the value follows the colon in the tenth place

// The original's Trim: half-width blanks only, a full-width space stays.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString decodeFile(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // A file copied from an old installation is in the legacy code page.
    return legacy::decode(bytes).value_or(text);
}

QString *slotOf(LastAgBrValues &values, const QString &key)
{
    if (key == u"BRNAME")
        return &values.BRNAME;
    if (key == u"BRADDRESS")
        return &values.BRADDRESS;
    if (key == u"BRTEL")
        return &values.BRTEL;
    if (key == u"AGENTNO")
        return &values.AGENTNO;
    if (key == u"SOSASHA")
        return &values.SOSASHA;
    if (key == u"CHANEL")
        return &values.CHANEL;
    return nullptr;
}

QString line(const char *key, const QString &value)
{
    return QString::fromLatin1(key).leftJustified(KeyWidth, u' ') + u':' + value;
}

} // namespace

std::optional<QString> resolvePath()
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path))
        return std::nullopt;
    return path;
}

LastAgBrValues read(const QString &path)
{
    LastAgBrValues values;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return values;
    QString text = decodeFile(file.readAll());
    file.close();
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList rows = text.split(u'\n');
    // The split leaves one empty piece after the last line end.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (const QString &row : std::as_const(rows)) {
        QString *slot = slotOf(values, trimBlanks(row.left(KeyWidth)));
        if (slot == nullptr)
            continue;
        // A line cut before its colon is the end of what the file holds.
        if (row.size() < ValueStart)
            break;
        *slot = trimBlanks(row.mid(ValueStart));
    }
    return values;
}

std::optional<int> agencyIdOfEntry(const QString &entry)
{
    const QString digits = F_ChgNull(entry.mid(1, 3), QStringLiteral("ZERO"));
    bool ok = false;
    const int id = trimBlanks(digits).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

QString agencyEntry(int id, const QString &toriatsukaisha, const QString &dairitenmei)
{
    return u' ' + QStringLiteral("%1").arg(id, 3, 10, QChar(u'0')) + u'_' + trimBlanks(toriatsukaisha)
           + u'_' + dairitenmei;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString content = lines(input).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    file.write(content.toUtf8());
    return file.commit();
}

LastAgBrValues readInstalled()
{
    const auto path = resolvePath();
    return path ? read(*path) : LastAgBrValues{};
}

bool writeInstalled(const LastAgBrInput &input)
{
    const auto path = resolvePath();
    return path && write(*path, input);
}

} // namespace plenora::LastAgBr
