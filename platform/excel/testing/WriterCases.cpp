/*
 * Feeds writer tests from case folders and judges their results. The folders are listed as test
 * parameters; a test reads its JSON input through the case, puts the rows into a database and
 * hands the resulting dump back for comparison with the recorded one. An environment variable
 * switches that last step from comparing to recording. Problems with reading a case are reported
 * as non-fatal test failures and yield empty results, so the test goes on running, whereas a bad
 * table or column name throws.
 */
#include "platform/excel/testing/WriterCases.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::excel::testing {

// Joins the names only, without checking that the file exists; an absolute fileName comes back
// unchanged.
QString WriterCase::path(const QString &fileName) const { return QDir(folder).filePath(fileName); }

QByteArray WriterCase::file(const QString &fileName) const
{
    QFile f(path(fileName));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "case " << name.toStdString() << ": cannot read " << fileName.toStdString();
        return {};
    }
    return f.readAll();
}

QJsonObject WriterCase::input(const QString &fileName) const
{
    const QByteArray bytes = file(fileName);
    if (bytes.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON whose top level is an array is refused as well, since callers look up values by
    // key.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        ADD_FAILURE() << "case " << name.toStdString() << ": " << fileName.toStdString() << " at offset "
                      << error.offset << ": " << error.errorString().toStdString();
        return {};
    }
    return doc.object();
}

std::vector<QVariantMap> WriterCase::rows(const QString &table) const
{
    std::vector<QVariantMap> list;
    // A missing "tables" object or table turns into an undefined value along this chain, so the
    // single array check below catches both. An empty array passes and gives no rows. The input
    // file is read and parsed again on each call.
    const QJsonValue rows = input().value(QLatin1String("tables")).toObject().value(table);
    if (!rows.isArray()) {
        ADD_FAILURE() << "case " << name.toStdString() << ": input.json has no rows for " << table.toStdString();
        return list;
    }
    for (const QJsonValue &row : rows.toArray()) {
        QVariantMap values;
        const QJsonObject o = row.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QJsonValue v = it.value();
            if (v.isDouble()) {
                const double d = v.toDouble();
                // JSON has one number type, so whole values are turned back into integers: 3
                // becomes a qint64 and 2.5 stays a double. The limit lies below 2^53, up to which
                // a double holds every integer exactly, and keeps the cast within range; 1e16
                // stays a double.
                values.insert(it.key(), d == std::floor(d) && std::abs(d) < 9e15 ? QVariant(qint64(d)) : QVariant(d));
            } else if (v.isNull()) {
                // Set explicitly because toVariant() would give a valid QVariant holding a null
                // pointer instead of an invalid one.
                values.insert(it.key(), QVariant());
            } else {
                values.insert(it.key(), v.toVariant());
            }
        }
        list.push_back(values);
    }
    return list;
}

// GoogleTest finds this overload through the namespace of WriterCase, so it has to stay in that
// namespace.
void PrintTo(const WriterCase &c, std::ostream *os) { *os << c.name.toStdString(); }

std::vector<WriterCase> writerCases(const QString &casesFolder)
{
    std::vector<WriterCase> cases;
    const QDir dir(casesFolder);
    // Plain files beside the case folders are ignored, and sorting by name keeps the order of the
    // tests repeatable. The braces fill the struct by position, name first and folder second.
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        cases.push_back({name, dir.absoluteFilePath(name)});
    return cases;
}

std::string writerCaseName(const ::testing::TestParamInfo<WriterCase> &info)
{
    std::string name;
    // The ASCII test is needed because isLetterOrNumber() also accepts letters such as 山, which do
    // not fit a char. "a-b" becomes "a_b"; GoogleTest requires unique names, so folders must still
    // differ after the replacement.
    for (const QChar ch : info.param.name)
        name += (ch.unicode() < 128 && (ch.isLetterOrNumber() || ch == QLatin1Char('_'))) ? char(ch.unicode()) : '_';
    return name.empty() ? std::to_string(info.index) : name;
}

// Any other value, "true" included, leaves comparing on.
bool updatingExpectations() { return qEnvironmentVariable("PLENORA_UPDATE_EXPECTED") == QLatin1String("1"); }

