#pragma once

#include "platform/db/Database.h"
#include "platform/excel/RowSource.h"
#include "platform/text/Money.h"

#include <QDate>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace platform::excel {
class Application;
class Workbook;
class Worksheet;
} // namespace platform::excel

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

Q_DECLARE_LOGGING_CATEGORY(lcReports)

// The section kit: what every sheet writer of the portrait and the landscape
// illustration shares. A section is handed the driver's engine instance and
// the name of the output workbook in it; it opens its own template in that
// instance through the writers' kit (kit::TemplateRun), fills one sheet,
// protects it, copies it behind the last sheet of the output workbook and
// closes the template unsaved:
//
//   bool writeCover(const SectionArgs &args)
//   {
//       std::optional<SectionStart> start = startSection("cover:");
//       if (!start)
//           return false;
//       kit::TemplateRun tpl(args.objExcel, start->templateFolder, u"設計書_表紙.xls"_s);
//       Worksheet &sheet = tpl.selectSheet(u"表紙"_s);
//       sheet.Range(u"H61"_s).setValue(identificationLine(args));
//       finishSheet(sheet, args);          // A1, protect, copy after the last sheet
//       return true;                        // ~TemplateRun closes the template unsaved
//   }
//
// Failures inside the kit are exceptions: ReportError (paths, databases, rows),
// platform::excel::ExcelError (templates, sheets, names, shapes) and
// platform::db::DbError. The drivers catch them, log them under lcReports and
// answer False; the output workbook is then never saved.

// What a driver hands every section, in the order the sections receive it.
struct SectionArgs
{
    platform::excel::Application &objExcel;
    // The coverage screen: the sections that read its controls read them here.
    const HosyouScreenState &screen;
    QString strToolId;
    QString strVersion;
    QString strBobunbango;
    // Name of the output workbook inside objExcel (not a path).
    QString strSaveFileName;
    QString strSheetPassword;
    QString strSosasha;
};

// --- texts ---

// The identification line of every sheet: "MKT3001" "/" version, a blank, the
// document number, a blank and the operator ("MKT3001/Ver3.00.00 PLN-1 山田").
QString identificationLine(const QString &version, const QString &bobunbango, const QString &sosasha);
QString identificationLine(const SectionArgs &args);

// The forms in which the sheets print dates, 令和 after 平成 like every era.
enum class EraForm {
    Long,   // "ggge年m月d日"   令和8年4月1日
    Padded, // "ggge年MM月dd日" 令和8年04月01日  (the intention-grasp sheet)
    Birth,  // "ggge年m月d日生" 昭和55年1月2日生
};
// The date in that form; the empty text for an invalid date or one before 明治.
QString eraDate(const QDate &date, EraForm form);
// A date of the work tables (eight digits yyyymmdd, `KeisanKijyunbi`): year
// from characters 1–4, month 5–6, day 7–8. Invalid for any other text.
QDate workTableDate(const QString &yyyymmdd);

// The text, or the empty text when it contains "入力": the branch and agency
// boxes hold a prompt ("（入力してください）") until the operator fills them.
QString enteredOrEmpty(const QString &text);

// A sheet name made of a fixed prefix, a free name (an insured's name) and a
// fixed suffix: every character the workbook refuses in a sheet name becomes
// "_" (: \ / ? * [ ], control characters, U+FFFE, U+FFFF, an unpaired
// surrogate, and an apostrophe at either end of the whole name), and the free
// name is cut so that the whole fits the 31 characters of a sheet name. The
// prefix and suffix are kept whole.
QString safeSheetName(const QString &prefix, const QString &name, const QString &suffix = {});

// The name of an insured person's copy of an option sheet: the insured
// number, "_", the name and "_" suffix when the trimmed name is not empty
// (through safeSheetName); otherwise the number, "_", the age ("40歳") and
// "男性_" or "女性_" before the suffix by sex code 1 or 2. Any other code gives
// the empty text: the copy keeps the name the engine gave it.
QString insuredSheetName(int id, const QString &name, const QString &sexCode, int age, const QString &suffix);

