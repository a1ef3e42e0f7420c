#include "writers/kit/TemplateFolder.h"

#include "writers/kit/WritersLog.h"

#include "shell/CLS_SYSTEM.h"

namespace plenora::kit {

std::optional<QString> templateFolder()
{
    QString folder;
    if (CLS_SYSTEM().ZOVFunc_GetFilePath(QStringLiteral("Template"), folder))
        return folder;
    qCWarning(lcWriters) << "the file category Template does not resolve";
    return std::nullopt;
}

} // namespace plenora::kit
