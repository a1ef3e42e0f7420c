// The premium run of one insured with a main contract and ten riders, on the
// demo installation: what the coverage screen waits for after "保険料計算 (F8)";
// and the run switching between that design and one of eleven other products
// (every run after the first < 10 ms: no rate file is opened again).
#include "calc/CLS_CALCP.h"

#include "plan/testing/FakeHosyouScreen.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "platform/db/Database.h"
#include "platform/text/Money.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using platform::text::Money;

// Times the premium calculation on a demo installation built in a temporary folder. Each benchmark
// builds the installation, points the session at it and writes its designs into the work tables;
// CLS_CALCP is then told which design to price by its tool id. One benchmark prices the same
// design again and again, the other alternates between two. A first untimed run of each design
// loads the rates and shows that the design can be priced, so the loops measure repeat runs.
struct DesignLine
{
    const char *product;
    const char *kata;
    // A number of years, not an age: 60 for LT4 with an insured of 30 gives an end at age 90.
    int hokenkikan;
    // Kept apart from the term above because the two can differ, as in CB4 with 99 and 30.
    int haraikomikikan;
    qint64 sum;
};

// A man of 30: LT4 to age 90 with life, accident, hospital and care riders.
// clang-format off
const DesignLine Design[] = {
    {"LT4", "A", 60, 60, 30000000}, {"TW1", "A", 10, 10, 10000000}, {"DR2", "A", 30, 30, 500000},
    {"AD2", "A", 60, 60, 5000000},  {"DM2", "A", 60, 60, 5000000},  {"HA2", "A", 10, 10, 5000},
    {"HB2", "A", 10, 10, 5000},     {"HE2", "A", 10, 10, 5000},     {"CB4", "A", 99, 30, 3000000},
    {"CC4", "A", 99, 30, 3000000},  {"CF4", "A", 99, 30, 3000000},
};
// clang-format on

const QString Tool = QStringLiteral("MKT1101");

// Finds the work tables through the session's folders, so those have to be set first. The rows are
// plainly inserted, so it is called once for each new installation.
void writeDesign()
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("no work tables");
    // The calculation date is a literal, so the rows don't depend on the day the benchmark runs.
    db->execute(QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, "
                               "KeisanKijyunbi, Haraikomihouhou, PSKubun, Yuryotai, "
                               "Hihokensha_SeibetsuCode, Hihokensha_Age, Zennokaisu) "
                               "VALUES (?, 1, '20260401', ?, 'S', '0', '1', 30, 0)"),
                {Tool, QStringLiteral("月払（口座振替）")});
    db->execute(QStringLiteral("INSERT INTO T_GamenKekka (Id_Tool, Id_Hihokensha, NgFlag) "
                               "VALUES (?, 1, ?)"),
                {Tool, QStringLiteral("　")});
    // Raised before use, so Id_Shohin follows the array order from 1: LT4 gets 1 and CF4 gets 11.
    int id = 0;
    for (const DesignLine &line : Design)
        db->execute(QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, "
                                   "Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Year, "
                                   "Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, "
                                   "Hoken_Hokenryo) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0)"),
                    {Tool, ++id, QString::fromLatin1(line.product), QString::fromLatin1(line.kata), line.hokenkikan,
                     line.haraikomikikan, QVariant::fromValue(Money::fromInteger(line.sum))});
}

// A girl of 0 with eleven whole-life lines paid for life, none of the
// products of the first design.
// clang-format off
const DesignLine WholeLifeDesign[] = {
    {"WT2", "A", 99, 99, 5000},    {"HY1", "A", 99, 99, 5000},    {"HT3", "A", 99, 99, 5000},
    {"HU3", "A", 99, 99, 5000},    {"H13", "A", 99, 99, 5000},    {"WS2", "A", 99, 99, 5000},
    {"WU1", "A", 99, 99, 5000},    {"HZ1", "A", 99, 99, 5000},    {"DH3", "A", 99, 99, 1000000},
    {"WL6", "A", 99, 99, 5000000}, {"WK3", "A", 99, 99, 5000000},
};
// clang-format on
const QString OtherTool = QStringLiteral("MKT1102");

