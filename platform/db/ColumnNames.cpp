#include "platform/db/ColumnNames.h"

#include <utility>

namespace platform::db {

ColumnNames::ColumnNames(QStringList names)
    : m_names(std::move(names))
{
    m_firstByFoldedName.reserve(m_names.size());
    for (qsizetype k = 0; k < m_names.size(); ++k) {
        const QString folded = m_names[k].toCaseFolded();
        if (!m_firstByFoldedName.contains(folded))
            m_firstByFoldedName.insert(folded, int(k));
    }
}

int ColumnNames::indexOf(const QString &name) const
{
    const auto found = m_firstByFoldedName.constFind(name.toCaseFolded());
    if (found != m_firstByFoldedName.constEnd())
        return found.value();
    // Folding and the comparison without regard to case agree; a name that
    // is not found is still compared one by one before it counts as missing.
    for (qsizetype k = 0; k < m_names.size(); ++k) {
        if (m_names[k].compare(name, Qt::CaseInsensitive) == 0)
            return int(k);
    }
    return -1;
}

} // namespace platform::db
