/*
 * Turns the JSON input of a report case into calls on a ReportFixture and into the fields of an
 * illustration request. The input is read in three parts: loadReportCase fills the fixture,
 * runAfterBuild runs the case's SQL on the work data once the report has built it, and readRequest
 * sets the print options. The parts share two value converters, one for money and one for plain
 * values. An unknown section, field, control or option is recorded as a non-fatal test failure and
 * reading goes on, so one run shows all the misspelt names it meets.
 */
#include "tests/reports/ReportCaseInput.h"

#include "calc/screenstate/HosyouScreenState.h"

#include "platform/text/Money.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace plenora::testing {

using namespace Qt::StringLiterals;

namespace {

QVariant moneyOf(const QJsonValue &v)
{
    return v.isNull() ? QVariant() : QVariant::fromValue(platform::text::Money::fromDouble(v.toDouble()));
}

// JSON numbers become qint64 when whole, else double; null an invalid QVariant.
QVariant plain(const QJsonValue &v)
{
    if (v.isDouble()) {
        // JSON has one number type, so the value decides: 3 and 3.0 both become qint64 3, while
        // 0.5 casts to 0, differs from it and stays a double.
        const double d = v.toDouble();
        return d == double(qint64(d)) ? QVariant(qint64(d)) : QVariant(d);
    }
    // Null is caught before toVariant(), which would give a valid variant holding a nullptr. A
    // missing value is undefined rather than null and comes out of toVariant() invalid too.
    return v.isNull() ? QVariant() : v.toVariant();
}

// ADD_FAILURE does not leave the caller, so the remaining keys are still read.
void unknown(const char *what, const QString &name) { ADD_FAILURE() << what << " has no field " << name.toStdString(); }

// Starts from the fixture's default insured and overwrites just the fields the case names, so
// {"age": 45} changes the age alone. A field given as null is overwritten too, with an empty text
// or 0. Amounts are read as double and cut to whole numbers: 1234.9 gives 1234. The int fields
// give 0 for a number with a fraction, as toInt() does.
ReportFixture::Insured insuredOf(const QJsonObject &o)
{
    ReportFixture::Insured r;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString k = it.key();
        const QJsonValue v = it.value();
        if (k == u"tool")
            r.tool = v.toString();
        else if (k == u"id")
            r.id = v.toInt();
        else if (k == u"kijyunbi")
            r.kijyunbi = v.toString();
        else if (k == u"haraikata")
            r.haraikata = v.toString();
        else if (k == u"contractor")
            r.contractor = v.toString();
        else if (k == u"name")
            r.name = v.toString();
        else if (k == u"birth")
            r.birth = v.toString();
        else if (k == u"age")
            r.age = v.toInt();
        else if (k == u"sex")
            r.sex = v.toString();
        else if (k == u"zennokaisu")
            r.zennokaisu = v.toInt();
        else if (k == u"gokei")
            r.gokei = qint64(v.toDouble());
        else if (k == u"zenno")
            r.zenno = qint64(v.toDouble());
        else if (k == u"shokai")
            r.shokai = qint64(v.toDouble());
        else if (k == u"taxRate")
            r.taxRate = v.toDouble();
        else if (k == u"yuryotai")
            r.yuryotai = v.toString();
        else
            unknown("an insured", k);
    }
    return r;
}

// Works as insuredOf does, from the fixture's default line. The field nenkin goes through plain()
// and so keeps the difference between null, whole number, fraction and text, which the typed
// fields lose.
ReportFixture::Line lineOf(const QJsonObject &o)
{
    ReportFixture::Line r;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString k = it.key();
        const QJsonValue v = it.value();
        if (k == u"tool")
            r.tool = v.toString();
        else if (k == u"insured")
            r.insured = v.toInt();
        else if (k == u"id")
            r.id = v.toInt();
        else if (k == u"product")
            r.product = v.toString();
        else if (k == u"name")
            r.name = v.toString();
        else if (k == u"kata")
            r.kata = v.toString();
        else if (k == u"kataName")
            r.kataName = v.toString();
        else if (k == u"hoki")
            r.hoki = v.toString();
        else if (k == u"hokiYear")
            r.hokiYear = v.toInt();
        else if (k == u"hara")
            r.hara = v.toString();
        else if (k == u"haraYear")
            r.haraYear = v.toInt();
        else if (k == u"sum")
            r.sum = qint64(v.toDouble());
        else if (k == u"premium")
            r.premium = qint64(v.toDouble());
        else if (k == u"kogaku")
            r.kogaku = v.toString();
        else if (k == u"yuryotaiFlag")
            r.yuryotaiFlag = v.toString();
        else if (k == u"koshingo")
            r.koshingo = qint64(v.toDouble());
        else if (k == u"nenkin")
            r.nenkin = plain(v);
        else
            unknown("a line", k);
    }
    return r;
}

