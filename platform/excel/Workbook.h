#pragma once

#include "platform/excel/Constants.h"
#include "platform/excel/DefinedName.h"
#include "platform/excel/Sheets.h"
#include "platform/excel/StyleTable.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::excel {

class Application;
class Worksheet;

// An open workbook of an Application: Workbooks().Add(), Workbooks().Open(path),
// Workbooks(name). Owned by the Application; after Close it only raises WorkbookClosed.
//
//   Workbook &out = app.Workbooks().Add();                // "Book1" with Sheet1 … Sheet3
//   const QString outName = out.Name();
//   …                                                     // sections copy their sheets in
//   out.deleteSheetsLike(QStringLiteral("Sheet*"));
//   out.Sheets(1).Select();
//   out.SaveAs(path);                                     // replaced silently with alerts off
//   out.Close(false);
class Workbook
{
public:
    Workbook(excel::Application &app, const QString &name);
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // "Book1" for a new workbook, "name1" for one made from the template name.xltx,
    // the file name for an opened or saved file.
    QString Name() const;
    // The folder of the file (empty until saved) and folder plus name.
    QString Path() const;
    QString FullName() const;
    bool Saved() const { return m_saved; }
    excel::Application &Application() const;

    excel::Sheets Sheets();
    Worksheet &Sheets(int index);
    Worksheet &Sheets(const QString &name);
    excel::Sheets Worksheets() { return Sheets(); }
    Worksheet &Worksheets(int index) { return Sheets(index); }
    Worksheet &Worksheets(const QString &name) { return Sheets(name); }
    Worksheet &ActiveSheet();
    // The selected sheets in tab order (at least the active one).
    std::vector<Worksheet *> SelectedSheets();

    // Makes this the application's active workbook (what Windows(name).Activate does).
    void Activate();

    // Writes the workbook to fileName as an Office Open XML workbook, through a temporary
    // file so that a failure leaves no half file. xlOpenXMLTemplate writes a template;
    // every other format (also the old binary codes and an ".xls" name) the workbook.
    // An existing file is replaced when DisplayAlerts is off and raises FileExists when on.
    // Afterwards Name is the file name and Saved is true. FileWrite on failure.
    void SaveAs(const QString &fileName, FileFormat format = FileFormat::WorkbookDefault);
    // The same with a password to open: the package is written encrypted (AES-256, SHA-512,
    // the standard agile scheme) and Save keeps the password. An empty password saves
    // without one. FileExists and FileWrite as above; a failure leaves no half file.
    void SaveAs(const QString &fileName, const QString &password);
    // Both at once, as the automation's SaveAs FileName, FileFormat, Password. The file is
    // saved by platform::fs::replaceFile: a link or anything but a regular file in its
    // place is refused (FileWrite naming it, with the failure NotRegularFile that the
    // user is told; nothing touched), a replaced file keeps its
    // owner, group, mode and access list, and a new file is readable and writable by its
    // owner only (0600; 0660 in a group-shared, set-group-ID folder) with either access
    // (OwnerOnly, which Save keeps, states the intent at the call).
    //
    //   wb.SaveAs(workFolder + "/申込書.xlsx", xlWorkbookDefault, workbookPassword, FileAccess::OwnerOnly);
    void SaveAs(const QString &fileName, FileFormat format, const QString &password,
                FileAccess access = FileAccess::Default);
    // Writes to the workbook's file with the password and access of its last SaveAs (or
    // Open); NotSavedYet when it has none.
    void Save();

    // Prints the selected sheets as one job: copies (unset: the printer's job settings or
    // defaults), the printer (empty: the program's current printer) and collation. The
    // sheets are rendered by the spreadsheet application from a private temporary copy,
    // removed afterwards (PrintFolder). The render waits renderTimeoutMsFor(the sheets) at most, through
    // print::printWait(), and ends the application's whole process group when it times out
    // or the user stops it. Raises ApplicationMissing when the application is not installed,
    // PrintCancelled when the user stopped the wait and PrintFailed when rendering or the
    // print system fails; each carries the OutputFailure the user is told.
    void PrintOut(std::optional<int> copies = std::nullopt, const QString &activePrinter = QString(),
                  std::optional<bool> collate = std::nullopt);
    // Closes the workbook, saving first when saveChanges is true. Closing a workbook that
    // is already closed (by Close or by the application's Quit) does nothing, so that a
    // caller's clean-up stays safe after a writer quit the application.
    void Close(bool saveChanges = false);
    bool isClosed() const { return m_closed; }

