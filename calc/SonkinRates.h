#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform::db {
class Database;
}

namespace plenora {

// The base rates of the accounting rule Wlm03_3: T_SonkinRate in the rate
// database of WM1, each key read once. A projection asks for the same rate in
// every period of a line.
class SonkinRates
{
public:
    // `wm1` is the open rate database of WM1, owned by the caller, which
    // must outlive this object; null when it cannot be opened.
    explicit SonkinRates(platform::db::Database *wm1);

    // The rate (premium per 1,000 yen of sum) of column `column` for the
    // terms and age; nothing when there is no database or no row. Throws
    // what the database layer throws for a column that does not exist, and
    // CalcError for a cell without a value.
    std::optional<double> rate(const QString &column, qint16 hoki, qint16 hara, qint16 age);

private:
    platform::db::Database *m_wm1;
    QHash<QString, std::optional<double>> m_known;
};

} // namespace plenora