// The screen controls a case may fill, by the name used as the key in its JSON. A control without
// a row here is reported as unknown, so a case that needs another one needs a new row first.
const std::pair<const char16_t *, HosyouControl> kControls[] = {
    {u"cbHokenSyu", HosyouControl::cbHokenSyu},
    {u"cbKei", HosyouControl::cbKei},
    {u"cbHokenTerm", HosyouControl::cbHokenTerm},
    {u"cbHaraiTerm", HosyouControl::cbHaraiTerm},
    {u"txtHokenSum", HosyouControl::txtHokenSum},
    {u"cbYear", HosyouControl::cbYear},
    {u"txtYear", HosyouControl::txtYear},
    {u"txtMonth", HosyouControl::txtMonth},
    {u"txtDay", HosyouControl::txtDay},
    {u"txtYears", HosyouControl::txtYears},
    {u"cbZokugara", HosyouControl::cbZokugara},
    {u"txtOkyakuName", HosyouControl::txtOkyakuName},
    {u"txtName", HosyouControl::txtName},
    {u"txtCalDate", HosyouControl::txtCalDate},
    {u"cbHaraikomihouhou", HosyouControl::cbHaraikomihouhou},
    {u"txtBeforeCnt", HosyouControl::txtBeforeCnt},
    {u"cbUryan", HosyouControl::cbUryan},
    {u"cbYearTokuyaku", HosyouControl::cbYearTokuyaku},
    {u"lbSyokaiSum", HosyouControl::lbSyokaiSum},
    {u"lbHokenSum", HosyouControl::lbHokenSum},
};

// A missing key, or a value that is not an array, gives an empty array. The loops over it then do
// nothing, which makes each section read this way optional.
QJsonArray list(const QJsonObject &input, const char *key) { return input.value(QLatin1String(key)).toArray(); }

} // namespace

// Applies the sections in the order of the code, whatever their order in the JSON: insured
// persons, lines, value tables, then screen texts. Within a section the order of the array is
// kept. Call it before the report is built; runAfterBuild serves the statements that must wait.
void loadReportCase(ReportFixture &fx, const QJsonObject &input)
{
    // Holds "afterBuild" and "request" as well, though they are not loaded here: runAfterBuild and
    // readRequest take them from the same object, and without these entries such a case would
    // fail. A new section must be added here as well as read.
    static const QStringList known = {u"insured"_s,    u"lines"_s,    u"yearly"_s,     u"monthly"_s,
                                      u"matrix"_s,     u"notes"_s,    u"tables"_s,     u"screen"_s,
                                      u"bobunbango"_s, u"lastAgBr"_s, u"afterBuild"_s, u"request"_s};
    for (const QString &key : input.keys())
        if (!known.contains(key))
            ADD_FAILURE() << "input.json has no key " << key.toStdString() << " of a report case";

    for (const QJsonValue &v : list(input, "insured"))
        fx.insured(insuredOf(v.toObject()));
    for (const QJsonValue &v : list(input, "lines"))
        fx.line(lineOf(v.toObject()));
    for (const QJsonValue &v : list(input, "yearly")) {
        const QJsonObject o = v.toObject();
        // Only the insured and the tool have defaults of their own: {"from": 1, "to": 10} calls
        // yearly(1, 10, 1, "MKT1101"). A missing bound reads as 0.
        fx.yearly(o.value(QLatin1String("from")).toInt(), o.value(QLatin1String("to")).toInt(),
                  o.value(QLatin1String("insured")).toInt(1), o.value(QLatin1String("tool")).toString(u"MKT1101"_s));
    }
    for (const QJsonValue &v : list(input, "monthly")) {
        const QJsonObject o = v.toObject();
        fx.monthly(o.value(QLatin1String("years")).toInt(), o.value(QLatin1String("insured")).toInt(1),
                   o.value(QLatin1String("tool")).toString(u"MKT1101"_s));
    }
    for (const QJsonValue &v : list(input, "matrix")) {
        const QJsonObject o = v.toObject();
        // The kata may be text, number or null, so it is passed as a variant; left out, it arrives
        // as an invalid one.
        fx.matrix(o.value(QLatin1String("code")).toString(), plain(o.value(QLatin1String("kata"))),
                  o.value(QLatin1String("statements")).toString());
    }
    for (const QJsonValue &v : list(input, "notes")) {
        const QJsonObject o = v.toObject();
        fx.note(o.value(QLatin1String("product")).toString(), o.value(QLatin1String("kata")).toString(),
                o.value(QLatin1String("mongon1")).toString(), o.value(QLatin1String("mongon2")).toString(),
                o.value(QLatin1String("category")).toString(u"Sekkeisho"_s));
    }
    for (const QJsonValue &v : list(input, "tables")) {
        const QJsonObject o = v.toObject();
        install::TableData data;
        data.category = o.value(QLatin1String("category")).toString();
        data.productCode = o.value(QLatin1String("product")).toString();
        data.table = o.value(QLatin1String("table")).toString();
        for (const QJsonValue &c : o.value(QLatin1String("columns")).toArray())
            data.columns << c.toString();
        // Names of the columns whose values are amounts. With columns ["A", "B"] and money ["B"],
        // the row ["x", 1000] becomes the text "x" and a Money of 1000, where plain() would have
        // given qint64 1000.
        QStringList money;
        for (const QJsonValue &c : o.value(QLatin1String("money")).toArray())
            money << c.toString();
        for (const QJsonValue &r : o.value(QLatin1String("rows")).toArray()) {
            const QJsonArray cells = r.toArray();
            // A row of the wrong length is reported but still added, so the failure names the
            // table and the load continues.
            if (cells.size() != data.columns.size())
                ADD_FAILURE() << data.table.toStdString() << ": a row of " << cells.size() << " values for "
                              << data.columns.size() << " columns";
            QVariantList row;
            // The column index is checked before columns[i] is read, since a row may be longer
            // than the column list. Cells beyond it are converted as plain values.
            for (qsizetype i = 0; i < cells.size(); ++i)
                row << (i < data.columns.size() && money.contains(data.columns[i]) ? moneyOf(cells[i])
                                                                                   : plain(cells[i]));
            data.rows << row;
        }
        fx.rows(data);
    }
    const QJsonObject screen = input.value(QLatin1String("screen")).toObject();
    for (auto it = screen.begin(); it != screen.end(); ++it) {
        // Compares the JSON key with the UTF-16 name of each row; the first match wins.
        const auto *control = std::find_if(std::begin(kControls), std::end(kControls),
                                           [&](const auto &c) { return it.key() == QStringView(c.first); });
        if (control == std::end(kControls)) {
            unknown("the screen", it.key());
            continue;
        }
        // Each control takes an array, with the position as its row: ["a", "b"] sets row 0 to "a"
        // and row 1 to "b". The entries must be JSON strings, since toString() gives an empty text
        // for a number.
        const QJsonArray rows = it.value().toArray();
        for (qsizetype row = 0; row < rows.size(); ++row)
            fx.screen.setText(control->second, int(row), rows[row].toString());
    }
    // Three cases are kept apart: a missing key leaves the fixture's value, null clears it to
    // nullopt, and a text sets it. That is why contains() is asked first. The same holds for
    // lastAgBr below.
    if (input.contains(QLatin1String("bobunbango"))) {
        const QJsonValue v = input.value(QLatin1String("bobunbango"));
        fx.bobunbango = v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
    }
    if (input.contains(QLatin1String("lastAgBr"))) {
        const QJsonValue v = input.value(QLatin1String("lastAgBr"));
        fx.lastAgBr = v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
    }
}

