// Every application writer's output as LibreOffice lays it out: each filled box and mark
// stands in the cells its template source places it by, and none over a printed label.
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"
#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"
#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"
#include "applications/0cv/CLS_MOUSIKOMI0CV.h"
#include "applications/DI/CLS_MOUSIKOMIDI.h"
#include "applications/cis/CLS_MOUSIKOMICIS.h"
#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"
#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"
#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "applications/common/CLS_TORIHO.h"
#include "applications/gan/CLS_MOUSIKOMIGAN.h"
#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"
#include "applications/itp/CLS_MOUSIKOMIITP.h"
#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"
#include "applications/lttp/CLS_MOUSIKOMILTTP.h"
#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"
#include "applications/sulttp/CLS_MOUSIKOMISULTTP.h"
#include "applications/sulttp/CLS_MOUSIKOMISULTTPHENSYU.h"
#include "applications/suw/CLS_MOUSIKOMISUW.h"
#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12.h"
#include "applications/toriho/MakeExcelToriho.h"
#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "applications/confirmation/ConfirmationSheets.h"

#include "tests/support/ShapeLayout.h"
#include "tests/support/WriterFixture.h"

#include "platform/excel/Constants.h"
#include "platform/excel/FontMetrics.h"
#include "platform/excel/Range.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <algorithm>
#include <functional>
#include <iostream>

using namespace plenora;

