#include "platform/excel/testing/RealClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform::excel::testing {

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

const QString kDecrypt = QStringLiteral("import sys, msoffcrypto\n"
                                        "f = msoffcrypto.OfficeFile(open(sys.argv[1], 'rb'))\n"
                                        "if not f.is_encrypted():\n"
                                        "    sys.exit(4)\n"
                                        "f.load_key(password=sys.argv[2])\n"
                                        "with open(sys.argv[3], 'wb') as out:\n"
                                        "    f.decrypt(out)\n");

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run r;
    if (!p.waitForStarted(10000))
        return r;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = p.readAll();
    return r;
}

QString soffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

} // namespace

bool realClientsInstalled()
{
    static const bool installed = [] {
        if (soffice().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || !QFileInfo::exists(kPython))
            return false;
        return run(kPython, {QStringLiteral("-c"), QStringLiteral("import msoffcrypto")}, 30000).exitCode == 0;
    }();
    return installed;
}

QByteArray clientDecrypt(const QString &path, const QString &password)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plain.xlsx"));
    const Run r = run(kPython, {QStringLiteral("-c"), kDecrypt, path, password, out}, 60000);
    if (!r.finished || r.exitCode != 0)
        return {};
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return bytes.startsWith("PK") ? bytes : QByteArray();
}

bool clientOpens(const QString &path, const QString &password) { return !clientDecrypt(path, password).isEmpty(); }

QString officePdf(const QString &workbookPath, const QString &outFolder, QString *error)
{
    // LibreOffice picks its import filter by the content; give the file the name the
    // content has so that a ".xls" work file converts too.
    QDir().mkpath(outFolder);
    const QString base = QFileInfo(workbookPath).completeBaseName();
    const QString input = QDir(outFolder).filePath(base + QStringLiteral("-render.xlsx"));
    QFile::remove(input);
    if (!QFile::copy(workbookPath, input)) {
        if (error)
            *error = QStringLiteral("cannot copy ") + workbookPath;
        return {};
    }
    const QString profile = QDir(outFolder).filePath(QStringLiteral("office-profile"));
    const Run r = run(soffice(),
                      {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--convert-to"),
                       QStringLiteral("pdf"), QStringLiteral("--outdir"), outFolder, input},
                      240000);
    QFile::remove(input);
    const QString pdf = QDir(outFolder).filePath(base + QStringLiteral("-render.pdf"));
    if (!r.finished || !QFileInfo::exists(pdf)) {
        if (error)
            *error = QStringLiteral("LibreOffice did not convert (exit %1): %2")
                         .arg(r.exitCode)
                         .arg(QString::fromUtf8(r.output));
        return {};
    }
    return pdf;
}

QString pdfText(const QString &pdfPath, bool layout)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    args << pdfPath << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString &pdfPath)
{
    std::vector<PdfWord> words;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pageOrWord(QStringLiteral(
        "<page\\b|<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = pageOrWord.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), text});
    }
    return words;
}

QString renderedText(const QString &path, const QString &password)
{
    QTemporaryDir dir;
    QString plain = path;
    if (!password.isEmpty()) {
        const QByteArray bytes = clientDecrypt(path, password);
        if (bytes.isEmpty())
            return {};
        plain = dir.filePath(QStringLiteral("decrypted.xlsx"));
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
    }
    const QString pdf = officePdf(plain, dir.path());
    return pdf.isEmpty() ? QString() : pdfText(pdf);
}

} // namespace platform::excel::testing