// An amount of the work tables (stored raw, ten-thousandths of a yen) as the
// number of yen a sheet shows; NULL gives an invalid QVariant (an empty cell).
QVariant yenValue(const QVariant &stored);
// The same amount as money; NULL reads as 0.
platform::text::Money moneyValue(const QVariant &stored);

// --- paths and databases ---

// The path of a file category; ReportError(Path) when it does not resolve.
QString filePath(const QString &category);
// The database of a category (per-product categories take the product code,
// the others a blank); ReportError(Database) when it cannot be opened. The
// connection is the one kept for the file through the whole run (the one the
// calculation used), shared: a section only reads through it.
std::shared_ptr<platform::db::Database> openDatabase(const QString &category,
                                                     const QString &shohinCode = QStringLiteral(" "));

// What most sections start from: the template folder and the work tables.
struct SectionStart
{
    QString templateFolder;
    std::shared_ptr<platform::db::Database> kept;
    platform::db::Database &work; // *kept
};
// Both, or no value (logged under lcReports as `section`'s) when either is
// missing (the template folder through kit::templateFolder); the section then
// answers False before opening anything.
std::optional<SectionStart> startSection(const char *section);

// --- finishing ---

// The end of every sheet: cell A1 selected, the sheet protected with the
// sheet password and copied behind the last sheet of the output workbook
// (kit::handOver). Answers the copy (it is the active sheet afterwards).
platform::excel::Worksheet &finishSheet(platform::excel::Worksheet &sheet, const SectionArgs &args);

// --- branch and agency ---

// The lines of LASTAGBR.ini as the writers read them: key = the first nine
// characters trimmed, value = the text from the eleventh character on,
// trimmed; a later line of a key wins; a short line only gives an empty
// value (the menu's own reader stops there instead). Keys the writers use:
// BRNAME, BRADDRESS, BRTEL, AGENTNO, CHANEL, TREATMENT, SOSASHA.
struct BranchData
{
    QString BRNAME;
    QString BRADDRESS;
    QString BRTEL;
    QString AGENTNO;
    QString CHANEL;
    QString TREATMENT;
    QString SOSASHA;
    // AGENTNO as a number: 0 when empty; ReportError(Input) when it is no number.
    int agentNo() const;
};
// Reads the file at `path` (UTF-8, or CP932 when it is not UTF-8).
// ReportError(Path) when there is no file there.
BranchData readBranchData(const QString &path);
// The installation's LASTAGBR.ini (file category IniFile); ReportError(Path)
// when the category does not resolve or the file is missing.
BranchData readInstalledBranchData();

// One row of T_DairitenJyoho (UserData.mdb); values as stored (NULL stays invalid).
struct AgencyRow
{
    QVariant Dairitenmei;
    QVariant Dairitenjyusho;
    QVariant Dairitendenwabango;
    QVariant Dairitentoriatsukaisha;
};
// The agency of number `id`, no value when there is no such row.
// ReportError(Database) when UserData.mdb cannot be opened.
std::optional<AgencyRow> findAgency(int id);

// A value of a recordset as trimmed text (NULL gives "").
QString trimmedText(const QVariant &value);

// Rows computed in C++ for one CopyFromRecordset paste (a value table whose
// columns the writer worked out itself). An invalid QVariant empties its cell.
class RowTable final : public platform::excel::RowSource
{
public:
    explicit RowTable(int columns)
        : m_columns(columns)
    {
    }
    void addRow(QVariantList row);
    qsizetype rowCount() const { return m_rows.size(); }
    void rewind() { m_next = 0; }
    bool eof() const override { return m_next >= m_rows.size(); }
    void moveNext() override { ++m_next; }
    int fieldCount() const override { return m_columns; }
    QVariant field(int index) const override;

private:
    int m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_next = 0;
};

// The text without leading and trailing half-width blanks (what the old
// runtime's Trim removed; full-width blanks and tabs stay).
QString trimBlanks(const QString &text);

// The whole text of a small text file (UTF-8, or CP932 when it is not UTF-8);
// ReportError(Path) when there is no readable file at `path`.
QString readTextFile(const QString &path);

} // namespace plenora::reports
