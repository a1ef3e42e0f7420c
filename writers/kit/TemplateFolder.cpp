/*
 * Asks the system resolver for the folder of the file category Template and turns its answer into
 * an optional, with a logged warning when there is none.
 */
#include "writers/kit/TemplateFolder.h"

#include "writers/kit/WritersLog.h"

#include "shell/SystemResolver.h"

namespace plenora::kit {

std::optional<QString> templateFolder()
{
    QString folder;
    if (SystemResolver().ZOVFunc_GetFilePath(QStringLiteral("Template"), folder))
        return folder;
    qCWarning(lcWriters) << "the file category Template does not resolve";
    return std::nullopt;
}

} // namespace plenora::kit