::testing::AssertionResult matchesExpectedDump(const WriterCase &c, const QString &dump, const QString &expectedFile)
{
    const QString path = c.path(expectedFile);
    if (updatingExpectations()) {
        const QByteArray bytes = dump.toUtf8();
        // An unchanged expectation is left untouched, so that the case files keep
        // their times and the test programs that list them are not relinked.
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
            return ::testing::AssertionSuccess() << path.toStdString() << " unchanged";
        // The new content replaces the old file only at commit(), so a failed write leaves the
        // earlier expectation in place.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess() << "wrote " << path.toStdString();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "case " << c.name.toStdString() << " has no " << expectedFile.toStdString()
               << "; run with PLENORA_UPDATE_EXPECTED=1 to record it. The writer produced:\n"
               << dump.toStdString();
    // The file is opened without text translation, so line endings and a final newline count in
    // the comparison.
    const QString expected = QString::fromUtf8(in.readAll());
    if (expected == dump)
        return ::testing::AssertionSuccess();

    // Show where the two first part, with a few lines of each around it.
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = dump.split(QLatin1Char('\n'));
    // Counts the equal lines at the start; it may reach the end of the shorter list when one text
    // merely continues the other.
    qsizetype first = 0;
    while (first < want.size() && first < got.size() && want[first] == got[first])
        ++first;
    qsizetype wantEnd = want.size(), gotEnd = got.size();
    // Trims the equal lines at the end, never going back past first. With A B C expected and A X B
    // C written, first is 1, wantEnd ends at 1 and gotEnd at 2: no expected line and one written
    // line differ.
    while (wantEnd > first && gotEnd > first && want[wantEnd - 1] == got[gotEnd - 1]) {
        --wantEnd;
        --gotEnd;
    }
    // The sheet the first difference stands in: the last "sheet" line above it.
    QString where;
    // first equals want.size() when the dump only has extra lines, so the index is held to the
    // last expected line. The search includes the differing line itself.
    for (qsizetype i = std::min(first, want.size() - 1); i >= 0 && where.isEmpty(); --i)
        if (want[i].startsWith(QLatin1String("sheet ")))
            where = want[i];
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << "case " << c.name.toStdString() << ": the workbook differs from " << expectedFile.toStdString()
           << " from line " << (first + 1);
    if (!where.isEmpty())
        result << ", in " << where.toStdString();
    result << " (" << (wantEnd - first) << " expected lines, " << (gotEnd - first)
           << " written lines differ; PLENORA_UPDATE_EXPECTED=1 rewrites it)\n";
    // At most 40 lines are shown per side, while the counts in the message above cover the whole
    // difference.
    const qsizetype context = 2, shown = 40;
    for (qsizetype i = std::max<qsizetype>(0, first - context); i < first; ++i)
        result << "  " << want[i].toStdString() << '\n';
    for (qsizetype i = first; i < wantEnd && i < first + shown; ++i)
        result << "- " << want[i].toStdString() << '\n';
    for (qsizetype i = first; i < gotEnd && i < first + shown; ++i)
        result << "+ " << got[i].toStdString() << '\n';
    // Expected lines serve as the context on both ends because the two texts are equal there.
    for (qsizetype i = wantEnd; i < want.size() && i < wantEnd + context; ++i)
        result << "  " << want[i].toStdString() << '\n';
    return result;
}

void insertRows(platform::db::Database &db, const QString &table, const std::vector<QVariantMap> &rows)
{
    // Jet names in brackets; a bracket inside a name cannot be written, so it is refused.
    auto identifier = [](const QString &name) {
        // Checked row by row as the statements are built, so rows ahead of a bad name have already
        // been inserted when this throws.
        if (name.isEmpty() || name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']')))
            throw std::invalid_argument("bad column or table name in test rows: " + name.toStdString());
        return QLatin1Char('[') + name + QLatin1Char(']');
    };
    for (const QVariantMap &row : rows) {
        QStringList columns, marks;
        QVariantList values;
        // One pass fills all three lists, which keeps names, marks and values aligned. The map
        // iterates in key order: {"Seq": 1, "Name": "山田"} gives ([Name],[Seq]) with the values 山田
        // and 1. Each row gets its own statement, so rows may have different columns.
        for (auto it = row.begin(); it != row.end(); ++it) {
            columns << identifier(it.key());
            marks << QStringLiteral("?");
            values << it.value();
        }
        // The three texts go into one arg() call, which replaces them in a single pass; with
        // chained calls a "%2" inside a name would be taken for a placeholder.
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(identifier(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   values);
    }
}

} // namespace platform::excel::testing
