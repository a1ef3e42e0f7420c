// Targets: the hand-over with ten riders, the agency look-up and the restore
// of [TORIHO] under 20 ms each; the handling-report workbook with its
// encrypted save under 150 ms; the DI representative application with its
// encrypted save under 250 ms; saving and restoring the DI entries together
// under 20 ms.
#include "second/core/A_HandOver.h"
#include "second/core/A_Main.h"
#include "second/core/A_Toriho.h"
#include "second/core/CLS_TORIHO.h"
#include "second/core/QuorinBags.h"
#include "second/core/QuorinSession.h"
#include "second/writers/RepresentativeWriters.h"

#include "second/testing/HandOver.h"

#include "QuorinFixture.h"

#include "install/generator/GroupDesigns.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/settings/Settings.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Times six operations against one shared demo installation, which is built by whichever benchmark
// asks for it first. Each benchmark calls installation() before its timed loop, so the setup stays
// out of the figures and a filtered run of a single benchmark still finds its files. fullReport()
// and fullDiBag() supply densely filled objects, also built before the loops. The session and its
// g_Kind are shared by the process, so the DI benchmarks set the kind before they make their
// writer.
QuorinInstallation &installation()
{
    static QuorinInstallation inst;
    // A function-level static runs this lambda once per process; later calls only return the
    // reference.
    static const bool ready = [] {
        inst.useAsSession();
        // Ten riders: the WU1 design's six and four more sections.
        QString text =
            install::handOverText(install::groupDesign(QStringLiteral("WU1")), install::Folders::of(inst.root()),
                                  QStringLiteral("TRUE"), QStringLiteral("10"));
        // arg() replaces every %1 in the section, so n = 7 gives [TO7], KIND=H7 and KINDNAME=特約7.
        // The leading line break separates each section from the text before it.
        for (int n = 7; n <= 10; ++n)
            text += QStringLiteral("\r\n[TO%1]\r\nKIND=H%1\r\nKINDNAME=特約%1\r\nKATA=基本型\r\nHOKENKIKAN=終身\r\n"
                                   "HARAIKIKAN=終身\r\nHOKENKINGAKU=1,000\r\n")
                        .arg(n);
        quorin::fixture::writeTextFile(inst.otherFile(QStringLiteral("APPMULTIPLE.ini")), text);
        for (const QString &name :
             {QStringLiteral("一括契約取扱者報告書.xlsx"), QStringLiteral("代表申込書_生活障害保障型定期保険.xlsx")})
            QFile::copy(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE/") + name,
                        inst.root() + QStringLiteral("/TEMPLATE/") + name);
        return true;
    }();
    (void)ready;
    return inst;
}

// Fills the report through the member table, so a member added there is filled here too. Each
// entry holds a pointer to member, hence the double dereference.
quorin::CLS_TORIHO fullReport()
{
    quorin::CLS_TORIHO r;
    // A number takes its highest choice: with choices = 4 it becomes 4, and with choices = 0 it
    // becomes 3. The last branch expects a bool member; std::get throws for any other type.
    for (const quorin::TorihoMember &m : quorin::torihoMembers()) {
        if (const auto text = std::get_if<QString quorin::CLS_TORIHO::*>(&m.field))
            r.**text = QStringLiteral("株式会社みなと精機の記入\r\n二行目");
        else if (const auto number = std::get_if<qint16 quorin::CLS_TORIHO::*>(&m.field))
            r.**number = static_cast<qint16>(m.choices > 0 ? m.choices : 3);
        else
            r.*std::get<bool quorin::CLS_TORIHO::*>(m.field) = true;
    }
    // Set after the loop, so that the loop's two-line text cannot replace it.
    r.txtFATCA = QStringLiteral("3");
    return r;
}

void handOverWithTenRiders(benchmark::State &state)
{
    installation();
    for (auto _ : state)
        benchmark::DoNotOptimize(quorin::F_GetAppMultipleIni());
}
BENCHMARK(handOverWithTenRiders)->Unit(benchmark::kMillisecond);

void agencyLookUp(benchmark::State &state)
{
    installation();
    for (auto _ : state)
        benchmark::DoNotOptimize(quorin::F_GetLastAgbr());
}
BENCHMARK(agencyLookUp)->Unit(benchmark::kMillisecond);

