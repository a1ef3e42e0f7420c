// The seed corpora of the fuzz targets (tests/fuzz): for each target a folder of
// inputs that the target reads whole, written anew into $PLENORA_FUZZ_SEEDS/<target>
// (the fuzz entries' fixture; ./go fuzz runs it too). Each test checks that its seeds
// are what the target reads without a refusal, so that the fuzzer starts from inputs
// that reach the deep end of the reader, not from its first refusal.
#include "platform/excel/Application.h"
#include "platform/excel/Range.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/crypto/PackageEncryption.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

// The seed folder of a target, emptied.
QDir seedFolder(const char *target)
{
    const QByteArray root = qgetenv("PLENORA_FUZZ_SEEDS");
    static QTemporaryDir scratch; // run by hand: the seeds go to a folder of their own
    QDir dir(root.isEmpty() ? scratch.path() : QString::fromLocal8Bit(root));
    dir.mkpath(QString::fromLatin1(target));
    dir.cd(QString::fromLatin1(target));
    dir.removeRecursively();
    dir.mkpath(QStringLiteral("."));
    return dir;
}

void writeSeed(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The engine's template sources that name no other file: the test form without its
// picture and the two geometry sources.
std::vector<std::pair<QString, QByteArray>> templateSources()
{
    const QString data = QStringLiteral(PLENORA_SOURCE_DIR "/tests/platform/excel/data/");
    QJsonObject form = QJsonDocument::fromJson(readFile(data + QStringLiteral("test-form.xltx.json"))).object();
    QJsonArray sheets = form.value(QLatin1String("sheets")).toArray();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        QJsonObject sheet = sheets[i].toObject();
        QJsonArray shapes;
        for (const QJsonValue &shape : sheet.value(QLatin1String("shapes")).toArray())
            if (!shape.toObject().contains(QLatin1String("file")))
                shapes.append(shape);
        sheet.insert(QLatin1String("shapes"), shapes);
        sheets[i] = sheet;
    }
    form.insert(QLatin1String("sheets"), sheets);
    return {
        {QStringLiteral("test-form.json"), QJsonDocument(form).toJson(QJsonDocument::Compact)},
        {QStringLiteral("geometry-gothic.json"), readFile(data + QStringLiteral("geometry/geometry-gothic.xlsx.json"))},
        {QStringLiteral("geometry-mincho.json"),
         readFile(data + QStringLiteral("geometry/geometry-mincho.xlsx.json"))}};
}

// The template of a source, as package bytes.
QByteArray builtTemplate(const QByteArray &source)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("source.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QByteArray();
    file.write(source);
    file.close();
    Application app;
    return TemplateBuilder::build(app, path).toPackageBytes(true);
}

// A small workbook of what the templates do not hold: two sheets, a protected one,
// texts, numbers, a date, a formula, merged cells, hidden rows and names.
QByteArray smallWorkbook()
{
    Application app;
    Workbook &book = app.Workbooks().Add();
    Worksheet &first = book.Sheets(1);
    first.Range(QStringLiteral("A1")).setValue(QStringLiteral("契約者"));
    first.Range(QStringLiteral("B2")).setValue(1234.5);
    first.Range(QStringLiteral("C3")).setValue(QStringLiteral("'0012"));
    first.Range(QStringLiteral("D4")).setNumberFormat(QStringLiteral("#,##0円"));
    first.Range(QStringLiteral("A5:C5")).Merge();
    first.Rows(QStringLiteral("7:8")).EntireRow().setHidden(true);
    book.Sheets(2).Range(QStringLiteral("A1")).setValue(QStringLiteral("_x0041_ と改行\r\n"));
    book.Sheets(2).Protect(QStringLiteral("pw"));
    return book.toPackageBytes();
}

TEST(FuzzSeeds, packagesOpen)
{
    const QDir dir = seedFolder("fuzz_package_opener");
    std::vector<std::pair<QString, QByteArray>> packages{{QStringLiteral("small.xlsx"), smallWorkbook()}};
    for (const auto &[name, source] : templateSources())
        packages.push_back({name + QStringLiteral(".xltx"), builtTemplate(source)});
    for (const auto &[name, bytes] : packages) {
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        Application app;
        EXPECT_NO_THROW(app.Workbooks().OpenBytes(bytes, QStringLiteral("seed.xltx"))) << name.toStdString();
        writeSeed(dir, name, bytes);
    }
}

TEST(FuzzSeeds, encryptedPackagesDecrypt)
{
    const QDir dir = seedFolder("fuzz_decryption");
    const QByteArray packages[] = {smallWorkbook(), builtTemplate(templateSources().front().second)};
    for (size_t i = 0; i < std::size(packages); ++i) {
        // One round of the password hash: a mutation reaches the key and the stream at once.
        const QByteArray file = crypto::encryptPackage(packages[i], QStringLiteral("fuzz"), 1);
        EXPECT_EQ(crypto::decryptPackage(file, QStringLiteral("fuzz")), packages[i]);
        writeSeed(dir, QStringLiteral("encrypted%1.xlsx").arg(i + 1), file);
    }
}

TEST(FuzzSeeds, iniFilesLoad)
{
    const QDir dir = seedFolder("fuzz_ini_reader");
    const QByteArray texts[] = {
        "\xEF\xBB\xBF[Plenora2012Setup]\r\nPRINTDLG=1\r\n; a comment\r\nDBPATH = \"C:\\MDB\\System\"\r\n\r\n"
        "[Printer]\r\nName=\xE5\x8F\x96\xE6\x89\xB1\xE8\x80\x85\r\n",
        "top=before any section\n[A]\nk=v\n[a]\nK=second\n[B]\n=novalue\nnoequals\n[unclosed\nx = \"quoted\" \n",
    };
    for (size_t i = 0; i < std::size(texts); ++i)
        writeSeed(dir, QStringLiteral("utf8-%1.ini").arg(i + 1), texts[i]);
    // The legacy code page, as the hand-over files are written.
    platform::ini::IniFile handOver = platform::ini::IniFile::fromText(QString::fromUtf8(texts[0]).mid(1));
    handOver.setValue(QStringLiteral("受け渡し"), QStringLiteral("氏名"), QStringLiteral("山田　太郎"));
    handOver.save(dir.filePath(QStringLiteral("cp932.ini")), platform::ini::IniFile::Encoding::Cp932);
    for (const QString &name : dir.entryList(QDir::Files)) {
        const platform::ini::IniFile ini = platform::ini::IniFile::load(dir.filePath(name));
        EXPECT_FALSE(ini.sectionNames().isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(platform::ini::IniFile::load(dir.filePath(QStringLiteral("cp932.ini")))
                  .value(QStringLiteral("受け渡し"), QStringLiteral("氏名")),
              QStringLiteral("山田　太郎"));
}

TEST(FuzzSeeds, templateSourcesBuild)
{
    const QDir dir = seedFolder("fuzz_template_builder");
    for (const auto &[name, source] : templateSources()) {
        EXPECT_FALSE(builtTemplate(source).isEmpty()) << name.toStdString();
        writeSeed(dir, name, source);
    }
}

} // namespace
