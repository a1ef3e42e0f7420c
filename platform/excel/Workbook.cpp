/*
 * Keeps a workbook's sheets, defined names and active sheet consistent while sheets are added,
 * copied, moved, renamed and removed, and writes the book's bytes to disk. The sheets stand in tab
 * order in m_sheets, with m_sheetByName as a case-folded index beside it; whatever changes the one
 * must keep the other in step. Names and the active sheet are plain pointers into that list, so
 * removing or copying a sheet has to redirect them. Removed sheets move to m_deleted, emptied but
 * alive. The Sheets collection at the end reads the workbook's current list.
 */
#include "platform/excel/Workbook.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Like.h"
#include "platform/excel/Package.h"
#include "platform/excel/Worksheet.h"

#include "platform/fs/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace platform::excel {

Workbook::Workbook(excel::Application &app, const QString &name)
    : m_app(&app)
    , m_name(name)
{
}

Workbook::~Workbook()
{
    // Sheets are shared, so one can outlive its workbook in a caller's hands; each is detached
    // before the book is gone.
    for (const auto &s : m_sheets)
        s->detach(true);
}

std::shared_ptr<Workbook> Workbook::copyAs(const QString &name) const { return copyAs(*m_app, name, nullptr); }

std::shared_ptr<Workbook> Workbook::copyOfFrozen(const std::shared_ptr<const Workbook> &frozen, const QString &name,
                                                 excel::Application &into)
{
    // Passes the frozen book's own shared pointer down to the copy of each sheet's data, where the
    // plain copyAs passes null.
    return frozen->copyAs(into, name, frozen);
}

std::shared_ptr<Workbook> Workbook::copyAs(excel::Application &into, const QString &name,
                                           const std::shared_ptr<const Workbook> &frozen) const
{
    auto book = std::make_shared<Workbook>(into, name);
    book->m_styles = m_styles;
    // Maps each source sheet to its copy. All sheets are copied before the names, because a name
    // may point to any of them and must not keep a pointer into the source book.
    QHash<const Worksheet *, Worksheet *> sheetOf;
    for (const auto &s : m_sheets) {
        Worksheet &ws = book->insertSheet(s->Name());
        ws.data() = s->data().copy(frozen);
        // The assignment above replaced the whole sheet data, so the style table is set after it,
        // to the copy's own.
        ws.data().styleTable = &book->styles();
        sheetOf.insert(s.get(), &ws);
    }
    for (DefinedName n : m_names) {
        if (n.scope)
            n.scope = sheetOf.value(n.scope);
        if (n.target)
            n.target = sheetOf.value(n.target);
        book->m_names.push_back(n);
    }
    if (m_active)
        book->m_active = sheetOf.value(m_active);
    // Set last, because insertSheet marks the book as unsaved. The path is not carried over, so
    // Save on the copy throws NotSavedYet until it has been saved under a name.
    book->m_saved = m_saved;
    return book;
}

void Workbook::checkOpen() const
{
    if (m_closed)
        throw ExcelError(ExcelErrorCode::WorkbookClosed, m_name);
}

QString Workbook::Name() const { return m_name; }

QString Workbook::Path() const { return m_path; }

QString Workbook::FullName() const { return m_path.isEmpty() ? m_name : QDir(m_path).filePath(m_name); }

excel::Application &Workbook::Application() const { return *m_app; }

excel::Sheets Workbook::Sheets()
{
    checkOpen();
    return excel::Sheets(*this, m_sheets);
}

Worksheet &Workbook::Sheets(int index)
{
    checkOpen();
    // Item looks in the workbook's own list, so the collection can be built with an empty one.
    return excel::Sheets(*this, {}).Item(index);
}

Worksheet &Workbook::Sheets(const QString &name)
{
    checkOpen();
    return excel::Sheets(*this, {}).Item(name);
}

Worksheet &Workbook::ActiveSheet()
{
    checkOpen();
    if (!m_active)
        throw ExcelError(ExcelErrorCode::SheetNotFound, m_name);
    return *m_active;
}

std::vector<Worksheet *> Workbook::SelectedSheets()
{
    checkOpen();
    std::vector<Worksheet *> list;
    // The active sheet belongs to the selection even when its tab is not marked as selected. The
    // result follows tab order.
    for (const auto &s : m_sheets)
        if (s->data().tabSelected || s.get() == m_active)
            list.push_back(s.get());
    return list;
}

void Workbook::Activate()
{
    checkOpen();
    m_app->setActiveWorkbook(this);
}

void Workbook::SaveAs(const QString &fileName, FileFormat format)
{
    SaveAs(fileName, format, QString(), FileAccess::Default);
}

void Workbook::SaveAs(const QString &fileName, const QString &password)
{
    SaveAs(fileName, FileFormat::WorkbookDefault, password, FileAccess::Default);
}

