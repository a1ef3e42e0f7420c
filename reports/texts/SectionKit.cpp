/*
 * Supplies what the sheet writers share around one sheet: a start that gathers the template folder
 * and the work tables, helpers that turn stored values into cell texts and amounts, and an end
 * that hands the filled sheet to the output workbook. Paths and databases are resolved through
 * SystemResolver, and a refusal there becomes a ReportError. startSection turns that error into an
 * empty result; callers of filePath, openDatabase, readInstalledBranchData and findAgency have to
 * expect the exception itself. The free functions keep no state of their own between calls.
 */
#include "reports/texts/SectionKit.h"

#include "reports/texts/ReportError.h"
#include "reports/texts/TextsLog.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "shell/SystemResolver.h"
#include "shell/LegacyCodePage.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/text/Format.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace plenora::reports {

using namespace Qt::StringLiterals;

QString identificationLine(const QString &version, const QString &bobunbango, const QString &sosasha)
{
    return u"MKT3001/"_s + version + u' ' + bobunbango + u' ' + sosasha;
}

QString identificationLine(const SectionArgs &args)
{
    return identificationLine(args.strVersion, args.strBobunbango, args.strSosasha);
}

QString eraDate(const QDate &date, EraForm form)
{
    // 25 January 1868 itself still gets a text, while the day before gives the empty one. The
    // check comes ahead of Format because the patterns below all ask for an era.
    if (!date.isValid() || date < QDate(1868, 1, 25))
        return {};
    switch (form) {
    case EraForm::Long: return platform::text::Format(date, u"ggge年m月d日"_s);
    case EraForm::Padded: return platform::text::Format(date, u"ggge年mm月dd日"_s);
    case EraForm::Birth: return platform::text::Format(date, u"ggge年m月d日生"_s);
    }
    return {};
}

QDate workTableDate(const QString &yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return {};
    // Checking each character keeps signs and blanks away from toInt, which would accept "+4" or "
    // 4" as a month. Full-width digits lie outside the range and are refused too.
    for (const QChar c : yyyymmdd) {
        if (c < u'0' || c > u'9')
            return {};
    }
    // Eight digits are not yet a date: "20260431" passes the loop, but April has 30 days, so the
    // QDate comes out invalid and callers have to test it.
    return QDate(yyyymmdd.left(4).toInt(), yyyymmdd.mid(4, 2).toInt(), yyyymmdd.right(2).toInt());
}

QString enteredOrEmpty(const QString &text) { return text.contains(u"入力"_s) ? QString() : text; }

QString safeSheetName(const QString &prefix, const QString &name, const QString &suffix)
{
    constexpr qsizetype kMaxSheetName = 31;
    // What the workbook refuses in a sheet name becomes "_": the characters of
    // cell references and paths, control characters (a tab pasted with a
    // name), the two non-characters, and a half of a surrogate pair without
    // its other half, which no file can hold.
    QString cleaned = name;
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        const char16_t c = cleaned[i].unicode();
        const bool pairedHigh = QChar::isHighSurrogate(c) && i + 1 < cleaned.size() && cleaned[i + 1].isLowSurrogate();
        const bool pairedLow = QChar::isLowSurrogate(c) && i > 0 && cleaned[i - 1].isHighSurrogate();
        // A whole pair is stepped over in one go, so a character that needs two UTF-16 units keeps
        // both of them.
        if (pairedHigh) {
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || QStringView(u":\\/?*[]").contains(QChar(c))
            || (QChar::isSurrogate(c) && !pairedLow))
            cleaned[i] = u'_';
    }
    // Lengths count UTF-16 units. With the prefix "3_" and a suffix of three characters, 31 - 2 -
    // 3 leaves 26 for the name. Only the name is cut, so prefix and suffix together have to stay
    // within 31.
    const qsizetype room = qMax<qsizetype>(0, kMaxSheetName - prefix.size() - suffix.size());
    if (cleaned.size() > room) {
        cleaned.truncate(room);
        // Never leave half of a surrogate pair at the cut.
        if (!cleaned.isEmpty() && cleaned.back().isHighSurrogate())
            cleaned.chop(1);
    }
    // References quote a sheet name in apostrophes: one at either end of the
    // name (O' as the insured's name) cannot be quoted.
    QString result = prefix + cleaned + suffix;
    if (result.startsWith(u'\''))
        result[0] = u'_';
    // Replacing the apostrophe instead of removing it keeps the length worked out above.
    if (result.endsWith(u'\''))
        result[result.size() - 1] = u'_';
    return result;
}

QString insuredSheetName(int id, const QString &name, const QString &sexCode, int age, const QString &suffix)
{
    const QString number = QString::number(id) + u'_';
    const QString trimmed = trimBlanks(name);
    if (!trimmed.isEmpty())
        return safeSheetName(number, trimmed, u'_' + suffix);
    // Without a name, id 2, age 40, code "1" and suffix "X" give "2_40歳男性_X". These names do not
    // pass through safeSheetName, so the suffix may hold only characters a sheet name allows.
    const QString years = QString::number(age) + u"歳"_s;
    const QString code = trimBlanks(sexCode);
    if (code == u"1")
        return number + years + u"男性_"_s + suffix;
    if (code == u"2")
        return number + years + u"女性_"_s + suffix;
    return {};
}

QVariant yenValue(const QVariant &stored)
{
    // NULL is caught before the conversion so that an empty cell stays distinct from an amount of
    // 0; moneyValue merges the two.
    if (!stored.isValid() || stored.isNull())
        return {};
    return platform::db::asMoney(stored).toDouble();
}