namespace {

// The text of each text field, by the field's place in the record sets (the bag's own
// properties first, then its shared record's).
using Sample = std::function<QString(int field)>;

// Every property of a record set: each choice to `choice`, each text to its sample, so
// that the writer fills every box and mark it has for that choice.
template <class Record>
void fillAll(Record &record, qint16 choice, const Sample &sample, int &field)
{
    for (const auto &p : Record::properties()) {
        if (p.kind == PropertyKind::Integer)
            (record.*p.setInteger)(choice);
        else
            (record.*p.setText)(sample(field++));
    }
}

using Write =
    std::function<bool(platform::excel::Application &, const QString &output, qint16 choice, const Sample &sample)>;

// The writer of a product run on a bag filled whole.
template <class Writer, class Bag>
Write filled()
{
    return [](platform::excel::Application &app, const QString &output, qint16 choice, const Sample &sample) {
        Bag bag;
        int field = 0;
        fillAll(bag, choice, sample, field);
        fillAll(bag.cMkh(), choice, sample, field);
        Writer writer({[] { return true; }});
        return writer.ZOVFunc_TransMousikomi(app, output, bag);
    };
}

// The handling report filled whole.
bool toriho(platform::excel::Application &app, const QString &output, qint16 choice, const Sample &sample)
{
    CLS_TORIHO report;
    int field = 0;
    fillAll(report, choice, sample, field);
    return MakeExcelToriho(report, app, output);
}

// The intention confirmation with every item ticked (a corporation, with the product
// explanation) or the odd items (an individual under 70).
bool ikou(platform::excel::Application &app, const QString &output, qint16 choice, const Sample &)
{
    confirmation::IkouInputs in;
    const bool corporation = choice == 1;
    in.productName = QStringLiteral("生活障害保障型定期保険");
    in.relationship = corporation ? QStringLiteral("法人") : QStringLiteral("本人");
    in.designContractorName = QStringLiteral("山田太郎");
    in.corporateName = QStringLiteral("ゾヴ商事株式会社");
    in.contractorName = QStringLiteral("代表取締役 山田太郎");
    in.guardianName = QStringLiteral("山田花子");
    for (std::size_t i = 0; i < in.checks.size(); ++i)
        in.checks[i] = corporation || i % 2 == 0;
    in.agencyName = QStringLiteral("ゾヴ保険サービス");
    in.managerName = QStringLiteral("鈴木一郎");
    in.under70 = !corporation;
    return confirmation::writeIkouSheets(app, output, in);
}

// The tax confirmation of a corporation (choice 1) or of a sole proprietor.
bool zeimu(platform::excel::Application &app, const QString &output, qint16 choice, const Sample &)
{
    confirmation::ZeimuInputs in;
    in.relationship = choice == 1 ? QStringLiteral("法人") : QStringLiteral("雇用主（個人事業主）");
    in.corporateName = QStringLiteral("ゾヴ商事株式会社");
    in.contractorName = QStringLiteral("代表取締役 山田太郎");
    in.designContractorName = QStringLiteral("山田太郎");
    return confirmation::writeZeimuSheets(app, output, in);
}

struct WriterRow
{
    const char *name;
    Write write;
    qint16 choice;
    const char16_t *source;
    // The sheet the paper shows of the kind, when its first page holds no filled box.
    const char16_t *renderSheet = nullptr;
};

// What the text shapes of a written workbook show, in drawing order: each shape's text,
// and each row of boxes (base1, base2, … in a row) that holds one character a box at most
// as the texts of its boxes run together.
QStringList shownTexts(platform::excel::Workbook &book)
{
    QStringList shown;
    for (platform::excel::Worksheet *sheet : book.Sheets()) {
        const platform::excel::Shapes shapes = sheet->Shapes();
        QString base, row;
        int next = 0;
        bool single = true;
        const auto endRow = [&] {
            if (next > 0 && single)
                shown << row;
            next = 0;
        };
        for (int i = 1; i <= shapes.Count(); ++i) {
            const platform::excel::Shape shape = shapes.Item(i);
            if (!shape.HasTextFrame())
                continue;
            // Full-width digits count as the digits they spell.
            const QString text = shape.TextFrame().Characters().Text().normalized(QString::NormalizationForm_KC);
            shown << text;
            const QString name = shape.Name();
            if (next > 0 && name == base + QString::number(next)) {
                row += text;
                single = single && text.size() <= 1;
                ++next;
                continue;
            }
            endRow();
            if (name.endsWith(u'1')) {
                base = name.chopped(1);
                row = text;
                single = text.size() <= 1;
                next = 2;
            }
        }
        endRow();
    }
    return shown;
}

// The texts of a run. The second choice writes "1" into every field. The first writes
// digits of "1234567890…", as many as the field takes: a first run writes each text field as
// its own five-digit marker, and a text shape that shows a marker whole is where that field
// stands, filled with as many digits as the shape holds on one line. A field no shape shows
// then (a row of boxes that takes a value of its own length only: a postal code, a birth
// date, a term, a company-use code) is tried at every length from 1 to 12, each field its
// own marker of that length, and takes the longest length one of its rows shows whole, at
// most its boxes: the nine digits of a premium, the two of a month.
Sample fittedSample(const WriterRow &row)
{
    if (row.choice != 1)
        return [](int) { return QStringLiteral("1"); };
    const QString digits = QStringLiteral("123456789012");
    constexpr int firstMarker = 10000;
    // Runs the writer with the texts of sample and returns what its text shapes show. Each
    // run has a spreadsheet application of its own: a writer that refuses a value too long
    // for its boxes quits the application it was given, and shows nothing.
    const auto shown = [&](const Sample &sample) {
        platform::excel::Application trial;
        trial.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = trial.Workbooks().Add();
        QStringList texts;
        QList<std::pair<QString, double>> boxes; // a shape's text and the digits it holds
        if (row.write(trial, book.Name(), row.choice, sample)) {
            texts = shownTexts(book);
            for (platform::excel::Worksheet *sheet : book.Sheets()) {
                const platform::excel::Shapes shapes = sheet->Shapes();
                for (int i = 1; i <= shapes.Count(); ++i) {
                    const platform::excel::Shape shape = shapes.Item(i);
                    if (!shape.HasTextFrame())
                        continue;
                    const platform::excel::Characters characters = shape.TextFrame().Characters();
                    const platform::excel::ShapeFont font = characters.Font();
                    // A digit with half a digit of room, as the boxes of a form leave it (a box
                    // drawn for one digit holds one); the text body's insets are 1.44 pt a side.
                    const double digit = 1.5 * platform::excel::fontMetrics::digitEm(font.Name()) * font.Size();
                    boxes.append({characters.Text().normalized(QString::NormalizationForm_KC),
                                  std::max(1.0, std::floor((shape.Width() - 2 * 1.44) / digit))});
                }
            }
        }
        book.Close(false);
        return std::make_pair(texts, boxes);
    };
    QHash<int, int> holds; // by field: the digits it takes
    int fields = 0;
    {
        const auto [texts, boxes] = shown([&](int field) {
            fields = std::max(fields, field + 1);
            return QString::number(firstMarker + field);
        });
        for (const auto &[text, fits] : boxes) {
            bool number = false;
            const int marker = text.toInt(&number);
            if (!number || text.size() != 5 || marker < firstMarker)
                continue;
            const int field = marker - firstMarker;
            holds[field] = std::min(holds.value(field, 5), int(fits));
        }
    }
    // The fields no shape showed, tried at each length, as many fields a run as have
    // distinct markers of that length.
    QList<int> open;
    for (int field = 0; field < fields; ++field)
        if (!holds.contains(field))
            open << field;
    QHash<int, int> takes;
    for (int length = 1; length <= int(digits.size()); ++length) {
        const int distinct = length == 1 ? 9 : length == 2 ? 90 : int(open.size());
        for (qsizetype from = 0; from < open.size(); from += distinct) {
            QHash<int, QString> markers;
            for (qsizetype i = from; i < std::min(open.size(), from + distinct); ++i)
                markers.insert(open[i], length <= 2 ? QString::number((length == 1 ? 1 : 10) + int(i - from))
                                                    : QString::number(open[i]).rightJustified(length, u'9'));
            const QStringList texts = shown([&](int field) { return markers.value(field); }).first;
            // A row of boxes may hold two fields one after the other (an account's branch and
            // number): from three digits on, a marker shown inside a row counts too.
            for (auto it = markers.begin(); it != markers.end(); ++it)
                if (texts.contains(it.value())
                    || (length >= 3 && std::any_of(texts.begin(), texts.end(), [&](const QString &t) {
                            return t.size() > length && t.contains(it.value());
                        })))
                    takes[it.key()] = length;
        }
    }
    for (auto it = takes.begin(); it != takes.end(); ++it)
        holds[it.key()] = it.value();
    return [digits, holds](int field) { return digits.left(holds.value(field, 5)); };
}

using ApplicationLayoutRealClient = WriterFixture;

TEST_F(ApplicationLayoutRealClient, everyFilledBoxAndMarkStandsInItsCells)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    const WriterRow rows[] = {
        {"gan", filled<CLS_MOUSIKOMIGAN, CLS_MOUSIKOMIHENSYUGAN>(), 1, u"申込書_ガン治療保険.xltx.json"},
        {"gan_2", filled<CLS_MOUSIKOMIGAN, CLS_MOUSIKOMIHENSYUGAN>(), 2, u"申込書_ガン治療保険.xltx.json"},
        {"cis_one_two", filled<CLS_MOUSIKOMICIS, CLS_MOUSIKOMICISHENSYU>(), 1, u"申込書_ガン収入Ⅰ型・Ⅱ型.xltx.json"},
        {"cis_three_four", filled<CLS_MOUSIKOMICIS, CLS_MOUSIKOMICISHENSYU>(), 2, u"申込書_ガン収入Ⅲ型・Ⅳ型.xltx.json"},
        {"di", filled<CLS_MOUSIKOMIDI, CLS_MOUSIKOMIDIHENSYU>(), 1, u"申込書_生活障害保障型定期保険.xlsx.json"},
        {"di_2", filled<CLS_MOUSIKOMIDI, CLS_MOUSIKOMIDIHENSYU>(), 2, u"申込書_生活障害保障型定期保険.xlsx.json"},
        {"a1", filled<CLS_MOUSIKOMIIRYOUA1, CLS_MOUSIKOMIIRYOUA1HENSYU>(), 1, u"申込書_終身医療保険（09）.xlsx.json"},
        {"b", filled<CLS_MOUSIKOMIIRYOUB, CLS_MOUSIKOMIIRYOUBHENSYU>(), 1,
         u"申込書_入院保障保険（終身型 09）.xltx.json"},
        {"zero_cv", filled<CLS_MOUSIKOMI0CV, CLS_MOUSIKOMI0CVHENSYU>(), 1,
         u"申込書_無解約払いもどし金型定期保険.xlsx.json"},
        {"zero_cv_2", filled<CLS_MOUSIKOMI0CV, CLS_MOUSIKOMI0CVHENSYU>(), 2,
         u"申込書_無解約払いもどし金型定期保険.xlsx.json"},
        {"wlm12", filled<CLS_MOUSIKOMIWLM12, CLS_MOUSIKOMIWLM12HENSYU>(), 1,
         u"申込書_無解約終身医療保険(12).xlsx.json"},
        {"lttp", filled<CLS_MOUSIKOMILTTP, CLS_MOUSIKOMILTTPHENSYU>(), 1,
         u"申込書_終身・定期・養老・介護・ガン.xlsx.json"},
        {"lttp_2", filled<CLS_MOUSIKOMILTTP, CLS_MOUSIKOMILTTPHENSYU>(), 2,
         u"申込書_終身・定期・養老・介護・ガン.xlsx.json"},
        {"sulttp", filled<CLS_MOUSIKOMISULTTP, CLS_MOUSIKOMISULTTPHENSYU>(), 1,
         u"申込書_限定告知型終身医療保険(払低いもどし金型).xlsx.json"},
        {"suw", filled<CLS_MOUSIKOMISUW, CLS_MOUSIKOMISUWHENSYU>(), 1, u"申込書_限定告知型終身医療保険.xlsx.json"},
        {"itp", filled<CLS_MOUSIKOMIITP, CLS_MOUSIKOMIITPHENSYU>(), 1,
         u"申込書_初期低払いもどし金型逓増定期.xltx.json"},
        {"toriho", toriho, 1, u"取扱者報告書.xltx.json"},
        {"toriho_2", toriho, 2, u"取扱者報告書.xltx.json"},
        {"ikou_corporation", ikou, 1, u"意向確認書.xlsx.json"},
        {"ikou_individual", ikou, 2, u"意向確認書.xlsx.json"},
        // The statements come first; the signatures stand on the second sheet.
        {"zeimu_corporation", zeimu, 1, u"税務確認書.xltx.json", u"税務確認書_法人2"},
        {"zeimu_proprietor", zeimu, 2, u"税務確認書.xltx.json", u"税務確認書_個人事業主2"},
    };
    const QString password = platform::settings::workbookPassword();
    std::vector<LayoutCase> cases;
    // The spoilt workbooks below are written with the samples that fit, as an
    // amount longer than its boxes is refused.
    std::vector<Sample> samples;
    for (const WriterRow &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const Sample sample = fittedSample(row);
        samples.push_back(sample);
        app.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = app.Workbooks().Add();
        ASSERT_TRUE(row.write(app, book.Name(), row.choice, sample)) << row.name;
        book.deleteSheetsLike(QStringLiteral("Sheet*"));
        const QString path = dir.filePath(name + QStringLiteral(".xlsx"));
        book.SaveAs(path, password);
        book.Close(false);
        // One render a kind: the second choice of a kind is checked, not drawn again.
        LayoutCase c{name,
                     path,
                     password,
                     {templateSource(QString::fromUtf16(row.source))},
                     !name.endsWith(QLatin1String("_2")) && !row.renderSheet};
        if (row.renderSheet)
            c.sheetRenders = {{name, QString::fromUtf16(row.renderSheet)}};
        cases.push_back(c);
    }
    // The check itself: a written box moved onto its label is found and named.
    {
        app.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = app.Workbooks().Add();
        ASSERT_TRUE(rows[0].write(app, book.Name(), 1, samples[0]));
        book.deleteSheetsLike(QStringLiteral("Sheet*"));
        book.Sheets(1).Unprotect(password);
        platform::excel::Shape moved = book.Sheets(1).Shapes(QStringLiteral("txtkeiyakusyayubin1"));
        moved.TextFrame().Characters().setText(QStringLiteral("1"));
        moved.setLeft(moved.Left() - 40);
        const QString path = dir.filePath(QStringLiteral("moved.xlsx"));
        book.SaveAs(path, password);
        book.Close(false);
        cases.push_back(LayoutCase{
            QStringLiteral("moved"), path, password, {templateSource(QString::fromUtf16(rows[0].source))}, false});
    }
    // And a ring moved off its choice, and the open cell after the premium's digits closed
    // into a box by a line above and below it, a box no digit fills.
    const auto spoilt = [&](const char *name, const WriterRow &row,
                            const std::function<void(platform::excel::Worksheet &)> &spoil) {
        app.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = app.Workbooks().Add();
        ASSERT_TRUE(row.write(app, book.Name(), 1, samples[std::size_t(&row - rows)]));
        book.deleteSheetsLike(QStringLiteral("Sheet*"));
        book.Sheets(1).Unprotect(password);
        spoil(book.Sheets(1));
        const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".xlsx"));
        book.SaveAs(path, password);
        book.Close(false);
        cases.push_back(LayoutCase{
            QString::fromLatin1(name), path, password, {templateSource(QString::fromUtf16(row.source))}, false});
    };
    spoilt("unringed", rows[8], [](platform::excel::Worksheet &sheet) {
        platform::excel::Shape ring = sheet.Shapes(QStringLiteral("picRelationship01"));
        ring.setLeft(ring.Left() - 9);
    });
    spoilt("closed", rows[8], [](platform::excel::Worksheet &sheet) {
        platform::excel::Range gap = sheet.Range(QStringLiteral("O40"));
        gap.Borders(platform::excel::BordersIndex::EdgeTop).setLineStyle(platform::excel::xlContinuous);
        gap.Borders(platform::excel::BordersIndex::EdgeBottom).setLineStyle(platform::excel::xlContinuous);
    });
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(QStringLiteral("layout")))) {
        const std::string faults = r.faults.join(u'\n').toStdString();
        if (r.name == QLatin1String("moved")) {
            ASSERT_EQ(r.faults.size(), 2) << faults;
            EXPECT_TRUE(r.faults[0].contains(QStringLiteral("shape txtkeiyakusyayubin1 cell E5: its centre")))
                << faults;
            EXPECT_TRUE(r.faults[1].contains(QStringLiteral("over the label \"郵便番号\" in A5:D5"))) << faults;
            continue;
        }
        if (r.name == QLatin1String("unringed") || r.name == QLatin1String("closed")) {
            ASSERT_EQ(r.faults.size(), 1) << r.name.toStdString() << "\n" << faults;
            EXPECT_TRUE(r.faults[0].contains(r.name == QLatin1String("unringed")
                                                 ? QStringLiteral("shape picRelationship01 cell F11:G11: the ring's "
                                                                  "centre stands")
                                                 : QStringLiteral("shape txtPremiumTotal9 cell N40: the framed box "
                                                                  "O40 beside the row of boxes stands empty")))
                << faults;
            continue;
        }
        EXPECT_GT(r.checked, 0) << r.name.toStdString() << ": no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n" << faults;
        std::cout << r.name.toStdString() << ": " << r.checked << " filled shapes in their cells\n";
    }
}

} // namespace