void Workbook::writeFile(const QString &fileName, const QByteArray &bytes, FileAccess) const
{
    const QFileInfo info(fileName);
    // exists() follows a link and is false for one whose target is missing, so links are asked for
    // separately. With alerts on, anything present stops the save; with alerts off it goes on to
    // the replacement.
    const bool present = info.exists() || info.isSymLink();
    if (present && m_app->DisplayAlerts())
        throw ExcelError(ExcelErrorCode::FileExists, fileName);
    // The file layer's save: never through a link, a replaced file keeps its
    // owner, group, mode and access list, a new one is for its owner (and the
    // group of a group-shared folder) alone, whatever the access asked: every
    // workbook of the system holds a customer's data. A full disk or a file
    // that may not be written is told as such.
    try {
        platform::fs::replaceFile(fileName, bytes);
    } catch (const platform::fs::FsError &error) {
        if (error.code() == platform::fs::FsError::Code::SymbolicLink
            || error.code() == platform::fs::FsError::Code::NotRegularFile)
            throw ExcelError(ExcelErrorCode::FileWrite, fileName, print::OutputFailure::NotRegularFile);
        throw ExcelError(ExcelErrorCode::FileWrite, fileName, print::fileWriteFailure(fileName, bytes.size()));
    }
}

void Workbook::Save()
{
    checkOpen();
    if (m_path.isEmpty())
        throw ExcelError(ExcelErrorCode::NotSavedYet, m_name);
    const bool alerts = m_app->DisplayAlerts();
    // Saving over the workbook's own file is never a question.
    m_app->setDisplayAlerts(false);
    // The alert switch belongs to the application, not to this workbook, so it is put back on
    // failure as well as on success.
    try {
        SaveAs(FullName(), FileFormat::WorkbookDefault, m_password, m_access);
    } catch (...) {
        m_app->setDisplayAlerts(alerts);
        throw;
    }
    m_app->setDisplayAlerts(alerts);
}

void Workbook::markSavedAs(const QString &fullPath)
{
    // Splits the path so that FullName joins it again: "/data/out/a.xlsx" gives the name "a.xlsx"
    // and the path "/data/out".
    const QFileInfo info(fullPath);
    m_name = info.fileName();
    m_path = info.absolutePath();
    m_saved = true;
}

void Workbook::Close(bool saveChanges)
{
    if (m_closed)
        return;
    // If saving throws, the workbook is not removed and stays open. A second Close returns above
    // without saving.
    if (saveChanges)
        Save();
    m_app->Workbooks().remove(*this);
}

// Closes the book for good: from here checkOpen throws. The sheets are emptied but kept in
// m_deleted, so a Worksheet reference handed out earlier still points to a living object.
void Workbook::detach()
{
    m_closed = true;
    for (const auto &s : m_sheets) {
        s->detach(true);
        s->data() = SheetData();
        m_deleted.push_back(s);
    }
    m_sheets.clear();
    m_sheetByName.clear();
    m_names.clear();
    m_active = nullptr;
}

int Workbook::deleteSheetsLike(const QString &pattern)
{
    checkOpen();
    // Matches are collected first, since removing a sheet erases it from m_sheets and would break
    // a loop over that list.
    std::vector<Worksheet *> doomed;
    for (const auto &s : m_sheets)
        if (like(s->Name(), pattern))
            doomed.push_back(s.get());
    // Checked before the first deletion, so a pattern matching all sheets deletes none. A pattern
    // without a match returns 0, even in a book with no sheets.
    if (!doomed.empty() && doomed.size() == m_sheets.size())
        throw ExcelError(ExcelErrorCode::OnlySheet, pattern);
    for (Worksheet *s : doomed)
        s->Delete();
    return int(doomed.size());
}

void Workbook::addName(const QString &name, Worksheet &target, const CellRect &rect, Worksheet *scope)
{
    checkOpen();
    // A name is unique within its scope, whatever its case: adding "total" over "Total" in the
    // same scope redirects the existing entry, while another scope gets its own. The formula is
    // cleared because removeSheet may have left #REF! in it.
    for (DefinedName &n : m_names)
        if (n.scope == scope && n.name.compare(name, Qt::CaseInsensitive) == 0) {
            n.target = &target;
            n.rect = rect;
            n.formula.clear();
            return;
        }
    DefinedName n;
    n.name = name;
    n.scope = scope;
    n.target = &target;
    n.rect = rect;
    m_names.push_back(n);
}

QByteArray Workbook::toPackageBytes(bool asTemplate) const
{
    checkOpen();
    return package::write(*this, asTemplate);
}

Worksheet &Workbook::insertSheet(const QString &name, int position)
{
    // The checks that can throw come before any change, so a refused name leaves the book as it
    // was.
    checkOpen();
    Worksheet::checkName(name);
    if (findSheet(name))
        throw ExcelError(ExcelErrorCode::SheetNameDuplicate, name);
    auto sheet = std::make_shared<Worksheet>(*this, name);
    sheet->data().defaultRowHeight = 13.5;
    // A position outside the list means the end: with three sheets, 0 to 3 are taken as given,
    // while -1 and 4 both append.
    if (position < 0 || position > int(m_sheets.size()))
        position = int(m_sheets.size());
    m_sheets.insert(m_sheets.begin() + position, sheet);
    m_sheetByName.insert(name.toCaseFolded(), sheet.get());
    if (!m_active)
        m_active = sheet.get();
    m_saved = false;
    return *sheet;
}

