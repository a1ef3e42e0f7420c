// Fuzz target: an INI file's bytes read as the programs read their settings files
// (decoded as UTF-8 or the legacy code page, split into sections and keys), every
// value asked for, one set, and the text written back. What a rewrite gives reads
// back to the same sections, keys and values (its line ends may differ: a stray
// carriage return makes the next reading take CR LF). Refusals (IniError) are what
// a bad name or an unreadable file must give.
#include "platform/ini/IniError.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using platform::ini::IniFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = QDir(dir.path()).filePath(QStringLiteral("fuzz.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    try {
        IniFile ini = IniFile::load(path);
        const IniFile again = IniFile::fromText(ini.toText());
        if (again.sectionNames() != ini.sectionNames())
            std::abort(); // the sections read back are not the sections written
        for (const QString &section : ini.sectionNames()) {
            if (again.keyNames(section) != ini.keyNames(section))
                std::abort(); // nor the keys
            for (const QString &key : ini.keyNames(section))
                if (again.value(section, key) != ini.value(section, key))
                    std::abort(); // nor the values
        }
        ini.setValue(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("値"));
        if (ini.value(QStringLiteral("Fuzz"), QStringLiteral("Key")) != QStringLiteral("値"))
            std::abort(); // the value set is not the value read
    } catch (const platform::ini::IniError &) {
    }
    return 0;
}
