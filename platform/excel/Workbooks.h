#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::excel {

class Application;
class Workbook;

// The open workbooks of an Application: Application::Workbooks().
//
//   Workbook &out = app.Workbooks().Add();
//   Workbook &tpl = app.Workbooks().Open(folder + "/取扱者報告書.xlt");   // new "取扱者報告書1"
//   Workbook &same = app.Workbooks(out.Name());
class Workbooks
{
public:
    explicit Workbooks(Application &app)
        : m_app(&app)
    {
    }
    Workbooks(const Workbooks &) = delete;
    Workbooks &operator=(const Workbooks &) = delete;

    // A new workbook "BookN" with Application::SheetsInNewWorkbook() sheets "Sheet1" …,
    // made the active workbook. ApplicationQuit after Quit.
    Workbook &Add();
    // Opens a workbook file and makes it active. A template (.xltx, or a package with the
    // template content type) opens as a new unsaved workbook named after it plus a number
    // ("name1", "name2" …). A file already open is only activated. When fileName ends in
    // .xls or .xlt and is missing, the same name with "x" appended is opened (the
    // installation ships its templates in the XML format under the names the writers use
    // plus "x"). Raises FileNotFound, BadPackage, WorkbookNameClash (another open workbook
    // has that name) or ApplicationQuit. A file opened again by the same application
    // after it was closed, holding the same bytes, is copied from its earlier reading
    // instead of read again (a writer that opens its template once per page or person),
    // each sheet's drawing at its first use; the copy is what reading it would give.
    Workbook &Open(const QString &fileName);
    // The same for a workbook with a password to open (a file without one opens as it
    // is). Raises PasswordRequired when the file has one and none is given, WrongPassword,
    // and BadPackage when the encrypted file is damaged or was changed.
    Workbook &Open(const QString &fileName, const QString &password);
    // Opens a workbook from package bytes as if read from fileName (for a layer that
    // decrypts files); same rules as Open.
    Workbook &OpenBytes(const QByteArray &bytes, const QString &fileName);

    // Prints every sheet of a saved workbook file as one job, the file found and its
    // password taken as Open does (and raising what Open raises for them), like
    // Workbook::PrintOut of all its sheets but without reading the file into a
    // workbook: the package goes to the spreadsheet application as it was saved. A
    // print control's work file, which the program has just written, is printed
    // whatever its size: a batch of thousands of forms holds more than a workbook
    // opened here may (PackageBudget). The package is refused (BadPackage) only when
    // its zip directory is damaged or would inflate past ZipArchive's limits.
    void PrintOutFile(const QString &fileName, const QString &password, std::optional<int> copies = std::nullopt,
                      const QString &activePrinter = QString(), std::optional<bool> collate = std::nullopt);

    int Count() const { return int(m_books.size()); }
    // 1-based; IndexOutOfRange beyond Count.
    Workbook &Item(int index) const;
    // By Name, ignoring case; WorkbookNotFound when none is open under it.
    Workbook &Item(const QString &name) const;
    Workbook *find(const QString &name) const;

    // Engine internals: closing and quitting, and reading a file (for the parse ahead).
    void remove(Workbook &book);
    void closeAll();
    // The package of a workbook file (decrypted with `password` when it has a password
    // to open), with the path it was read from (the name plus "x" for an old name) and
    // whether it was encrypted; raises what Open raises for the file and the password.
    QByteArray readPackageFile(const QString &fileName, const QString &password, QString &path, bool &encrypted) const;
    // The file an opening of `fileName` reads: the name itself when it exists, else for an
    // old name (".xls", ".xlt") the name plus "x" when that exists; empty for neither.
    static QString packageFileOf(const QString &fileName);

private:
    Application *m_app;
    std::vector<std::shared_ptr<Workbook>> m_books;
    std::vector<std::shared_ptr<Workbook>> m_closed; // kept so that old references raise WorkbookClosed
    int m_bookCounter = 0;
    QHash<QString, int> m_templateCounters;
    // Files opened without a password to open, by full path: their bytes when first
    // opened, and from the second opening on (or the first, when it was parsed ahead:
    // platform/excel/ParsedAhead.h) the workbook as read, to copy from.
    struct KeptPackage
    {
        QByteArray bytes;
        std::shared_ptr<const Workbook> book;
        bool isTemplate = false;
    };
    QHash<QString, KeptPackage> m_kept;

    Workbook &adopt(std::shared_ptr<Workbook> book);
    // The open workbook of that file, activated; null when it is not open.
    Workbook *findFile(const QString &fullPath);
    // Adopts a workbook read from a file: a template as a new unsaved "name1", "name2" …,
    // any other under its file's name (WorkbookNameClash when that name is taken).
    Workbook &adoptRead(std::shared_ptr<Workbook> book, const QFileInfo &info, bool isTemplate);
    // Open for a file without a password to open, through the kept packages.
    Workbook &openUnencrypted(const QByteArray &bytes, const QString &fileName);
};

} // namespace platform::excel