// Runs the case's statements in array order on the fixture's work data, so a later statement can
// build on an earlier one. Call it once the build has made that data.
void runAfterBuild(const ReportFixture &fx, const QJsonObject &input)
{
    for (const QJsonValue &v : list(input, "afterBuild")) {
        const QJsonObject o = v.toObject();
        // Zero-based positions of the parameters that are amounts, unlike the column names used
        // for tables. With params [5, 1000] and money [1], the 5 is bound as qint64 and the 1000
        // as Money.
        QList<qsizetype> money;
        for (const QJsonValue &m : o.value(QLatin1String("money")).toArray())
            money << m.toInteger();
        QVariantList params;
        const QJsonArray values = o.value(QLatin1String("params")).toArray();
        for (qsizetype i = 0; i < values.size(); ++i)
            params << (money.contains(i) ? moneyOf(values[i]) : plain(values[i]));
        fx.executeOnWork(o.value(QLatin1String("sql")).toString(), params);
    }
}

// Sets just the options the case names; the others keep what the caller put into the request. A
// key outside the common options goes to extra, which returns true when it has taken it. If extra
// is empty or returns false, the key is reported as unknown.
void readRequest(reports::IllustrationRequest &request, const QJsonObject &input,
                 const std::function<bool(const QString &, bool)> &extra)
{
    const QJsonObject r = input.value(QLatin1String("request")).toObject();
    for (auto it = r.begin(); it != r.end(); ++it) {
        const QString k = it.key();
        // Read for each key, also for those that hold text, where it is false. As extra receives
        // this flag and not the JSON value, it can serve on/off options only.
        const bool on = it.value().toBool();
        if (k == u"strKeikaType")
            request.strKeikaType = it.value().toString();
        else if (k == u"strHyojiType")
            request.strHyojiType = it.value().toString();
        else if (k == u"bTaxtype")
            request.bTaxtype = on;
        else if (k == u"bHyoshi")
            request.bHyoshi = on;
        else if (k == u"bKeiyakugaiyo")
            request.bKeiyakugaiyo = on;
        else if (k == u"bGokeihyo")
            request.bGokeihyo = on;
        else if (k == u"bMeisai")
            request.bMeisai = on;
        else if (k == u"bKobetsu")
            request.bKobetsu = on;
        else if (k == u"bKeirishori")
            request.bKeirishori = on;
        else if (!extra || !extra(k, on))
            unknown("the request", k);
    }
}

} // namespace plenora::testing
