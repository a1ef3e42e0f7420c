/*
 * Keeps one process-wide table from product name to receiver and calls the stored receiver when a
 * report is handed back. registerForm asks the catalogue before it touches the table, so each
 * stored name has a handling report.
 */
#include "applications/toriho/TorihoHandBack.h"

#include "shell/ProductCatalogue.h"

#include <QHash>

namespace plenora::TorihoHandBack {

namespace {

QHash<QString, Receiver> &receivers()
{
    static QHash<QString, Receiver> table;
    return table;
}

} // namespace

QStringList productNames() { return catalogue::handlingReportProducts(); }

bool registerForm(const QString &name, Receiver receiver)
{
    const catalogue::Product *row = catalogue::find(name);
    if (!row || !row->handlingReport)
        return false;
    if (receiver)
        receivers().insert(name, std::move(receiver));
    else
        receivers().remove(name);
    return true;
}

bool isRegistered(const QString &name) { return receivers().contains(name); }

bool handBack(const QString &name, const std::shared_ptr<CLS_TORIHO> &report)
{
    // registerForm never stores an empty function, so an entry found here can be called.
    const auto it = receivers().constFind(name);
    if (it == receivers().constEnd())
        return false;
    (*it)(report);
    return true;
}

void reset() { receivers().clear(); }

} // namespace plenora::TorihoHandBack
