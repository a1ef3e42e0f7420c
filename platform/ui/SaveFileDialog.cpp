#include "platform/ui/SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace platform::ui {

namespace {

// "*.xls;*.xlsx" or "*.xls *.xlsx" → "*.xls *.xlsx"
QString patternsOf(const QString &text)
{
    QStringList out;
    for (const QString &p : text.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts))
        out << p;
    return out.join(QLatin1Char(' '));
}

// "desc (patterns)": a description that already ends in its patterns in
// parentheses ("Excel ﾌﾞｯｸ(*.xls)") shows them once, the ones of the filter.
QString entry(const QString &desc, const QString &patterns)
{
    static const QRegularExpression ownPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    const QString bare = QString(desc).remove(ownPatterns).trimmed();
    const QString shown = bare.isEmpty() ? patterns : bare;
    return shown + QStringLiteral(" (") + (patterns.isEmpty() ? QStringLiteral("*") : patterns) + QLatin1Char(')');
}

} // namespace

QString qtFileFilter(const QString &filter)
{
    // Pairs of description and pattern, separated by '|' or by NULs.
    QStringList parts;
    if (filter.contains(QLatin1Char('|')))
        parts = filter.split(QLatin1Char('|'));
    else if (filter.contains(QChar(u'\0')))
        parts = filter.split(QChar(u'\0'), Qt::SkipEmptyParts);
    if (parts.size() >= 2) {
        QStringList entries;
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            entries << entry(parts.at(i), patternsOf(parts.at(i + 1)));
        return entries.join(QStringLiteral(";;"));
    }
    const QString single = parts.isEmpty() ? filter : parts.front();
    // "desc(*.xls), *.xls": the pattern stands after the last comma.
    static const QRegularExpression tail(QStringLiteral("^(.*),\\s*([^,]*\\*[^,]*)$"));
    const QRegularExpressionMatch m = tail.match(single);
    if (m.hasMatch())
        return entry(m.captured(1), patternsOf(m.captured(2)));
    // "desc (*.xls)": the pattern stands in the description's parentheses.
    static const QRegularExpression inner(QStringLiteral("\\(([^()]*\\*[^()]*)\\)"));
    const QRegularExpressionMatch n = inner.match(single);
    if (n.hasMatch())
        return entry(single, patternsOf(n.captured(1)));
    return entry(single, {});
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

QString DesktopSaveFileDialog::getSaveFileName(const SaveFileRequest &request)
{
    // A folder that is not there would open the dialog in the current folder.
    const QString dir = request.initialDir.isEmpty()            ? QDir::currentPath()
                        : QFileInfo(request.initialDir).isDir() ? request.initialDir
                                                                : documentsFolder();
    const QString start = request.fileName.isEmpty() ? dir : QDir(dir).filePath(request.fileName);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, start,
                                        qtFileFilter(request.filter));
}

} // namespace platform::ui
