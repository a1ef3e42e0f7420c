// LibreOffice, which renders and prints every workbook, and a strict XML parser check
// what the engine writes: shapes where the template's points say, texts with control
// characters, and sheet protection that refuses a wrong password after a round trip.
#include "platform/excel/Application.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;
namespace harness = platform::excel::testing;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kProbe = QStringLiteral(PLENORA_SOURCE_DIR "/tests/platform/excel/clients/office_probe.py");
const QString kData = QStringLiteral(PLENORA_SOURCE_DIR "/tests/platform/excel/data");

// Runs the probe and returns its JSON answer (empty when it failed).
QJsonObject probe(const QStringList &arguments)
{
    QProcess p;
    p.start(kPython, QStringList{kProbe} + arguments);
    if (!p.waitForFinished(400000))
        p.kill();
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(out.trimmed().split('\n').last()).object();
}

QJsonObject shapeNamed(const QJsonObject &answer, const QString &name)
{
    for (const QJsonValue &s :
         answer.value(QLatin1String("sheets")).toArray().at(0).toObject().value(QLatin1String("shapes")).toArray())
        if (s.toObject().value(QLatin1String("name")).toString() == name)
            return s.toObject();
    return {};
}

class RealClients : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!harness::realClientsInstalled())
            GTEST_SKIP() << "LibreOffice, pdftotext or msoffcrypto is not installed";
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString profile() const { return m_dir.filePath(QStringLiteral("profile")); }
    QTemporaryDir m_dir;
};

class Geometry : public RealClients, public ::testing::WithParamInterface<const char *>
{
};

// Every box of the template where its source says, as LibreOffice places it: in column A,
// further right, across a column edge, below a row of its own height, far right.
TEST_P(Geometry, libreOfficePlacesEveryBoxWithinOnePointOfTheTemplate)
{
    const QString source = kData + QStringLiteral("/geometry/") + QString::fromLatin1(GetParam());
    const QString file = path(QStringLiteral("geometry.xlsx"));
    TemplateBuilder::buildFile(source, file);
    QFile in(source);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QJsonArray shapes = QJsonDocument::fromJson(in.readAll())
                                  .object()
                                  .value(QLatin1String("sheets"))
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(QLatin1String("shapes"))
                                  .toArray();

    const QJsonObject answer = probe({QStringLiteral("shapes"), file, profile()});
    Application app;
    Worksheet &ws = app.Workbooks().Open(file).Sheets(1);
    for (const QJsonValue &v : shapes) {
        const QJsonObject want = v.toObject();
        const QString name = want.value(QLatin1String("name")).toString();
        const QJsonObject got = shapeNamed(answer, name);
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(got.isEmpty());
        for (const char *key : {"left", "top", "width", "height"}) {
            EXPECT_NEAR(got.value(QLatin1String(key)).toDouble(), want.value(QLatin1String(key)).toDouble(), 1.0)
                << key;
        }
        // What the engine reads from its own file agrees with LibreOffice too.
        Shape s = ws.Shapes(name);
        EXPECT_NEAR(s.Left(), got.value(QLatin1String("left")).toDouble(), 1.0);
        EXPECT_NEAR(s.Top(), got.value(QLatin1String("top")).toDouble(), 1.0);
        EXPECT_NEAR(s.Width(), got.value(QLatin1String("width")).toDouble(), 1.0);
    }
}

std::string fontCaseName(const ::testing::TestParamInfo<const char *> &param)
{
    return std::string(param.param).find("gothic") != std::string::npos ? "IPAPGothic11" : "IPAPMincho10";
}

INSTANTIATE_TEST_SUITE_P(DefaultFonts, Geometry,
                         ::testing::Values("geometry-gothic.xlsx.json", "geometry-mincho.xlsx.json"), fontCaseName);

// A workbook LibreOffice made itself reads back with the positions LibreOffice reports.
TEST_F(RealClients, libreOfficesOwnWorkbookReadsBackWhereLibreOfficePutsItsShapes)
{
    const QString file = path(QStringLiteral("fixture.xlsx"));
    const QJsonObject answer = probe({QStringLiteral("fixture"), file, profile()});
    Application app;
    Worksheet &ws = app.Workbooks().Open(file).Sheets(1);
    const QJsonArray shapes =
        answer.value(QLatin1String("sheets")).toArray().at(0).toObject().value(QLatin1String("shapes")).toArray();
    ASSERT_EQ(shapes.size(), 4);
    for (const QJsonValue &v : shapes) {
        const QJsonObject lo = v.toObject();
        const QString name = lo.value(QLatin1String("name")).toString();
        SCOPED_TRACE(name.toStdString());
        Shape s = ws.Shapes(name);
        EXPECT_NEAR(s.Left(), lo.value(QLatin1String("left")).toDouble(), 1.0);
        EXPECT_NEAR(s.Top(), lo.value(QLatin1String("top")).toDouble(), 1.0);
        EXPECT_NEAR(s.Width(), lo.value(QLatin1String("width")).toDouble(), 1.0);
        EXPECT_NEAR(s.Height(), lo.value(QLatin1String("height")).toDouble(), 1.0);
    }
}

