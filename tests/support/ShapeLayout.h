#pragma once

#include "platform/excel/CellAddress.h"
#include "platform/excel/TemplateBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The layout check of written workbooks with the real client: LibreOffice opens each
// workbook, and by the positions it reports every filled shape (a text box with a text, a
// visible mark) must have its centre inside the cells its template source placed it by and
// not over a cell that prints a label (unless the source says the overlap is meant); a
// ring (an oval) over a printed choice must have its centre within 3 pt of the centre of
// the choice's text as LibreOffice sets it in its cell; and beside the first and last box
// of a row on printed boxes no framed box may stand empty (no text, no shape), a box no
// digit fills. And what the sheet prints as text, as LibreOffice sets it: no number wider
// than its cell (it prints ###), no text wider than its cell or merged area that is clipped
// or runs over a box line, no wrapped text taller than its cell, no text box whose text is
// wider or taller than the box or prints over another's, no text box crossed by the line
// between two printed boxes (one shape over two digit boxes), no label of the template
// written over and no value in a cell the template does not prepare (rows pasted past
// their frame). Each fault names the template, sheet, shape or cell.
//
// A table of cases, one a written workbook and the template sources its sheets come from
// (the sources of one workbook hold no two sheets of one name):
//
//   const LayoutCase cases[] = {
//       {"corporation", dir.filePath("Gan.xlsx"), password, {templateSource("申込書_ガン治療保険.xltx.json"),
//                                                           templateSource("税務確認書.xltx.json")}},
//       …};
//   for (const LayoutResult &r : checkLayouts(cases, dir.path()))
//       EXPECT_TRUE(r.faults.isEmpty()) << r.name << "\n" << r.faults.join("\n");
//
// Needs /usr/bin/python3 with the uno and msoffcrypto modules and LibreOffice: tests that
// use it are real-client suites (their names hold "Client") and skip without them
// (platform::excel::testing::realClientsInstalled()). All cases share one LibreOffice.
// When PLENORA_PAPER_DIR names a folder, each case with `render` leaves its workbook there,
// decrypted, as <name>.xlsx, and each of its `sheetRenders` that sheet alone as <name>.ods
// (`./go paper` renders their first pages into docs/paper).

struct LayoutCase
{
    QString name;
    QString workbook;
    QString password; // empty: the workbook is not encrypted
    QStringList sources;
    // Kept for the renders of the paper (PLENORA_PAPER_DIR, see `./go paper`): the workbook,
    // whose first page is rendered, and sheets rendered alone, by render name.
    bool render = true;
    std::vector<std::pair<QString, QString>> sheetRenders = {}; // {render name, sheet}
    // Sheets the writer renamed, with the template sheet whose placements they take.
    std::vector<std::pair<QString, QString>> renamed = {}; // {written sheet, template sheet}
    // Whether the sheets no source names are checked too: their cells and text boxes show
    // their texts in their room and no box line runs through a text box.
    bool everySheet = false;
};

struct LayoutResult
{
    QString name;
    int checked = 0; // filled shapes placed by cells that were held against their cells
    QStringList faults;
};

// The source of a template under install/templates.
inline QString templateSource(const QString &fileName)
{
    return QStringLiteral(PLENORA_SOURCE_DIR "/install/templates/") + fileName;
}

