#include "shell/MC_USERID.h"

#include "platform/ui/Seams.h"

namespace plenora {

QString F_GetUserId()
{
    QString name = platform::ui::seams().systemIdentity().userName();
    // The name ends at its first NUL, as a C string would.
    const qsizetype nul = name.indexOf(QChar(u'\0'));
    if (nul >= 0)
        name.truncate(nul);
    return name;
}

} // namespace plenora
