/*
 * Keeps the open workbooks in opening order, which gives the 1-based index, and owns them through
 * shared pointers. A new, read or copied workbook passes through adopt, which lists and activates
 * it; a file's workbook goes through adoptRead first, which settles its name. Closing moves a
 * workbook to m_closed instead of freeing it. m_kept is a separate store of file bytes and
 * untouched copies, so that repeated openings of one file can skip the parsing.
 */
#include "platform/excel/Workbooks.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Package.h"
#include "platform/excel/ParsedAhead.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QFile>
#include <QFileInfo>

namespace platform::excel {

// The list takes its share of the book first, so the returned reference stays valid after the
// parameter is gone.
Workbook &Workbooks::adopt(std::shared_ptr<Workbook> book)
{
    m_books.push_back(book);
    book->Activate();
    return *book;
}

Workbook &Workbooks::Add()
{
    if (m_app->hasQuit())
        throw ExcelError(ExcelErrorCode::ApplicationQuit, QStringLiteral("Workbooks.Add"));
    // The counter only grows, so closing "Book1" does not free its number. A number whose name is
    // taken is skipped: with "Book1" open and the counter at 0, the loop ends at "Book2".
    QString name;
    do
        name = QStringLiteral("Book%1").arg(++m_bookCounter);
    while (find(name));
    auto book = std::make_shared<Workbook>(*m_app, name);
    for (int i = 1; i <= m_app->SheetsInNewWorkbook(); ++i)
        book->insertSheet(QStringLiteral("Sheet%1").arg(i));
    book->Sheets(1).Select(true);
    return adopt(book);
}

Workbook &Workbooks::Open(const QString &fileName)
{
    // A workbook with a password to open raises PasswordRequired here.
    return Open(fileName, QString());
}

Workbook &Workbooks::OpenBytes(const QByteArray &bytes, const QString &fileName)
{
    if (m_app->hasQuit())
        throw ExcelError(ExcelErrorCode::ApplicationQuit, fileName);
    const QFileInfo info(fileName);
    // An open file wins over the bytes passed in, which are then not looked at.
    if (Workbook *open = findFile(info.absoluteFilePath()))
        return *open;

    auto book = std::make_shared<Workbook>(*m_app, info.fileName());
    // The read stands first because || stops at the first true operand: behind the suffix tests,
    // an .xltx file would never be read.
    const bool isTemplate = package::read(bytes, *book)
                            || info.suffix().compare(QLatin1String("xltx"), Qt::CaseInsensitive) == 0
                            || info.suffix().compare(QLatin1String("xlt"), Qt::CaseInsensitive) == 0;
    return adoptRead(book, info, isTemplate);
}

Workbook *Workbooks::findFile(const QString &fullPath)
{
    // Workbooks without a path, such as new ones and opened templates, are passed over. A template
    // file can therefore be opened many times at once.
    for (const auto &b : m_books)
        if (!b->Path().isEmpty() && QFileInfo(b->FullName()).absoluteFilePath() == fullPath) {
            b->Activate();
            return b.get();
        }
    return nullptr;
}

Workbook &Workbooks::adoptRead(std::shared_ptr<Workbook> book, const QFileInfo &info, bool isTemplate)
{
    if (isTemplate) {
        // A template opens as a new, unsaved workbook named after it: "name1", "name2" …
        const QString base = info.completeBaseName();
        QString name;
        // Case-folded keys let "Form.xlt" and "FORM.xlt" share one count, giving "Form1" and then
        // "FORM2".
        do
            name = base + QString::number(++m_templateCounters[base.toCaseFolded()]);
        while (find(name));
        book->setName(name);
        book->setSaved(false);
    } else {
        if (find(info.fileName()))
            throw ExcelError(ExcelErrorCode::WorkbookNameClash, info.fileName());
        book->markSavedAs(info.absoluteFilePath());
    }
    return adopt(book);
}

Workbook &Workbooks::openUnencrypted(const QByteArray &bytes, const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString fullPath = info.absoluteFilePath();
    if (Workbook *open = findFile(fullPath))
        return *open;
    // The bytes, not the file's time stamp, decide: a file rewritten within the clock's
    // resolution is still read anew.
    const auto kept = m_kept.constFind(fullPath);
    // Changed bytes make seen false, so an older copy is not used and the entry is replaced below.
    const bool seen = kept != m_kept.constEnd() && kept->bytes == bytes;
    if (seen && kept->book)
        return adoptRead(Workbook::copyOfFrozen(kept->book, info.fileName(), *m_app), info, kept->isTemplate);
    if (const std::shared_ptr<const ParsedWorkbook> ahead = parsedAhead(fullPath, bytes)) {
        m_kept[fullPath] = {bytes, ahead->book, ahead->isTemplate};
        return adoptRead(Workbook::copyOfFrozen(ahead->book, info.fileName(), *m_app), info, ahead->isTemplate);
    }
    Workbook &book = OpenBytes(bytes, fileName);
    // adoptRead gives a path only to workbooks that are not templates, so an empty one tells the
    // template.
    const bool isTemplate = book.Path().isEmpty();
    // Second opening of the same bytes: the copy is taken now, before the caller can change the
    // book. A first opening stores only the bytes, sparing files opened once the cost of a copy.
    if (seen)
        m_kept[fullPath] = {bytes, book.copyAs(book.Name()), isTemplate};
    else
        m_kept.insert(fullPath, {bytes, nullptr, isTemplate});
    return book;
}

Workbook &Workbooks::Item(int index) const
{
    if (index < 1 || index > int(m_books.size()))
        throw ExcelError(ExcelErrorCode::IndexOutOfRange, QStringLiteral("Workbooks(%1)").arg(index));
    return *m_books[size_t(index - 1)];
}

Workbook &Workbooks::Item(const QString &name) const
{
    if (Workbook *b = find(name))
        return *b;
    throw ExcelError(ExcelErrorCode::WorkbookNotFound, name);
}

Workbook *Workbooks::find(const QString &name) const
{
    for (const auto &b : m_books)
        if (b->Name().compare(name, Qt::CaseInsensitive) == 0)
            return b.get();
    return nullptr;
}

void Workbooks::remove(Workbook &book)
{
    const auto it = std::find_if(m_books.begin(), m_books.end(), [&](const auto &b) { return b.get() == &book; });
    if (it == m_books.end())
        return;
    // Holds the book across the erase, which drops the list's share; detach and the comparison
    // below still need it.
    std::shared_ptr<Workbook> keep = *it;
    m_books.erase(it);
    keep->detach();
    m_closed.push_back(keep);
    // The most recently listed of the remaining workbooks becomes active, or none when the list is
    // empty.
    if (m_app->activeWorkbookOrNull() == &book)
        m_app->setActiveWorkbook(m_books.empty() ? nullptr : m_books.back().get());
}

void Workbooks::closeAll()
{
    m_kept.clear();
    // Each remove erases the last entry, which ends the loop.
    while (!m_books.empty())
        remove(*m_books.back());
}

} // namespace platform::excel
