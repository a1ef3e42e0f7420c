// The monthly value projection of a girl of 0 with eleven whole-life lines on
// the demo installation: 99 policy years of 12 months for every line, 13,068
// line rows and their totals, what the report run waits for before the
// illustration is written; and the same rows written in one transaction, the
// floor it is held against (target: the projection ≤ 1.3 × that).
#include "calc/CLS_CALCP.h"
#include "calc/CLS_CALCSUII.h"

#include "plan/testing/FakeHosyouScreen.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/text/Money.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>
#include <stdexcept>

namespace {

using platform::text::Money;

struct DesignLine
{
    const char *product;
    const char *kata;
    qint64 sum;
};

// A whole-life medical cover with its riders and further whole-life covers,
// every one paid for life.
// clang-format off
const DesignLine Design[] = {
    {"WT2", "A", 5000},    {"HY1", "A", 5000},    {"HT3", "A", 5000},    {"HU3", "A", 5000},
    {"H13", "A", 5000},    {"WS2", "A", 5000},    {"WU1", "A", 5000},    {"HZ1", "A", 5000},
    {"DH3", "A", 1000000}, {"WL6", "A", 5000000}, {"WK3", "A", 5000000},
};
// clang-format on

const QString Tool = QStringLiteral("MKT1101");

platform::db::Database workTables()
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("no work tables");
    return std::move(*db);
}

void writeDesign()
{
    platform::db::Database db = workTables();
    // A corporate contract: the premiums are split for the accounts at 30 %.
    db.execute(QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, "
                              "KeisanKijyunbi, Haraikomihouhou, HaraikomihouhouKeisu, "
                              "Jikkozeiritsu, PSKubun, Yuryotai, Ninzu, Hihokensha_SeibetsuCode, "
                              "Hihokensha_Age, Zennokaisu) "
                              "VALUES (?, 1, '20260401', ?, 12, ?, 'S', '0', 1, '2', 0, 0)"),
               {Tool, QStringLiteral("月払（口座振替）"), QVariant::fromValue(Money::fromDouble(0.3))});
    db.execute(QStringLiteral("INSERT INTO T_GamenKekka (Id_Tool, Id_Hihokensha, NgFlag) "
                              "VALUES (?, 1, ?)"),
               {Tool, QStringLiteral("　")});
    int id = 0;
    for (const DesignLine &line : Design)
        db.execute(QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, "
                                  "Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Hyoji, "
                                  "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Hyoji, "
                                  "Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, Hoken_Hokenryo, "
                                  "Hoken_YuryotaiFlag) "
                                  "VALUES (?, 1, ?, ?, ?, ?, 99, ?, 99, ?, 0, ?)"),
                   {Tool, ++id, QString::fromLatin1(line.product), QString::fromLatin1(line.kata),
                    QStringLiteral("終身"), QStringLiteral("終身"), QVariant::fromValue(Money::fromInteger(line.sum)),
                    QStringLiteral("　")});
}

qint64 projectedRows()
{
    platform::db::Recordset rs =
        workTables().openRecordset(QStringLiteral("SELECT COUNT(*) FROM T_SuiiJyohoTemp WHERE Id_Tool = ?"), {Tool});
    return rs.field(0).toLongLong();
}

// The demo installation with the design priced and projected once; the
// session's folders point at it while it lives.
struct ProjectedDesign
{
    QTemporaryDir dir;
    plenora::testing::FakeHosyouScreen screen;
    bool ok = false;

    ProjectedDesign()
    {
        install::registerDemoData();
        install::BuildOptions options;
        options.sourceDir = install::InstallationBuilder::defaultSourceDir();
        install::InstallationBuilder::build(dir.path(), options);
        plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
        writeDesign();
        // The design is priced first, as the coverage screen does before a report.
        screen.setToolId(Tool);
        plenora::CLS_CALCP(screen).ZOVFunc_SetPremiumAll(Tool);
        ok = project() && projectedRows() == 13068;
    }
    ~ProjectedDesign() { plenora::resetSession(); }

    bool project() const
    {
        return plenora::CLS_CALCSUII(screen).ZOVFunc_SetSuii(Tool, QStringLiteral("MONTH"),
                                                             QStringLiteral("SHINKEIYAKU"), 0);
    }
};

void BM_MonthlyProjectionOfElevenWholeLifeLines(benchmark::State &state)
{
    const ProjectedDesign design;
    if (!design.ok) {
        state.SkipWithError("the demo design does not project 13,068 rows");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(design.project());
}

// The projection's own rows (both tables) written into the same file as one
// transaction: the floor the projection is held against (target: the
// projection at most 1.3 times this).
void BM_WritingTheProjectionsRowsInOneTransaction(benchmark::State &state)
{
    const ProjectedDesign design;
    if (!design.ok) {
        state.SkipWithError("the demo design does not project 13,068 rows");
        return;
    }
    struct Table
    {
        QString name, insert;
        QList<QVariantList> rows;
    };
    std::vector<Table> tables;
    for (const QString &name : {QStringLiteral("T_SuiiJyohoTemp"), QStringLiteral("T_SuiiJyoho")}) {
        Table t{name, {}, {}};
        platform::db::Recordset rs =
            workTables().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Id_Tool = ?").arg(name), {Tool});
        QStringList columns, marks;
        for (int c = 0; c < rs.fieldCount(); ++c) {
            columns << rs.fieldName(c);
            marks << QStringLiteral("?");
        }
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList row;
            for (int c = 0; c < rs.fieldCount(); ++c)
                row << rs.field(c);
            t.rows << row;
        }
        t.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(name, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        tables.push_back(t);
    }
    for (auto _ : state) {
        platform::db::Database db = workTables();
        platform::db::Transaction write(db);
        for (const Table &t : tables) {
            db.execute(QStringLiteral("DELETE FROM %1 WHERE Id_Tool = ?").arg(t.name), {Tool});
            db.executeMany(t.insert, t.rows);
        }
        write.commit();
    }
}

} // namespace

BENCHMARK(BM_MonthlyProjectionOfElevenWholeLifeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritingTheProjectionsRowsInOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