void Workbook::removeSheet(Worksheet &sheet)
{
    const auto it = std::find_if(m_sheets.begin(), m_sheets.end(), [&](const auto &s) { return s.get() == &sheet; });
    if (it == m_sheets.end())
        return;
    const size_t index = size_t(it - m_sheets.begin());
    // Names scoped to the sheet go with it. Names that only point to it survive as #REF!, so no
    // entry keeps a pointer to the removed sheet.
    std::erase_if(m_names, [&](const DefinedName &n) { return n.scope == &sheet; });
    for (DefinedName &n : m_names)
        if (n.target == &sheet) {
            n.target = nullptr;
            n.formula = QStringLiteral("#REF!");
        }
    const std::shared_ptr<Worksheet> keep = *it; // the sheet lives while callers hold snapshots
    m_sheets.erase(it);
    m_sheetByName.remove(sheet.Name().toCaseFolded());
    keep->detach();
    keep->data() = SheetData();
    m_deleted.push_back(keep);
    if (m_active == &sheet) {
        // The sheet that moved into the gap becomes active, or the new last one: of A, B, C,
        // removing B activates C and removing C activates B. When none is left, the active sheet
        // is null.
        m_active = m_sheets.empty() ? nullptr : m_sheets[std::min(index, m_sheets.size() - 1)].get();
        if (m_active)
            m_active->data().tabSelected = true;
    }
    m_saved = false;
}

void Workbook::moveSheet(Worksheet &sheet, int position)
{
    const auto it = std::find_if(m_sheets.begin(), m_sheets.end(), [&](const auto &s) { return s.get() == &sheet; });
    if (it == m_sheets.end())
        return;
    const std::shared_ptr<Worksheet> keep = *it;
    m_sheets.erase(it);
    // The position counts in the list without the sheet: moving A to 2 in A, B, C, D gives B, C,
    // A, D. The name index and the active pointer hold the sheet itself and need no change.
    position = std::clamp(position, 0, int(m_sheets.size()));
    m_sheets.insert(m_sheets.begin() + position, keep);
    m_saved = false;
}

void Workbook::setActiveSheet(Worksheet &sheet) { m_active = &sheet; }

Worksheet *Workbook::findSheet(const QString &name) const { return m_sheetByName.value(name.toCaseFolded()); }

// Expects the sheet to carry its new name already. The old key is dropped only if it still leads
// to this sheet; when just the case changes, both keys are equal and the entry is put back.
void Workbook::sheetRenamed(Worksheet &sheet, const QString &oldName)
{
    const QString oldKey = oldName.toCaseFolded();
    if (m_sheetByName.value(oldKey) == &sheet)
        m_sheetByName.remove(oldKey);
    m_sheetByName.insert(sheet.Name().toCaseFolded(), &sheet);
}

QString Workbook::freeSheetName(const QString &name) const
{
    if (!findSheet(name))
        return name;
    // A copy of "name (2)" continues the count of "name".
    static const QRegularExpression numbered(QStringLiteral("^(.*) \\((\\d+)\\)$"));
    QString base = name;
    const auto m = numbered.match(name);
    if (m.hasMatch())
        base = m.captured(1);
    // Takes the first free number from 2 up. If "Data (2)" is taken, the base is "Data" and, with
    // no "Data (3)" present, that is the result.
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The whole name stays within 31 characters by shortening the base: a base of 31 is cut to
        // 27 to make room for " (2)".
        const QString candidate = base.left(31 - suffix.size()) + suffix;
        if (!findSheet(candidate))
            return candidate;
    }
}

// Sheets ---------------------------------------------------------------------------

int Sheets::Count() const
{
    m_book->checkOpen();
    return int(m_book->sheetList().size());
}

Worksheet &Sheets::Item(int index) const
{
    m_book->checkOpen();
    const auto &list = m_book->sheetList();
    // Indexes start at 1, so 0 is refused like one past the end.
    if (index < 1 || index > int(list.size()))
        throw ExcelError(ExcelErrorCode::IndexOutOfRange,
                         QStringLiteral("Sheets(%1) of %2").arg(index).arg(m_book->Name()));
    return *list[size_t(index - 1)];
}

Worksheet &Sheets::Item(const QString &name) const
{
    m_book->checkOpen();
    if (Worksheet *s = m_book->findSheet(name))
        return *s;
    throw ExcelError(ExcelErrorCode::SheetNotFound, m_book->Name() + QLatin1Char('!') + name);
}

} // namespace platform::excel
