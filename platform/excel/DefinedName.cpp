/*
 * Builds a name's reference from its target sheet's current name, or falls back to the stored
 * formula or "#REF!".
 */
#include "platform/excel/DefinedName.h"

#include "platform/excel/Worksheet.h"

namespace platform::excel {

QString DefinedName::refersTo() const
{
    if (!target || target->isDeleted())
        return formula.isEmpty() ? QStringLiteral("#REF!") : formula;
    return quoteSheetName(target->Name()) + QLatin1Char('!') + formatAddress(rect, true);
}

} // namespace platform::excel
