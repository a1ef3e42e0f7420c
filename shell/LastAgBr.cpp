/*
 * Each call looks the path up anew through CLS_SYSTEM and hands it to the path-taking functions of
 * LastAgBrFile.h; no path is kept between calls.
 */
#include "shell/LastAgBr.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/RefusedFile.h"

namespace plenora::LastAgBr {

std::optional<QString> resolvePath()
{
    QString path;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("IniFile"), path))
        return std::nullopt;
    return path;
}

LastAgBrValues readInstalled()
{
    const auto path = resolvePath();
    if (!path)
        return {};
    // Told before reading, because read() gives the same empty values for a refused file as for a
    // missing one.
    tellRefusedFile(*path, FileUse::Read);
    return read(*path);
}

QString readInstalledTreatment()
{
    const auto path = resolvePath();
    return path ? readTreatment(*path) : QString();
}

bool readInstalledComMode()
{
    const auto path = resolvePath();
    return path && readComMode(*path);
}

bool writeInstalled(const LastAgBrInput &input)
{
    const auto path = resolvePath();
    if (!path)
        return false;
    if (write(*path, input))
        return true;
    tellRefusedFile(*path, FileUse::Write);
    return false;
}

} // namespace plenora::LastAgBr
