#include "calc/RatesReadOnce.h"

#include "platform/db/Database.h"

#include <QHash>

#include <memory>

namespace plenora {

namespace {

// The rows read by the scopes open on this thread, how deep they nest, and
// the holds of the reads of the files read (by connection; an address a
// connection destroyed meanwhile leaves to another only means that one is
// not held).
struct Kept
{
    int depth = 0;
    QHash<QString, platform::db::Recordset> rows;
    QHash<const platform::db::Database *, std::shared_ptr<void>> holds;
};

thread_local Kept t_kept;

// The file stays locked for reading until the outermost scope ends: its
// queries and the other reads of the run on the same connection then take
// no lock of their own.
void holdReadsOf(platform::db::Database &db)
{
    if (!t_kept.holds.contains(&db))
        t_kept.holds.insert(&db, db.holdReads());
}

// The query as a text; empty for one with a value of a type whose text
// might not tell two values apart (it is then not kept).
QString keyOf(const platform::db::Database &db, const QString &sql, const QVariantList &params)
{
    QString key = db.path() + u'\x1f' + sql;
    for (const QVariant &value : params) {
        switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Bool:
        case QMetaType::QDate: key += u'\x1f' + QString::number(value.typeId()) + u':' + value.toString(); break;
        default: return {};
        }
    }
    return key;
}

} // namespace

RatesReadOnce::RatesReadOnce() { ++t_kept.depth; }

RatesReadOnce::~RatesReadOnce()
{
    if (--t_kept.depth == 0) {
        t_kept.rows.clear();
        t_kept.holds.clear();
    }
}

platform::db::Recordset rateRows(platform::db::Database &db, const QString &sql, const QVariantList &params)
{
    if (t_kept.depth == 0)
        return db.openRecordset(sql, params);
    const QString key = keyOf(db, sql, params);
    if (!key.isEmpty()) {
        const auto kept = t_kept.rows.constFind(key);
        if (kept != t_kept.rows.constEnd())
            return *kept;
    }
    holdReadsOf(db);
    if (key.isEmpty())
        return db.openRecordset(sql, params);
    platform::db::Recordset rows = db.openRecordset(sql, params);
    t_kept.rows.insert(key, rows);
    return rows;
}

} // namespace plenora
