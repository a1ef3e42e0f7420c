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

#include "platform/excel/FontMetrics.h"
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

// The texts of a run. The second choice writes "1" into every field. The first writes
// digits of "12345", as many as the field's box holds on one line, so that a render shows
// each value inside its box: a first run writes each text field as its own five-digit
// marker, and a text shape that shows a marker whole is where that field stands (a digit
// row takes its digits one to a box and needs no fitting).
Sample fittedSample(platform::excel::Application &app, const WriterRow &row)
{
    const QString full = row.choice == 1 ? QStringLiteral("12345") : QStringLiteral("1");
    if (row.choice != 1)
        return [full](int) { return full; };
    constexpr int firstMarker = 10000;
    app.setSheetsInNewWorkbook(3);
    platform::excel::Workbook &book = app.Workbooks().Add();
    QHash<int, int> holds; // by field: the digits its narrowest shape holds
    if (row.write(app, book.Name(), row.choice, [](int field) { return QString::number(firstMarker + field); })) {
        for (platform::excel::Worksheet *sheet : book.Sheets()) {
            const platform::excel::Shapes shapes = sheet->Shapes();
            for (int i = 1; i <= shapes.Count(); ++i) {
                const platform::excel::Shape shape = shapes.Item(i);
                if (!shape.HasTextFrame())
                    continue;
                const platform::excel::Characters characters = shape.TextFrame().Characters();
                // Full-width digits count as the marker they spell.
                const QString text = characters.Text().normalized(QString::NormalizationForm_KC);
                bool number = false;
                const int marker = text.toInt(&number);
                if (!number || text.size() != 5 || marker < firstMarker)
                    continue;
                const platform::excel::ShapeFont font = characters.Font();
                // A digit with half a digit of room, as the boxes of a form leave it (a box
                // drawn for one digit holds one); the text body's insets are 1.44 pt a side.
                const double digit = 1.5 * platform::excel::fontMetrics::digitEm(font.Name()) * font.Size();
                const int fits = std::max(1, int((shape.Width() - 2 * 1.44) / digit));
                const int field = marker - firstMarker;
                holds[field] = std::min(holds.value(field, int(full.size())), fits);
            }
        }
    }
    book.Close(false);
    return [full, holds](int field) { return full.left(holds.value(field, int(full.size()))); };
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
    for (const WriterRow &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const Sample sample = fittedSample(app, row);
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
        ASSERT_TRUE(rows[0].write(app, book.Name(), 1, [](int) { return QStringLiteral("12345"); }));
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
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(QStringLiteral("layout")))) {
        const std::string faults = r.faults.join(u'\n').toStdString();
        if (r.name == QLatin1String("moved")) {
            ASSERT_EQ(r.faults.size(), 2) << faults;
            EXPECT_TRUE(r.faults[0].contains(QStringLiteral("shape txtkeiyakusyayubin1 cell E5: its centre")))
                << faults;
            EXPECT_TRUE(r.faults[1].contains(QStringLiteral("over the label \"郵便番号\" in A5:D5"))) << faults;
            continue;
        }
        EXPECT_GT(r.checked, 0) << r.name.toStdString() << ": no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n" << faults;
        std::cout << r.name.toStdString() << ": " << r.checked << " filled shapes in their cells\n";
    }
}

} // namespace
