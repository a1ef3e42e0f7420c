#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::ini {

// One INI file in memory, line by line, so that a rewrite changes only the
// lines it must: comments, blank lines, order and spelling of everything else
// stay as they were.
//
// Syntax as the original profile functions read it: "[section]" lines, then
// "key=value" lines; names compare without regard to case; blanks around names
// and values are ignored and one pair of matching quotes around a value is
// removed; lines starting with ";" are comments; the first of two equal
// sections or keys wins. Lines before the first section belong to no section.
//
// Usage:
//     IniFile ini = IniFile::load(path);
//     ini.setValue(u"Plenora2012Setup"_qs, u"PRINTDLG"_qs, u"1"_qs);
//     ini.save(path);
class IniFile
{
public:
    // The encoding a file is written in: UTF-8 for the system's own files,
    // the legacy Japanese code page for the files that programs outside the
    // system read back (the workbooks' hand-over files).
    enum class Encoding { Utf8, Cp932 };

    // Reads `path`: UTF-8 (an initial byte-order mark is skipped), or CP932 when
    // the bytes are not valid UTF-8. A missing file, or anything but a regular
    // file (a folder, FIFO or device, never waited on), gives an empty document.
    // Throws IniError(ReadFailed) when a regular file exists but cannot be read
    // or is larger than MaxFileBytes (refused before it is read), and
    // IniError(NotRegularFile) when a symbolic link is in its place (never
    // followed).
    static IniFile load(const QString &path);
    // The largest INI file read: the system's own are a few kilobytes, so a
    // larger one is damaged or planted and is refused in bounded time and
    // memory.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
    // Reads the text of a file already decoded.
    static IniFile fromText(const QString &text);

    // The value of `key` in `section`; no value when either is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // The section names, and the key names of one section, in file order.
    QStringList sectionNames() const;
    QStringList keyNames(const QString &section) const;

    // Sets `key` to `value`, adding the section at the end and the key after the
    // section's last line as needed. Throws IniError(InvalidName) for a name that
    // is empty or holds "[", "]", "=" (key), ";" at its start or a line break,
    // IniError(InvalidValue) for a value with a line break.
    void setValue(const QString &section, const QString &key, const QString &value);
    // Removes the key, or the section with every line under it; nothing happens
    // when it does not exist.
    void removeKey(const QString &section, const QString &key);
    void removeSection(const QString &section);

    // The document as text: every line read with the ending it had; a line
    // written anew (a key set, a section added) with the ending most lines of
    // the file have (on a tie, the first line's; "\n" for a new file).
    QString toText() const;
    // Writes the document in `encoding` to `path` through
    // platform::fs::replaceFile: a failure leaves the old file whole, and the
    // file keeps its owner, group and mode. Throws IniError(WriteFailed),
    // IniError(NotRegularFile) for a symbolic link or another non-regular file
    // in the path's place (never followed, left as it is), and IniError(NotInCodePage) for
    // CP932 when a line holds characters the code page cannot carry (context:
    // "[section] key: characters"), the file then as it was.
    void save(const QString &path, Encoding encoding = Encoding::Utf8) const;

private:
    struct Line
    {
        enum class Kind { Other, Section, Key };
        QString text;
        Kind kind = Kind::Other;
        QString name;  // section or key name, trimmed
        QString value; // key value, trimmed and unquoted
        QString end;   // the line's own ending as read; empty: the file's (a line written anew)
    };

    static Line parseLine(const QString &text);
    // Index of the section's header line, or -1.
    qsizetype findSection(const QString &section) const;
    // One past the last line of the section whose header is at `header`.
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, const QString &key) const;

    QList<Line> m_lines;
    // The ending of the lines written anew.
    QString m_lineEnd = QStringLiteral("\n");
};

} // namespace platform::ini
