/*
 * Builds the column lists and the CREATE TABLE scripts of the upsell tables from a few shared
 * lists. filterItems is the source of the filter columns: filterColumns flattens it into suffixes,
 * and filterColumnList and filterColumnsSql put a table prefix before each. customerColumns feeds
 * the customer tables in the same way through customerColumnsSql. The lists are function-local
 * statics, built at the first call and then handed out by reference, so their order is fixed while
 * the program runs. The scripts create tables unconditionally and therefore expect a database that
 * does not have them yet.
 */
#include "dormant/upsell/UpsellTables.h"

namespace plenora::upsell {

const QStringList &customerColumns()
{
    // Suffixes only, because several tables use them under their own prefix: KOKYAKU_ID becomes
    // W0001_KOKYAKU_ID, W0004_KOKYAKU_ID and T1001_KOKYAKU_ID. A new entry also needs a decision
    // in customerColumnType, where an unlisted suffix becomes TEXT.
    static const QStringList columns = {
        QStringLiteral("KOKYAKU_ID"),
        QStringLiteral("SENTAKU"),
        QStringLiteral("HIHOKENSHA_SHIMEI"),
        QStringLiteral("HIHOKENSHA_SEIBETSU"),
        QStringLiteral("HIHOKENSHA_SEINENGAPPI"),
        QStringLiteral("HIHOKENSHA_MANNENREI"),
        QStringLiteral("HIHOKENSHA_HOKENNENREI_YUKOKIGEN"),
        QStringLiteral("KEIYAKU_KEIYAKUBI"),
        QStringLiteral("KEIYAKU_KEIKAGENGETSU"),
        QStringLiteral("KEIYAKU_MANKIBI"),
        QStringLiteral("KEIYAKU_ZANNENGETSU"),
        QStringLiteral("KEIYAKU_HOKENSHURUI"),
        QStringLiteral("HOKENKIKAN"),
        QStringLiteral("HOKENKINGAKU"),
        QStringLiteral("NYUINNICHIGAKU"),
        QStringLiteral("HOKENRYO"),
        QStringLiteral("KEIYAKUKEITAI"),
        QStringLiteral("KEIYAKUSHA_SHIMEI"),
        QStringLiteral("HOKENGAISHA"),
    };
    return columns;
}

const QList<FilterItem> &filterItems()
{
    using F = UpsellFilter;
    using K = FilterItemKind;
    static const QList<FilterItem> items = [] {
        QList<FilterItem> list;
        // Appends one filter item and derives its column suffixes from name and kind. The member
        // pointers in `values` must match those suffixes in number and order: one for Text, from
        // and to for Number, and from-year, from-month, to-year, to-month for the two year-month
        // kinds. A swapped pair would still compile, since all of them point to QString members.
        auto item = [&list](const char *name, K kind, const char *column, bool F::*flag, QList<QString F::*> values,
                            const char *lower = "", const char *upper = "") {
            FilterItem it{QString::fromLatin1(name),
                          kind,
                          QString::fromLatin1(column),
                          flag,
                          values,
                          {},
                          QString::fromLatin1(lower),
                          QString::fromLatin1(upper)};
            const QString n = it.name;
            switch (kind) {
            // The plan has an empty name, so its two suffixes are spelled out; derived ones would
            // come out as a bare "_ATAI".
            case K::Plan: it.valueSuffixes = {QStringLiteral("SHISAKUMEISHO"), QStringLiteral("SHISAKUKEITAI")}; break;
            case K::Text:
            case K::TypeText: it.valueSuffixes = {n + QStringLiteral("_ATAI")}; break;
            case K::Month:
            case K::Number: it.valueSuffixes = {n + QStringLiteral("_FROM"), n + QStringLiteral("_TO")}; break;
            // Four columns, year before month on each side: KEIYAKUBI gives KEIYAKUBI_FROM_NEN,
            // KEIYAKUBI_FROM_TSUKI, KEIYAKUBI_TO_NEN and KEIYAKUBI_TO_TSUKI.
            case K::YearMonthDate:
            case K::YearMonthPeriod:
                it.valueSuffixes = {n + QStringLiteral("_FROM_NEN"), n + QStringLiteral("_FROM_TSUKI"),
                                    n + QStringLiteral("_TO_NEN"), n + QStringLiteral("_TO_TSUKI")};
                break;
            }
            list.append(it);
        };
        // clang-format off
        item("", K::Plan, "", nullptr, {&F::strPlan, &F::strPlanKeitai});
        // The order of these calls is the order of the filter columns in W0002, T1004 and T2001,
        // so moving a call moves its columns in each newly created table and in each generated
        // column list.
        item("SEIBETSU", K::Text, "T1001_HIHOKENSHA_SEIBETSU", &F::bSeibetsu, {&F::strSeibetsu});
        item("TANJYOZUKI", K::Month, "T1001_HIHOKENSHA_SEINENGAPPI", &F::bTanjyozuki,
             {&F::strTanjyozukiFrom, &F::strTanjyozukiTo}, "1", "12");
        item("MANNENREI", K::Number, "T1001_HIHOKENSHA_MANNENREI", &F::bMannenrei,
             {&F::strMannenreiFrom, &F::strMannenreiTo}, "0", "99");
        // The bounds are ISO texts like the dates in the customer columns. With year, month and
        // day at fixed width, text order is also date order.
        item("HOKENNENREIKIGEN", K::YearMonthDate, "T1001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN", &F::bHokennenreikigen,
             {&F::strHokennenreikigenFromYear, &F::strHokennenreikigenFromMonth, &F::strHokennenreikigenToYear,
              &F::strHokennenreikigenToMonth}, "1900-01-01", "9999-12-31");
        item("KEIYAKUBI", K::YearMonthDate, "T1001_KEIYAKU_KEIYAKUBI", &F::bKeiyakubi,
             {&F::strKeiyakubiFromYear, &F::strKeiyakubiFromMonth, &F::strKeiyakubiToYear, &F::strKeiyakubiToMonth},
             "1900-01-01", "9999-12-31");
        // The bounds use the column's years × 100 + months form, so 9912 reads as 99 years and 12
        // months. The item name KEIKANENGETSU is not the customer column's KEIKAGENGETSU: the
        // first names the filter columns, the second the compared column, and the two must not be
        // interchanged.
        item("KEIKANENGETSU", K::YearMonthPeriod, "T1001_KEIYAKU_KEIKAGENGETSU", &F::bKeikanensu,
             {&F::strKeikanensuFromYear, &F::strKeikanensuFromMonth, &F::strKeikanensuToYear,
              &F::strKeikanensuToMonth}, "0", "9912");
        // The item is called MANKIBI in the tables but Manryobi in the UpsellFilter members; only
        // this call ties the two together.
        item("MANKIBI", K::YearMonthDate, "T1001_KEIYAKU_MANKIBI", &F::bManryobi,
             {&F::strManryobiFromYear, &F::strManryobiFromMonth, &F::strManryobiToYear, &F::strManryobiToMonth},
             "1900-01-01", "9999-12-31");
        item("ZANKIKAN", K::YearMonthPeriod, "T1001_KEIYAKU_ZANNENGETSU", &F::bZanhokenkikan,
             {&F::strZanhokenkikanFromYear, &F::strZanhokenkikanFromMonth, &F::strZanhokenkikanToYear,
              &F::strZanhokenkikanToMonth}, "0", "9912");
        item("HOKENSHURUI", K::TypeText, "T1001_KEIYAKU_HOKENSHURUI", &F::bHokenshurui, {&F::strHokenshurui});
        // Here the filter suffix and the compared column differ altogether: SHIBOHOSHO_FROM and
        // SHIBOHOSHO_TO limit T1001_HOKENKINGAKU. The column therefore has to be given explicitly
        // and cannot be built from the item name.
        item("SHIBOHOSHO", K::Number, "T1001_HOKENKINGAKU", &F::bHokenkingaku,
             {&F::strHokenkingakuFrom, &F::strHokenkingakuTo}, "0", "999999999");
        item("NYUINNICHIGAKU", K::Number, "T1001_NYUINNICHIGAKU", &F::bNyuinnichigaku,
             {&F::strNyuinnichigakuFrom, &F::strNyuinnichigakuTo}, "0", "999999999");
        item("HOKENRYO", K::Number, "T1001_HOKENRYO", &F::bHokenryo, {&F::strHokenryoFrom, &F::strHokenryoTo},
             "0", "999999999");
        item("KEIYAKUKEITAI", K::Text, "T1001_KEIYAKUKEITAI", &F::bKeiyakukeitai, {&F::strKeiyakukeitai});
        // clang-format on
        return list;
    }();
    return items;
}

const QList<FilterColumn> &filterColumns()
{
    // Flattens the items in order, each flag directly before its values, so SEIBETSU yields
    // SEIBETSU_FLAG and then SEIBETSU_ATAI. The 13 items with a flag give 13 flag columns, and all
    // 14 items together give 35 value columns, 48 in total.
    static const QList<FilterColumn> columns = [] {
        QList<FilterColumn> c;
        for (const FilterItem &item : filterItems()) {
            // The plan carries a null flag pointer and so adds only its two value columns.
            if (item.flag)
                c.append({item.name + QStringLiteral("_FLAG"), FilterKind::Flag});
            for (const QString &suffix : item.valueSuffixes)
                c.append({suffix, FilterKind::Value});
        }
        return c;
    }();
    return columns;
}

QString filterColumnList(const QString &prefix)
{
    // With the prefix "T1004_" the result starts "T1004_SHISAKUMEISHO, T1004_SHISAKUKEITAI,
    // T1004_SEIBETSU_FLAG". Lists made for two prefixes line up position by position, which a copy
    // between two filter tables depends on.
    QStringList names;
    for (const FilterColumn &c : filterColumns())
        names.append(prefix + c.suffix);
    return names.join(QStringLiteral(", "));
}

// The headings follow the order of customerColumns, but the column names are written out here, so
// a renamed customer column has to be changed in both places. "ID" stands for W0001_KOKYAKU_ID,
// the customer's number, and not for the row key W0001_ID.
const QList<SortHeading> &sortHeadings()
{
    // clang-format off
    static const QList<SortHeading> headings = {
        {QStringLiteral("ID"), QStringLiteral("W0001_KOKYAKU_ID")},
        {QStringLiteral("選択"), QStringLiteral("W0001_SENTAKU")},
        {QStringLiteral("氏名"), QStringLiteral("W0001_HIHOKENSHA_SHIMEI")},
        {QStringLiteral("性別"), QStringLiteral("W0001_HIHOKENSHA_SEIBETSU")},
        {QStringLiteral("生年月日"), QStringLiteral("W0001_HIHOKENSHA_SEINENGAPPI")},
        {QStringLiteral("満年齢"), QStringLiteral("W0001_HIHOKENSHA_MANNENREI")},
        {QStringLiteral("保年期限"), QStringLiteral("W0001_HIHOKENSHA_HOKENNENREI_YUKOKIGEN")},
        {QStringLiteral("契約日"), QStringLiteral("W0001_KEIYAKU_KEIYAKUBI")},
        {QStringLiteral("経過年月"), QStringLiteral("W0001_KEIYAKU_KEIKAGENGETSU")},
        {QStringLiteral("満期日"), QStringLiteral("W0001_KEIYAKU_MANKIBI")},
        {QStringLiteral("残保険年月"), QStringLiteral("W0001_KEIYAKU_ZANNENGETSU")},
        {QStringLiteral("保険種類"), QStringLiteral("W0001_KEIYAKU_HOKENSHURUI")},
        {QStringLiteral("保期"), QStringLiteral("W0001_HOKENKIKAN")},
        {QStringLiteral("死亡保障額"), QStringLiteral("W0001_HOKENKINGAKU")},
        {QStringLiteral("入院日額"), QStringLiteral("W0001_NYUINNICHIGAKU")},
        {QStringLiteral("年間算保険料"), QStringLiteral("W0001_HOKENRYO")},
        {QStringLiteral("法/個"), QStringLiteral("W0001_KEIYAKUKEITAI")},
        {QStringLiteral("契約者名"), QStringLiteral("W0001_KEIYAKUSHA_SHIMEI")},
        {QStringLiteral("引受保険会社"), QStringLiteral("W0001_HOKENGAISHA")},
    };
    // clang-format on
    return headings;
}

namespace {

// The column types of the customer columns (dates are ISO texts).
QString customerColumnType(const QString &suffix)
{
    // These columns must be INTEGER so that they compare and sort by value; as texts, "9" would
    // come after "10". The two KEIKAGENGETSU and ZANNENGETSU periods belong here because they are
    // held as a single number.
    static const QStringList numbers = {
        QStringLiteral("KOKYAKU_ID"),
        QStringLiteral("HIHOKENSHA_MANNENREI"),
        QStringLiteral("KEIYAKU_KEIKAGENGETSU"),
        QStringLiteral("KEIYAKU_ZANNENGETSU"),
        QStringLiteral("HOKENKINGAKU"),
        QStringLiteral("NYUINNICHIGAKU"),
        QStringLiteral("HOKENRYO"),
    };
    return numbers.contains(suffix) ? QStringLiteral("INTEGER") : QStringLiteral("TEXT");
}

QString customerColumnsSql(const QString &prefix, bool withName)
{
    QStringList parts;
    for (const QString &suffix : customerColumns()) {
        // Without the name, 18 of the 19 columns remain. T1001 is built this way, and the names go
        // to T1006, whose rows carry the same customer number.
        if (!withName && suffix == u"HIHOKENSHA_SHIMEI")
            continue;
        parts.append(prefix + suffix + u' ' + customerColumnType(suffix));
    }
    return parts.join(QStringLiteral(", "));
}

// Gives flags a default of 0 and leaves values nullable. An INSERT may therefore name just the
// items it switches on: the others stay off, with null values.
QString filterColumnsSql(const QString &prefix)
{
    QStringList parts;
    for (const FilterColumn &c : filterColumns())
        parts.append(
            prefix + c.suffix
            + (c.kind == FilterKind::Flag ? QStringLiteral(" INTEGER NOT NULL DEFAULT 0") : QStringLiteral(" TEXT")));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString upsellDatabaseSchema()
{
    // The customer column text has no comma at either end, so the W0001 part supplies the one
    // after W0001_ID itself. W0004 has the same customer columns but no row key of its own. The
    // lock counter and lock flag in T0002 start at 0 when an INSERT leaves them out.
    return QStringLiteral("CREATE TABLE T0001 (T0001_ID INTEGER, T0001_HOZON_MEISHO TEXT, T0001_YOMIKOMIBI TEXT, "
                          "T0001_KENSU INTEGER, T0001_KEISAN_JIKKOBI TEXT, T0001_DATA_DIR TEXT, "
                          "T0001_PASSWORD TEXT, T0001_PASSDATE TEXT);\n"
                          "CREATE TABLE T0002 (T0002_PASSWORD TEXT, T0002_DATE TEXT, "
                          "T0002_LOCK_CNT INTEGER NOT NULL DEFAULT 0, T0002_LOCK_FLAG INTEGER NOT NULL DEFAULT 0);\n")
           + QStringLiteral("CREATE TABLE W0001 (W0001_ID INTEGER PRIMARY KEY AUTOINCREMENT, ")
           + customerColumnsSql(QStringLiteral("W0001_"), true) + QStringLiteral(");\n")
           + QStringLiteral("CREATE TABLE W0002 (") + filterColumnsSql(QStringLiteral("W0002_"))
           + QStringLiteral(");\n"
                            "CREATE TABLE W0003 (W0003_NARABIKAE_ID INTEGER, W0003_NARABIKAE_KOMOKU TEXT, "
                            "W0003_NARABIKAE_JYUNBAN TEXT);\n")
           + QStringLiteral("CREATE TABLE W0004 (") + customerColumnsSql(QStringLiteral("W0004_"), true)
           + QStringLiteral(");\n"
                            "CREATE TABLE W0005 (W0005_ID INTEGER, W0005_HIHOKENSHA_SHIMEI TEXT, "
                            "W0005_HIHOKENSHA_SEIBETSU TEXT, W0005_HIHOKENSHA_SEINENGAPPI TEXT, "
                            "W0005_KEIYAKUSHA_SHIMEI TEXT, W0005_HIHOKENSHA_MANNENREI INTEGER, W0005_PSKUBUN TEXT, "
                            "W0005_HOKENRYO INTEGER, W0005_ZENNOKAISU INTEGER, W0005_1_KATAMEISHO TEXT, "
                            "W0005_1_HOKENKIKAN TEXT, W0005_1_HARAIKOMIKIKAN TEXT, W0005_1_HOKENKINGAKU INTEGER);\n");
}

QString dataSetSchema()
{
    // T1002 to T1005 each begin with a HOZON_ID column, which ties a saved list's header,
    // customers, filter and sort order together. T1001 has none, as it holds the customers of the
    // whole data set.
    return QStringLiteral("CREATE TABLE T1001 (") + customerColumnsSql(QStringLiteral("T1001_"), false)
           + QStringLiteral(");\n"
                            "CREATE TABLE T1002 (T1002_HOZON_ID INTEGER, T1002_HOZONMEISHO TEXT, T1002_HOZONBI TEXT, "
                            "T1002_KENSU INTEGER, T1002_SHISAKU TEXT, T1002_SHISAKUKEITAI TEXT);\n"
                            "CREATE TABLE T1003 (T1003_HOZON_ID INTEGER, T1003_ID INTEGER, T1003_KOKYAKU_ID INTEGER, "
                            "T1003_SENTAKU TEXT);\n"
                            "CREATE TABLE T1004 (T1004_HOZON_ID INTEGER, ")
           + filterColumnsSql(QStringLiteral("T1004_"))
           + QStringLiteral(");\n"
                            "CREATE TABLE T1005 (T1005_HOZON_ID INTEGER, T1005_NARABIKAE_ID INTEGER, "
                            "T1005_NARABIKAE_KOMOKU TEXT, T1005_NARABIKAE_JYUNBAN TEXT);\n");
}

QString dataSetNameSchema()
{
    // Kept apart from dataSetSchema because this table lives in a database file of its own.
    return QStringLiteral("CREATE TABLE T1006 (T1006_KOKYAKU_ID INTEGER, T1006_HIHOKENSHA_SHIMEI TEXT);\n");
}

QString planSchema()
{
    // The added T2001_HOKENSHURUI is a separate column from the filter's T2001_HOKENSHURUI_FLAG
    // and T2001_HOKENSHURUI_ATAI. It does not clash with them because the generated names always
    // carry an ending.
    return QStringLiteral("CREATE TABLE T2001 (") + filterColumnsSql(QStringLiteral("T2001_"))
           + QStringLiteral(", T2001_HOKENSHURUI TEXT, T2001_TOOLNAME TEXT);\n"
                            "CREATE TABLE T2002 (T2002_PSKUBUN TEXT, T2002_HOKENRYO INTEGER, T2002_ZENNOKAISU INTEGER, "
                            "T2002_1_KATAMEISHO TEXT, T2002_1_HOKENKIKAN TEXT, T2002_1_HARAIKOMIKIKAN TEXT, "
                            "T2002_1_HOKENKINGAKU INTEGER, T2002_AGE_FROM INTEGER, T2002_AGE_TO INTEGER, "
                            "T2002_SEX_FROM TEXT, T2002_HARAIKATA TEXT);\n");
}

} // namespace plenora::upsell