void torihoRestore(benchmark::State &state)
{
    const QString file = installation().otherFile(QStringLiteral("QUORINWORK.ini"));
    // Saved once before timing, so the loop measures the restore alone, each pass into a new
    // object.
    quorin::F_SetIniToriho(file, QStringLiteral("WU1"), fullReport());
    for (auto _ : state) {
        quorin::CLS_TORIHO r;
        benchmark::DoNotOptimize(quorin::F_GetIniToriho(file, QStringLiteral("WU1"), r));
    }
}
BENCHMARK(torihoRestore)->Unit(benchmark::kMillisecond);

void torihoWorkbookWithEncryptedSave(benchmark::State &state)
{
    installation();
    const quorin::CLS_TORIHO report = fullReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("一括契約取扱者報告書.xlsx"));
    for (auto _ : state) {
        platform::excel::Application app;
        // The path is the same in each pass, so from the second one on the file already exists; in
        // Excel, switching alerts off lets SaveAs replace it without a prompt.
        app.setDisplayAlerts(false);
        platform::excel::Workbook &book = app.Workbooks().Add();
        report.MakeExcelToriho(app, book.Name());
        // Done after the report is written, since an Excel workbook must keep at least one visible
        // sheet.
        book.deleteSheetsLike(QStringLiteral("Sheet*"));
        book.SaveAs(path, platform::settings::workbookPassword());
        app.Quit();
    }
}
BENCHMARK(torihoWorkbookWithEncryptedSave)->Unit(benchmark::kMillisecond);

// A DI bag with every member filled: short digit texts and code 1.
std::shared_ptr<quorin::RepresentativeBag> fullDiBag()
{
    auto bag = std::make_shared<quorin::CLS_MOUSIKOMIDIHENSYU>();
    // The key table carries setter pointers; its kind decides which one is called, integer or
    // text.
    for (const auto &k : quorin::CLS_MOUSIKOMIDIHENSYU::keys()) {
        if (k.kind == plenora::PropertyKind::Integer)
            ((*bag).*k.setInteger)(1);
        else
            ((*bag).*k.setText)(QStringLiteral("12"));
    }
    // These follow the loop so that a real name and a full date stand, whatever the loop wrote.
    bag->cMkh().setKeiyakusyanm(QStringLiteral("株式会社みなと精機"));
    bag->cMkh().setKeisankijunbi1(QStringLiteral("2026/12/01"));
    *bag->cTor() = fullReport();
    return bag;
}

void diRepresentativeApplicationWithEncryptedSave(benchmark::State &state)
{
    installation();
    quorin::session().g_Kind = QStringLiteral("DI2");
    const auto bag = fullDiBag();
    const auto writer = quorin::makeRepresentativeWriter(QStringLiteral("DI2"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("代表申込書.xlsx"));
    for (auto _ : state) {
        platform::excel::Application app;
        app.setDisplayAlerts(false);
        platform::excel::Workbook &book = app.Workbooks().Add();
        // SkipWithError marks the run as failed but does not leave the pass, so the save and
        // Quit() below still run.
        if (!writer->ZOVFunc_TransMousikomi(app, book.Name(), *bag))
            state.SkipWithError("the DI representative application was not written");
        book.deleteSheetsLike(QStringLiteral("Sheet*"));
        book.SaveAs(path, platform::settings::workbookPassword());
        app.Quit();
    }
}
BENCHMARK(diRepresentativeApplicationWithEncryptedSave)->Unit(benchmark::kMillisecond);

void diEntriesSavedAndRestored(benchmark::State &state)
{
    installation();
    quorin::session().g_Kind = QStringLiteral("DI2");
    auto bag = fullDiBag();
    const auto writer = quorin::makeRepresentativeWriter(QStringLiteral("DI2"));
    for (auto _ : state) {
        std::shared_ptr<quorin::RepresentativeBag> restored;
        // The restore is tried only if the save succeeded. It starts from an empty pointer in each
        // pass, so no earlier result is reused.
        if (!writer->setIniFile(bag) || !writer->getIniFile(restored))
            state.SkipWithError("the DI entries were not saved and restored");
    }
}
BENCHMARK(diEntriesSavedAndRestored)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
