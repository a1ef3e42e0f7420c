#include "platform/ini/IniFile.h"

#include "platform/ini/IniError.h"

#include "platform/fs/SafeFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/TextError.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>

namespace platform::ini {

namespace {

// Files copied from an old installation are in the legacy Japanese code page.
// Bytes that are no CP932 either become U+FFFD, one per byte, so that nothing
// after them is lost.
QString decodeCp932(const QByteArray &bytes, const QString &path)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw IniError(IniError::Code::Encoding, path);
    QByteArray out;
    QByteArray chunk(4096, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char *dst = chunk.data();
        size_t dstLeft = static_cast<size_t>(chunk.size());
        const size_t done = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        out.append(chunk.constData(), chunk.size() - static_cast<qsizetype>(dstLeft));
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL (cut off at the end): replace one byte and go on.
            out.append("\xEF\xBF\xBD");
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return QString::fromUtf8(out);
}

QString decode(const QByteArray &bytes, const QString &path)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    return decodeCp932(data, path);
}

// The INI error for a failed file operation: a link or another non-regular
// file in the file's place is told apart from a read or write that failed.
IniError fileError(const fs::FsError &error, IniError::Code otherwise)
{
    const bool notRegular =
        error.code() == fs::FsError::Code::SymbolicLink || error.code() == fs::FsError::Code::NotRegularFile;
    return IniError(notRegular ? IniError::Code::NotRegularFile : otherwise, QString::fromLocal8Bit(error.what()));
}

bool hasLineBreak(const QString &text) { return text.contains(u'\n') || text.contains(u'\r'); }

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

IniFile IniFile::load(const QString &path)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = fs::readRegularFile(path, MaxFileBytes);
    } catch (const fs::FsError &error) {
        throw fileError(error, IniError::Code::ReadFailed);
    }
    if (!bytes)
        return {};
    return fromText(decode(*bytes, path));
}

IniFile IniFile::fromText(const QString &text)
{
    IniFile ini;
    QStringList lines = text.split(u'\n');
    // A final line break ends the last line; it does not start an empty one.
    const bool endsInBreak = !lines.isEmpty() && lines.back().isEmpty();
    if (endsInBreak)
        lines.removeLast();
    // Each line keeps its own ending: a file of one ending with a line of the
    // other (a CR that an editor or another program left before one line
    // feed) is rewritten with that line as it was. Lines written anew take the
    // ending most lines have (on a tie, the first line's).
    qsizetype crLf = 0;
    qsizetype lf = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString &line = lines[i];
        Line parsed;
        if (i + 1 < lines.size() || endsInBreak) {
            const bool cr = line.endsWith(u'\r');
            if (cr)
                line.chop(1);
            (cr ? crLf : lf) += 1;
            parsed = parseLine(line);
            parsed.end = cr ? QStringLiteral("\r\n") : QStringLiteral("\n");
        } else {
            // The last line without a line break: a CR at its end ends it.
            if (line.endsWith(u'\r'))
                line.chop(1);
            parsed = parseLine(line);
        }
        ini.m_lines.append(parsed);
    }
    if (crLf > lf || (crLf == lf && crLf > 0 && ini.m_lines.front().end == QLatin1String("\r\n")))
        ini.m_lineEnd = QStringLiteral("\r\n");
    return ini;
}

IniFile::Line IniFile::parseLine(const QString &text)
{
    Line line;
    line.text = text;
    const QString t = text.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        line.kind = Line::Kind::Section;
        line.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        return line;
    }
    const qsizetype eq = t.indexOf(u'=');
    if (t.startsWith(u';') || eq <= 0)
        return line;
    line.kind = Line::Kind::Key;
    line.name = t.left(eq).trimmed();
    QString value = t.mid(eq + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    line.value = value;
    if (line.name.isEmpty())
        line.kind = Line::Kind::Other;
    return line;
}

qsizetype IniFile::findSection(const QString &section) const
{
    const QString name = section.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Line::Kind::Section && sameName(m_lines[i].name, name))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Line::Kind::Section)
        ++i;
    return i;
}

qsizetype IniFile::findKey(qsizetype header, const QString &key) const
{
    const QString name = key.trimmed();
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Line::Kind::Key && sameName(m_lines[i].name, name))
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    return m_lines[line].value;
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        if (line.kind == Line::Kind::Section)
            names.append(line.name);
    }
    return names;
}

QStringList IniFile::keyNames(const QString &section) const
{
    QStringList names;
    const qsizetype header = findSection(section);
    if (header < 0)
        return names;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Line::Kind::Key)
            names.append(m_lines[i].name);
    }
    return names;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    if (sectionName.isEmpty() || hasLineBreak(sectionName) || sectionName.contains(u'[') || sectionName.contains(u']'))
        throw IniError(IniError::Code::InvalidName, section);
    if (keyName.isEmpty() || hasLineBreak(keyName) || keyName.contains(u'=') || keyName.startsWith(u';')
        || keyName.startsWith(u'['))
        throw IniError(IniError::Code::InvalidName, key);
    // A line break would end the line and let the rest of the value pose as
    // further keys or sections.
    if (hasLineBreak(value))
        throw IniError(IniError::Code::InvalidValue, sectionName + u'/' + keyName);

    qsizetype header = findSection(sectionName);
    if (header < 0) {
        m_lines.append(parseLine(u'[' + sectionName + u']'));
        header = m_lines.size() - 1;
    }
    if (const qsizetype line = findKey(header, keyName); line >= 0) {
        // Keep the key as the file spells it.
        m_lines[line] = parseLine(m_lines[line].name + u'=' + value);
        return;
    }
    // After the section's last non-blank line, so that a blank line before the
    // next section stays where it is.
    qsizetype at = sectionEnd(header);
    while (at > header + 1 && m_lines[at - 1].text.trimmed().isEmpty())
        --at;
    m_lines.insert(at, parseLine(keyName + u'=' + value));
}

void IniFile::removeKey(const QString &section, const QString &key)
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return;
    if (const qsizetype line = findKey(header, key); line >= 0)
        m_lines.removeAt(line);
}

void IniFile::removeSection(const QString &section)
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return;
    m_lines.remove(header, sectionEnd(header) - header);
}

QString IniFile::toText() const
{
    QString text;
    for (const Line &line : m_lines)
        text += line.text + (line.end.isEmpty() ? m_lineEnd : line.end);
    return text;
}

void IniFile::save(const QString &path, Encoding encoding) const
{
    QByteArray bytes;
    if (encoding == Encoding::Utf8) {
        bytes = toText().toUtf8();
    } else {
        try {
            bytes = text::toCp932(toText());
        } catch (const text::TextError &) {
            // Name the first line that cannot be written, and what in it.
            QString section;
            for (const Line &line : m_lines) {
                if (line.kind == Line::Kind::Section)
                    section = line.name;
                const QString refused = text::notInCp932(line.text);
                if (refused.isEmpty())
                    continue;
                const QString where =
                    line.kind == Line::Kind::Key ? u'[' + section + QStringLiteral("] ") + line.name : line.text;
                throw IniError(IniError::Code::NotInCodePage, where + QStringLiteral(": ") + refused);
            }
            throw IniError(IniError::Code::NotInCodePage, path);
        }
    }
    try {
        fs::replaceFile(path, bytes);
    } catch (const fs::FsError &error) {
        throw fileError(error, IniError::Code::WriteFailed);
    }
}

} // namespace platform::ini