    // Deletes every sheet whose name matches the Like pattern ("Sheet*"), in tab order.
    // Raises OnlySheet, deleting none, when that would leave the workbook without a sheet.
    // Returns how many were deleted.
    int deleteSheetsLike(const QString &pattern);

    // Defines (or redefines) a name for a rectangle of target; scope null: workbook-wide.
    void addName(const QString &name, Worksheet &target, const CellRect &rect, Worksheet *scope = nullptr);
    std::vector<DefinedName> &definedNames() { return m_names; }
    const std::vector<DefinedName> &definedNames() const { return m_names; }

    // The package as bytes, for SaveAs and for a layer that encrypts it; asTemplate gives
    // the template content type (.xltx).
    QByteArray toPackageBytes(bool asTemplate = false) const;
    // Gives the workbook a file after a layer above wrote its bytes there itself.
    void markSavedAs(const QString &fullPath);

    // Engine internals for the part modules, the builder and sheet copies.
    StyleTable &styles() { return m_styles; }
    const StyleTable &styles() const { return m_styles; }
    const std::vector<std::shared_ptr<Worksheet>> &sheetList() const { return m_sheets; }
    // Adds a sheet at a 0-based position (-1: at the end) under a name that must be free.
    Worksheet &insertSheet(const QString &name, int position = -1);
    void removeSheet(Worksheet &sheet);
    // Puts a sheet of this workbook at a 0-based position of the others.
    void moveSheet(Worksheet &sheet, int position);
    void setActiveSheet(Worksheet &sheet);
    // A name not yet used by a sheet, from name: "name", "name (2)", "name (3)" …
    QString freeSheetName(const QString &name) const;
    // The sheet of that name (ignoring case), from an index by name; null when none.
    Worksheet *findSheet(const QString &name) const;
    // Tells the index that sheet, a sheet of this workbook, is now called by its new name.
    void sheetRenamed(Worksheet &sheet, const QString &oldName);
    void checkOpen() const;
    void setName(const QString &name) { m_name = name; }
    void setSaved(bool saved) { m_saved = saved; }
    // Called by the application when it closes the workbook.
    void detach();
    // A new workbook of the same application, not yet among its open workbooks, holding
    // copies of this one's sheets, styles, names and active sheet: what reading the same
    // package again would give, without reading it.
    std::shared_ptr<Workbook> copyAs(const QString &name) const;
    // The same of `frozen`, a workbook that nothing changes any more (a kept reading),
    // for the application `into` (that of `frozen` or another one of the same thread):
    // each sheet's drawing is copied at its first use, so that a sheet of the copy that
    // nobody looks at costs no copy of its shapes.
    static std::shared_ptr<Workbook> copyOfFrozen(const std::shared_ptr<const Workbook> &frozen, const QString &name,
                                                  excel::Application &into);

private:
    std::shared_ptr<Workbook> copyAs(excel::Application &into, const QString &name,
                                     const std::shared_ptr<const Workbook> &frozen) const;
    // Writes bytes to fileName through platform::fs::replaceFile (FileExists / FileWrite as SaveAs).
    void writeFile(const QString &fileName, const QByteArray &bytes, FileAccess access) const;
    friend class Workbooks;
    // The password to open that SaveAs(path, password) or Open(path, password) used; Save keeps it.
    QString m_password;
    FileAccess m_access = FileAccess::Default;
    excel::Application *m_app;
    QString m_name;
    QString m_path;
    bool m_saved = false;
    bool m_closed = false;
    std::vector<std::shared_ptr<Worksheet>> m_sheets;
    // The sheets by their case-folded names, so that reading a workbook of many sheets
    // does not compare each new name with every sheet before it.
    QHash<QString, Worksheet *> m_sheetByName;
    // Deleted sheets, emptied, so that references held elsewhere raise SheetDeleted.
    std::vector<std::shared_ptr<Worksheet>> m_deleted;
    Worksheet *m_active = nullptr;
    StyleTable m_styles;
    std::vector<DefinedName> m_names;
};

} // namespace platform::excel