// Uses another tool id than writeDesign, so both designs can stand in the same tables, each with
// insured 1 and lines numbered from 1.
void writeWholeLifeDesign()
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, QStringLiteral("WorkTable"), QString()))
        throw std::runtime_error("no work tables");
    db->execute(QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, "
                               "KeisanKijyunbi, Haraikomihouhou, HaraikomihouhouKeisu, PSKubun, Yuryotai, "
                               "Ninzu, Hihokensha_SeibetsuCode, Hihokensha_Age, Zennokaisu) "
                               "VALUES (?, 1, '20260401', ?, 12, 'S', '0', 1, '2', 0, 0)"),
                {OtherTool, QStringLiteral("月払（口座振替）")});
    db->execute(QStringLiteral("INSERT INTO T_GamenKekka (Id_Tool, Id_Hihokensha, NgFlag) VALUES (?, 1, ?)"),
                {OtherTool, QStringLiteral("　")});
    int id = 0;
    // The term and the payment period are each written twice, as the text 終身 for the Hyoji column
    // and as the number 99 for the Year column.
    for (const DesignLine &line : WholeLifeDesign)
        db->execute(QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, "
                                   "Hoken_ShohinCode, Hoken_KataCode, Hoken_Hokenkikan_Hyoji, "
                                   "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Hyoji, "
                                   "Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, Hoken_Hokenryo, "
                                   "Hoken_YuryotaiFlag) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                    {OtherTool, ++id, QString::fromLatin1(line.product), QString::fromLatin1(line.kata),
                     QStringLiteral("終身"), line.hokenkikan, QStringLiteral("終身"), line.haraikomikikan,
                     QVariant::fromValue(Money::fromInteger(line.sum)), QStringLiteral("　")});
}

// The library may call this several times to settle the iteration count; each call builds a new
// installation, outside the timing.
void BM_PremiumRunOfElevenLines(benchmark::State &state)
{
    QTemporaryDir dir;
    install::registerDemoData();
    install::BuildOptions options;
    options.sourceDir = install::InstallationBuilder::defaultSourceDir();
    install::InstallationBuilder::build(dir.path(), options);
    // writeDesign takes no path, so the session must point at the new folder before it is called.
    plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
    writeDesign();

    plenora::testing::FakeHosyouScreen screen;
    screen.setToolId(Tool);
    const plenora::CLS_CALCP calc(screen);
    // The loop doesn't look at the result, so a design that can't be priced has to be caught here.
    if (!calc.ZOVFunc_SetPremiumAll(Tool)) {
        state.SkipWithError("the design has a line the demo rates do not price");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.ZOVFunc_SetPremiumAll(Tool));
    plenora::resetSession();
}

// Each iteration prices the other of two eleven-line designs of 22 products
// in all, as F8 does when the user switches between them.
void BM_SwitchingBetweenTwoElevenLineDesigns(benchmark::State &state)
{
    QTemporaryDir dir;
    install::registerDemoData();
    install::BuildOptions options;
    options.sourceDir = install::InstallationBuilder::defaultSourceDir();
    install::InstallationBuilder::build(dir.path(), options);
    plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
    writeDesign();
    writeWholeLifeDesign();

    plenora::testing::FakeHosyouScreen screen;
    const plenora::CLS_CALCP calc(screen);
    // Both designs are priced before timing starts; with only one of them, the other's rate files
    // would be opened inside the loop.
    for (const QString &tool : {Tool, OtherTool}) {
        screen.setToolId(tool);
        if (!calc.ZOVFunc_SetPremiumAll(tool)) {
            state.SkipWithError("a design has a line the demo rates do not price");
            return;
        }
    }
    bool other = false;
    for (auto _ : state) {
        // Flipped before use: the first iteration prices OtherTool, the second Tool, the third
        // OtherTool.
        other = !other;
        const QString &tool = other ? OtherTool : Tool;
        // Keeps the screen in step with the argument, since one calc on one screen serves both
        // designs.
        screen.setToolId(tool);
        benchmark::DoNotOptimize(calc.ZOVFunc_SetPremiumAll(tool));
    }
    plenora::resetSession();
}

} // namespace

BENCHMARK(BM_PremiumRunOfElevenLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchingBetweenTwoElevenLineDesigns)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
