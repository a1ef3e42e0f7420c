#pragma once

// What the reads of the saved-design listing share (internal to the design
// store): the columns of their rows as they take them (the totals added as
// the listing adds them, texts read in place where they are ASCII, save
// names as keys, the few texts of a column such as the products each made
// once) and their read transaction.

#include "plan/design/Utf8KeyIndex.h"

#include "platform/db/Database.h"
#include "platform/db/RowView.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <exception>
#include <optional>

namespace plenora::design_store {

// A total as the listing adds it: thousands separators dropped, a text that is
// no whole number counts 0.
qint64 totalOf(QStringView value);
qint64 totalOf(QLatin1StringView value);

// The total in field `index` of a listing's row, read in place.
qint64 totalOf(const platform::db::RowView &row, int index);

// The bytes of a stored text when every one is ASCII: then they are its
// characters as they are.
std::optional<QLatin1StringView> asciiOf(QByteArrayView bytes);

// The bytes of field `index` of a row as a key: a text's own, otherwise
// those of its text (in `scratch`).
QByteArrayView keyOf(const platform::db::RowView &row, int index, QByteArray &scratch);

// Whether design `id` of `ownerId` has rows of set plan 1: a design without a
// row 0 is listed only when it has none.
bool hasProductRows(platform::db::Database &db, const QString &id, const QString &ownerId);

// A text of a listing's row that only its line shows, in memory that every
// row reuses while no line holds it past its row: RowView::text as it is,
// converted in place where it is ASCII.
class TextBuffer
{
public:
    const QString &of(const platform::db::RowView &row, int index);

private:
    const QString &ofAscii(QLatin1StringView ascii);

    QString m_text;
};

// The texts of a column that holds few of them (the products, the payment
// methods), each made once and shared by every line that shows it; a text
// that is the one of the row before is not looked up again.
class FewTexts
{
public:
    const QString &of(const platform::db::RowView &row, int index, QByteArray &scratch)
    {
        return at(numberOf(row, index, scratch));
    }
    // The number of the field's text, the first distinct text numbered 0.
    qsizetype numberOf(const platform::db::RowView &row, int index, QByteArray &scratch)
    {
        const QByteArrayView key = keyOf(row, index, scratch);
        if (m_last >= 0 && key == QByteArrayView(m_lastKey))
            return m_last;
        const qsizetype n = m_numbers.insert(key);
        if (n == m_texts.size())
            m_texts << row.text(index);
        m_lastKey = key.toByteArray();
        m_last = n;
        return n;
    }
    const QString &at(qsizetype number) const { return m_texts[number]; }

private:
    Utf8KeyIndex m_numbers;
    QStringList m_texts;
    QByteArray m_lastKey;
    qsizetype m_last = -1;
};

// Commits the read transaction a reader began, on every way out.
struct ReadTransaction
{
    platform::db::Database &db;
    bool open;
    explicit ReadTransaction(platform::db::Database &database)
        : db(database)
        , open(!database.inTransaction())
    {
        if (open)
            db.execute(QStringLiteral("BEGIN"));
    }
    ~ReadTransaction()
    {
        if (open && db.inTransaction()) {
            try {
                db.execute(QStringLiteral("COMMIT"));
            } catch (const std::exception &) {
                // Nothing was written; the read ends with the connection.
            }
        }
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;
};

} // namespace plenora::design_store
