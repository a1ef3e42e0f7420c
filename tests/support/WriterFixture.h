#pragma once

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Makes the Template folder of `install` one, `folder`, that holds the demo
// template `fileName` as `change` leaves it.
inline void installTemplateChanged(TestInstallation &install, const QString &folder, const QString &fileName,
                                   const std::function<void(platform::excel::Workbook &)> &change)
{
    platform::excel::Application maker;
    platform::excel::Workbook &tpl = maker.Workbooks().Open(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE/") + fileName);
    change(tpl);
    QDir().mkpath(folder);
    tpl.SaveAs(folder + u'/' + fileName);
    tpl.Close(false);
    install.executeOnSystem(QStringLiteral("DELETE FROM T_FILEDIR WHERE Category = 'Template'"));
    install.addFileRow(QStringLiteral("Template"), folder);
}

// Makes the Template folder of `install` one, `folder`, that holds the demo
// template `fileName` with the shape `shape` of sheet `sheet` (its number or
// its name) renamed away.
template <class Sheet>
void installTemplateWithout(TestInstallation &install, const QString &folder, const QString &fileName,
                            const Sheet &sheet, const QString &shape)
{
    installTemplateChanged(install, folder, fileName, [&](platform::excel::Workbook &tpl) {
        tpl.Sheets(sheet).Shapes(shape).setName(QStringLiteral("gone"));
    });
}

// What the real clients read of a saved workbook: "WRONG-PASSWORD-REFUSED"
// when the password tool refuses another password, "SHEETS=" and the sheet
// names, then the text of LibreOffice's PDF of it (work files in `workDir`).
// Empty, with a test failure, when a client failed.
inline QString readWorkbookByRealClients(const QString &path, const QString &password, const QString &workDir)
{
    QProcess client;
    client.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(PLENORA_SOURCE_DIR "/tests/applications/real_client.py"), path, password, workDir});
    if (!client.waitForFinished(240000) || client.exitCode() != 0) {
        ADD_FAILURE() << client.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(client.readAllStandardOutput());
}

// The text pdftotext reads (layout kept) from a PDF document, written to
// `path` first (a printed job's bytes). Needs platform_excel_testing.
inline QString pdfText(const QByteArray &pdf, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return {};
    }
    file.close();
    return platform::excel::testing::pdfText(path, true);
}

// The fixture of the application writers' tests: an installation whose
// Template folder is the demo installation's, and an output workbook of
// three blank sheets in one spreadsheet application, as the print control
// makes it. Test files add tests/shell/TestInstallation.cpp to their sources
// and define PLENORA_BIN_DIR (plenora_add_test does).
class WriterFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        install.useAsSession();
        install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        app.setSheetsInNewWorkbook(3);
        out = &app.Workbooks().Add();
    }
    void TearDown() override { plenora::resetSession(); }

    // Makes the Template folder one that holds the demo template `fileName`
    // with the shape `shape` of sheet `sheet` (its number or its name) renamed away.
    template <class Sheet>
    void useTemplateWithout(const QString &fileName, const Sheet &sheet, const QString &shape)
    {
        installTemplateWithout(install, dir.filePath(QStringLiteral("broken")), fileName, sheet, shape);
    }
    // Makes the Template folder one that holds the demo template `fileName`
    // as `change` leaves it.
    void useTemplateChangedBy(const QString &fileName, const std::function<void(platform::excel::Workbook &)> &change)
    {
        installTemplateChanged(install, dir.filePath(QStringLiteral("broken")), fileName, change);
    }
    QStringList sheetNames()
    {
        QStringList names;
        for (int i = 1; i <= out->Sheets().Count(); ++i)
            names << out->Sheets(i).Name();
        return names;
    }
    QString text(int sheet, const QString &shape)
    {
        return out->Sheets(sheet).Shapes(shape).TextFrame().Characters().Text();
    }
    // The texts of boxes first … first + count - 1 of the family `base`.
    QStringList boxes(int sheet, const QString &base, int count, int first = 1)
    {
        QStringList texts;
        for (int i = first; i < first + count; ++i)
            texts << text(sheet, base + QString::number(i));
        return texts;
    }
    // "1|2|" → {"1", "2", ""}.
    static QStringList cells(const char16_t *texts) { return QString::fromUtf16(texts).split(u'|'); }
    // `count` empty texts but "●" in box `box` (none for 0).
    static QStringList marked(int box, int count)
    {
        QStringList texts(count, QString());
        if (box > 0)
            texts[box - 1] = QStringLiteral("●");
        return texts;
    }

    // Saves the output workbook with the workbook password as `fileName` and
    // has the real clients read it (tests/applications/real_client.py): its
    // output, empty when a client failed.
    QString readByRealClients(const QString &fileName, const QString &password)
    {
        const QString path = dir.filePath(fileName);
        out->deleteSheetsLike(QStringLiteral("Sheet*"));
        out->SaveAs(path, password);
        return readWorkbookByRealClients(path, password, dir.filePath(QStringLiteral("pdf")));
    }

    // A writer's stand-alone run: `run` writes OTHER/申込書.xlsx, which opens
    // only with the workbook password and holds `sheets`; after `breakTemplate`
    // the run fails and leaves the previous file as it was.
    void expectStandaloneWorkFile(const std::function<bool()> &run, const QStringList &sheets,
                                  const std::function<void()> &breakTemplate)
    {
        const QString workFile = plenora::session().folders.g_OtherDir + QStringLiteral("/申込書.xlsx");
        QDir().mkpath(QFileInfo(workFile).path());
        ASSERT_TRUE(run());
        platform::excel::Application reader;
        EXPECT_THROW(reader.Workbooks().Open(workFile), platform::excel::ExcelError);
        platform::excel::Workbook &book = reader.Workbooks().Open(workFile, platform::settings::workbookPassword());
        QStringList names;
        for (int i = 1; i <= book.Sheets().Count(); ++i)
            names << book.Sheets(i).Name();
        EXPECT_EQ(names, sheets);
        book.Close(false);

        QFile file(workFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        breakTemplate();
        EXPECT_FALSE(run());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }

    QTemporaryDir dir;
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    platform::excel::Application app;
    platform::excel::Workbook *out = nullptr;
};