platform::text::Money moneyValue(const QVariant &stored)
{
    return stored.isValid() && !stored.isNull() ? platform::db::asMoney(stored) : platform::text::Money();
}

std::optional<SectionStart> startSection(const char *section)
{
    std::optional<QString> folder = kit::templateFolder();
    if (!folder) {
        qCWarning(lcReportsTexts) << section << "no template folder";
        return std::nullopt;
    }
    try {
        std::shared_ptr<platform::db::Database> work = openDatabase(u"WorkTable"_s);
        // `work` is copied into the struct, not moved, because the third initializer still
        // dereferences it and braces evaluate from left to right. The shared pointer in the struct
        // keeps the reference beside it valid for as long as the struct lives.
        return SectionStart{std::move(*folder), work, *work};
    } catch (const ReportError &error) {
        // Only a ReportError ends here as an empty result; an exception of another type travels on
        // to the caller.
        platform::boundary::failedOperation(lcReportsTexts, error, section);
        return std::nullopt;
    }
}

QString filePath(const QString &category)
{
    QString path;
    if (!SystemResolver().ZOVFunc_GetFilePath(category, path))
        throw ReportError(ReportError::Code::Path, u"file category "_s + category);
    return path;
}

std::shared_ptr<platform::db::Database> openDatabase(const QString &category, const QString &shohinCode)
{
    std::shared_ptr<platform::db::Database> db;
    if (!SystemResolver().setKeptDatabase(db, category, shohinCode))
        throw ReportError(ReportError::Code::Database, u"database category "_s + category);
    return db;
}

platform::excel::Worksheet &finishSheet(platform::excel::Worksheet &sheet, const SectionArgs &args)
{
    // Fill every cell before this call: the copy is taken from the sheet as it stands, and later
    // writes to `sheet` reach only the template, which is closed unsaved.
    return kit::handOver(args.objExcel, sheet, args.strSaveFileName, kit::AfterLast, args.strSheetPassword);
}

int BranchData::agentNo() const
{
    // An empty entry is answered before toInt, which would report it as a failed conversion. So ""
    // gives 0, while "12a" throws.
    if (AGENTNO.isEmpty())
        return 0;
    bool ok = false;
    const int number = AGENTNO.toInt(&ok);
    if (!ok)
        throw ReportError(ReportError::Code::Input, u"AGENTNO of LASTAGBR.ini is no number"_s);
    return number;
}

namespace {

QString decodeText(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the data count as an error. Otherwise the
    // decoder would hold those bytes back for a next call, and a CP932 file ending that way could
    // pass for UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // If this decoding gives no value either, the UTF-8 result stands with its replacement
    // characters, so the caller gets a text in every case.
    return legacy::decode(bytes).value_or(text);
}

} // namespace

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw ReportError(ReportError::Code::Path, u"no readable file at "_s + path);
    return decodeText(file.readAll());
}

void RowTable::addRow(QVariantList row)
{
    // A short row is padded with invalid values and a long one is cut, so field() can index any
    // column below m_columns without checking the row's own length.
    row.resize(m_columns);
    m_rows.append(std::move(row));
}

QVariant RowTable::field(int index) const
{
    // Reads the row that moveNext has reached. After a paste the table stands at its end and
    // answers invalid values until rewind() is called.
    if (eof() || index < 0 || index >= m_columns)
        return {};
    return m_rows[m_next][index];
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    // The bound `last > first` ends the scan on a text of blanks only: three blanks give first = 3
    // and last = 3, hence an empty result.
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

BranchData readBranchData(const QString &path)
{
    BranchData data;
    const QString text = readTextFile(path);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A final line end gives no line of its own.
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        // The tenth character belongs to neither part. "BRNAME   =ABC" gives the key "BRNAME" and
        // the value "ABC"; "TREATMENT" fills the nine places exactly, so a longer key could not be
        // told apart. Lines with other keys are passed over.
        const QString key = trimBlanks(line.left(9));
        const QString value = trimBlanks(line.mid(10));
        if (key == u"BRNAME")
            data.BRNAME = value;
        else if (key == u"BRADDRESS")
            data.BRADDRESS = value;
        else if (key == u"BRTEL")
            data.BRTEL = value;
        else if (key == u"AGENTNO")
            data.AGENTNO = value;
        else if (key == u"CHANEL")
            data.CHANEL = value;
        else if (key == u"TREATMENT")
            data.TREATMENT = value;
        else if (key == u"SOSASHA")
            data.SOSASHA = value;
    }
    return data;
}

BranchData readInstalledBranchData() { return readBranchData(filePath(u"IniFile"_s)); }

std::optional<AgencyRow> findAgency(int id)
{
    // Declared before the recordset, the connection is released after it, since locals are
    // destroyed in reverse order.
    const std::shared_ptr<platform::db::Database> db = openDatabase(u"UserData"_s);
    platform::db::Recordset rs =
        db->openRecordset(u"SELECT Dairitenmei, Dairitenjyusho, Dairitendenwabango, Dairitentoriatsukaisha "
                          u"FROM T_DairitenJyoho WHERE ID = ?"_s,
                          {id});
    if (rs.eof())
        return std::nullopt;
    return AgencyRow{rs.field(u"Dairitenmei"_s), rs.field(u"Dairitenjyusho"_s), rs.field(u"Dairitendenwabango"_s),
                     rs.field(u"Dairitentoriatsukaisha"_s)};
}

QString trimmedText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    return trimBlanks(value.toString());
}

} // namespace plenora::reports