// Texts with characters XML cannot carry: every written part parses strictly, and
// LibreOffice shows the texts around them.
TEST_F(RealClients, controlCharactersMakeAFileThatParsesStrictlyAndShowsItsTexts)
{
    const QString file = path(QStringLiteral("texts.xlsx"));
    {
        Application app;
        app.setDisplayAlerts(false);
        TemplateBuilder::build(app, kData + QStringLiteral("/test-form.xltx.json"));
        Worksheet &ws = app.ActiveWorkbook().Sheets(1);
        ws.Range(QStringLiteral("A5")).setValue(QStringLiteral("前行\u000B次行"));
        ws.Range(QStringLiteral("A6")).setValue(QStringLiteral("記号\u0001\u001Fまで"));
        ws.Range(QStringLiteral("A7")).setValue(QStringLiteral("literal _x0041_ stays"));
        ws.Range(QStringLiteral("A8")).setValue(QStringLiteral("2,000万円\r\n～500万円"));
        ws.Shapes(QStringLiteral("txtName")).TextFrame().Characters().setText(QStringLiteral("山田\u000B太郎\r\n様"));
        ws.PageSetup().setCenterHeader(QStringLiteral("見出し\u0002"));
        app.ActiveWorkbook().SaveAs(file);
    }
    QProcess strict;
    strict.start(kPython, {QStringLiteral("-c"),
                           QStringLiteral("import sys, zipfile, xml.dom.minidom\n"
                                          "z = zipfile.ZipFile(sys.argv[1])\n"
                                          "for n in z.namelist():\n"
                                          "    if n.endswith('.xml') or n.endswith('.rels'):\n"
                                          "        xml.dom.minidom.parseString(z.read(n))\n"
                                          "print('ok')\n"),
                           file});
    ASSERT_TRUE(strict.waitForFinished(60000));
    EXPECT_EQ(strict.readAllStandardOutput().trimmed(), QByteArray("ok"))
        << strict.readAllStandardError().toStdString();

    const QJsonObject shown = probe({QStringLiteral("cells"), file, profile()});
    const QJsonArray rows = shown.value(QLatin1String("cells")).toArray();
    EXPECT_TRUE(rows.at(4).toArray().at(0).toString().startsWith(QStringLiteral("前行")));
    EXPECT_TRUE(rows.at(4).toArray().at(0).toString().endsWith(QStringLiteral("次行")));
    EXPECT_EQ(rows.at(6).toArray().at(0).toString(), QStringLiteral("literal _x0041_ stays"));
    const QString texts = QJsonDocument(shown.value(QLatin1String("shapes")).toArray()).toJson();
    EXPECT_TRUE(texts.contains(QStringLiteral("山田"))) << texts.toStdString();
    // A CR LF cell keeps its CR through the escape and prints as two lines;
    // neither it nor the text box shows the escape.
    EXPECT_TRUE(rows.at(7).toArray().at(0).toString().startsWith(QStringLiteral("2,000万円")));
    EXPECT_TRUE(rows.at(7).toArray().at(0).toString().endsWith(QStringLiteral("\n～500万円")));
    const QString pdf = harness::renderedText(file);
    EXPECT_TRUE(pdf.contains(QStringLiteral("次行"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("～500万円"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("_x000D_"))) << pdf.toStdString();
}

// The engine's protection, and a modern-only record it read, refuse a wrong password in
// LibreOffice after a round trip; the right one lifts it.
TEST_F(RealClients, sheetProtectionRefusesAWrongPasswordAfterARoundTrip)
{
    const QString first = path(QStringLiteral("protected.xlsx"));
    const QString modernOnly = path(QStringLiteral("modern-only.xlsx"));
    const QString again = path(QStringLiteral("again.xlsx"));
    {
        Application app;
        Workbook &book = app.Workbooks().Add();
        book.Sheets(1).Range(QStringLiteral("A1")).setValue(QStringLiteral("保護"));
        book.Sheets(1).Protect(QStringLiteral("秘密2024"));
        book.SaveAs(first);
        // The same record without the legacy hash: only the SHA-512 record can check it.
        book.Sheets(1).data().protection.passwordHash.clear();
        book.SaveAs(modernOnly);
    }
    {
        Application app;
        app.Workbooks().Open(modernOnly).SaveAs(again);
    }
    for (const QString &file : {first, modernOnly, again}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(probe({QStringLiteral("unprotect"), file, profile(), QStringLiteral("wrong")})
                        .value(QLatin1String("protected"))
                        .toBool());
        EXPECT_FALSE(probe({QStringLiteral("unprotect"), file, profile(), QStringLiteral("秘密2024")})
                         .value(QLatin1String("protected"))
                         .toBool());
    }
}

} // namespace