// The placements of the sources, by template sheet, as the probe reads them.
inline QJsonObject layoutSheets(const QStringList &sources)
{
    QJsonObject sheets;
    for (const QString &source : sources) {
        const platform::excel::TemplateLayout layout = platform::excel::TemplateBuilder::layout(source);
        const QString name = QFileInfo(source).fileName();
        QHash<QString, QJsonObject> shapes;
        for (const auto &s : layout.shapes) {
            QJsonArray beside;
            for (const platform::excel::CellRect &r : s.beside)
                beside.append(platform::excel::formatAddress(r));
            shapes[s.sheet].insert(s.name,
                                   QJsonObject{{QStringLiteral("cell"), platform::excel::formatAddress(s.range)},
                                               {QStringLiteral("kind"), s.kind},
                                               {QStringLiteral("overLabel"), s.overLabel},
                                               {QStringLiteral("ring"), s.ring},
                                               {QStringLiteral("beside"), beside}});
        }
        for (auto it = layout.labels.begin(); it != layout.labels.end(); ++it) {
            QJsonArray labels, prepared;
            for (const platform::excel::CellRect &r : it.value())
                labels.append(platform::excel::formatAddress(r));
            for (const platform::excel::CellRect &r : layout.prepared.value(it.key()))
                prepared.append(platform::excel::formatAddress(r));
            sheets.insert(it.key(), QJsonObject{{QStringLiteral("template"), name},
                                                {QStringLiteral("labels"), labels},
                                                {QStringLiteral("labelTexts"),
                                                 QJsonArray::fromStringList(layout.labelTexts.value(it.key()))},
                                                {QStringLiteral("prepared"), prepared},
                                                {QStringLiteral("shapes"), shapes.value(it.key())}});
        }
    }
    return sheets;
}

// Checks every case with one LibreOffice (its profile and work files in workDir); a case
// LibreOffice could not check has a fault that says why.
template <class Cases>
std::vector<LayoutResult> checkLayouts(const Cases &cases, const QString &workDir)
{
    QJsonArray jobs;
    std::vector<LayoutResult> results;
    const QString paper = qEnvironmentVariable("PLENORA_PAPER_DIR");
    for (const LayoutCase &c : cases) {
        QJsonObject job{{QStringLiteral("name"), c.name},
                        {QStringLiteral("workbook"), QFileInfo(c.workbook).absoluteFilePath()},
                        {QStringLiteral("password"), c.password},
                        {QStringLiteral("sheets"), layoutSheets(c.sources)}};
        QJsonObject renamed;
        for (const auto &[written, templateSheet] : c.renamed)
            renamed.insert(written, templateSheet);
        job.insert(QStringLiteral("as"), renamed);
        job.insert(QStringLiteral("everySheet"), c.everySheet);
        if (c.render && !paper.isEmpty())
            job.insert(QStringLiteral("keep"), QDir(paper).filePath(c.name + QStringLiteral(".xlsx")));
        if (!paper.isEmpty() && !c.sheetRenders.empty()) {
            QJsonArray kept;
            for (const auto &[name, sheet] : c.sheetRenders)
                kept.append(QJsonObject{{QStringLiteral("sheet"), sheet},
                                        {QStringLiteral("path"), QDir(paper).filePath(name + QStringLiteral(".ods"))}});
            job.insert(QStringLiteral("keepSheets"), kept);
        }
        jobs.append(job);
        results.push_back(LayoutResult{c.name, 0, {QStringLiteral("not checked")}});
    }
    QDir().mkpath(workDir);
    const QString jobsPath = QDir(workDir).filePath(QStringLiteral("layout-jobs.json"));
    QFile file(jobsPath);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject{{QStringLiteral("cases"), jobs}}).toJson()) < 0) {
        ADD_FAILURE() << "cannot write " << jobsPath.toStdString();
        return results;
    }
    file.close();
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(PLENORA_SOURCE_DIR "/tests/support/layout_probe.py"), jobsPath,
                 QDir(workDir).filePath(QStringLiteral("layout-profile"))});
    if (!probe.waitForFinished(600000) || probe.exitCode() != 0) {
        ADD_FAILURE() << "the layout probe failed: " << probe.readAllStandardError().toStdString();
        return results;
    }
    const QJsonArray answers =
        QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value(QLatin1String("cases")).toArray();
    for (std::size_t i = 0; i < results.size() && i < std::size_t(answers.size()); ++i) {
        const QJsonObject a = answers.at(int(i)).toObject();
        results[i].checked = a.value(QLatin1String("checked")).toInt();
        results[i].faults.clear();
        for (const QJsonValue &f : a.value(QLatin1String("faults")).toArray())
            results[i].faults << f.toString();
    }
    return results;
}
