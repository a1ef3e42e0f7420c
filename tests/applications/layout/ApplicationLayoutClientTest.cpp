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
#include <QSet>

#include <functional>
#include <optional>
#include <iostream>

using namespace plenora;

namespace {

// The text of each text field, by the field's place in the record sets (the bag's own
// properties first, then its shared record's).
using Sample = std::function<QString(int field)>;

// The contractor's names at the 24 characters the entry form takes.
const QString kLongestName = QStringLiteral("株式会社ゾヴ商事ホールディングス東日本第一営業部");
bool contractorName(QLatin1StringView property)
{
    return property == QLatin1String("keiyakusyanm") || property == QLatin1String("keiyakuhozinnm");
}

// Every property of a record set: each choice to `choice`, each text to its sample (the
// contractor's names at their longest), so that the writer fills every box and mark it
// has for that choice.
template <class Record>
void fillAll(Record &record, qint16 choice, const Sample &sample, int &field)
{
    for (const auto &p : Record::properties()) {
        if (p.kind == PropertyKind::Integer) {
            (record.*p.setInteger)(choice);
        } else {
            const QString text = sample(field++);
            (record.*p.setText)(contractorName(p.name) ? kLongestName : text);
        }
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

// The writer of a product run for a corporation (the contractor's relationship 9, sex code
// 3) that pays its first premium by card, its names as long as the entry form takes them:
// the application carries the insured's copy too.
template <class Writer, class Bag>
Write corporate()
{
    return [](platform::excel::Application &app, const QString &output, qint16 choice, const Sample &sample) {
        Bag bag;
        int field = 0;
        fillAll(bag, choice, sample, field);
        fillAll(bag.cMkh(), choice, sample, field);
        bag.cMkh().setKeiyakusyakankei(9);
        bag.cMkh().setKeiyakusyaseibetu(3);
        const QString longest = QStringLiteral("日本橋兜町総合保険代理事務所関東甲信越営業本部長");
        bag.cMkh().setKeiyakuhozinnm(longest);
        bag.cMkh().setKeiyakusyanm(longest);
        bag.cMkh().setHikeiyakunm(longest);
        Writer writer({[] { return true; }});
        return writer.ZOVFunc_TransMousikomi(app, output, bag);
    };
}

// The writer of a product run on the addresses only, as an entry form keeps them (the
// insured's in its one box, hikeiyakuad2), for an employer: every copy is written.
template <class Writer, class Bag>
Write addressed()
{
    return [](platform::excel::Application &app, const QString &output, qint16, const Sample &) {
        Bag bag;
        bag.cMkh().setKeiyakusyakankei(9);
        bag.cMkh().setKeiyakusyaad1(QStringLiteral("東京都千代田区丸の内一丁目"));
        bag.cMkh().setHikeiyakuad2(QStringLiteral("大阪府大阪市北区梅田三丁目"));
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

// The texts of a run. A second run of a kind (named "…_2") writes "1" into every field. Any other writes
// digits of "1234567890…", as many as the field takes: a first run writes each text field as
// its own five-digit marker (a run refused whole tried again in halves), and a text shape
// that shows a marker whole is where that field stands, filled with as many digits as the
// shape holds on one line. A field no shape shows
// then (a row of boxes that takes a value of its own length only: a postal code, a birth
// date, a term, a company-use code) is tried at every length from 1 to 12, each field its
// own marker of that length, and takes the longest length one of its rows shows whole, at
// most its boxes: the nine digits of a premium, the two of a month, the eleven of a
// subscriber's number. A writer refuses a run whole when one value is longer than its
// boxes (a ten-digit premium): the fields of a refused run are tried again in halves, so
// that the one refused leaves the others their own lengths.
Sample fittedSample(const WriterRow &row)
{
    if (QLatin1String(row.name).endsWith(QLatin1String("_2")))
        return [](int) { return QStringLiteral("1"); };
    const QString digits = QStringLiteral("123456789012");
    constexpr int firstMarker = 10000;
    // Runs the writer with the texts of sample and returns what its text shapes show. Each
    // run has a spreadsheet application of its own: a writer that refuses a value too long
    // for its boxes quits the application it was given, and shows nothing.
    bool written = false; // whether the last run of shown wrote its workbook
    const auto shown = [&](const Sample &sample) {
        platform::excel::Application trial;
        trial.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = trial.Workbooks().Add();
        QStringList texts;
        QList<std::pair<QString, double>> boxes; // a shape's text and the digits it holds
        written = row.write(trial, book.Name(), row.choice, sample);
        if (written) {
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
    // Each field its own five-digit marker; a run refused whole (a marker longer than the
    // boxes of an amount) is tried again in halves, the other fields empty.
    std::function<void(const QList<int> &)> markers = [&](const QList<int> &some) {
        if (some.isEmpty())
            return;
        const QSet<int> chosen(some.begin(), some.end());
        const auto [texts, boxes] =
            shown([&](int field) { return chosen.contains(field) ? QString::number(firstMarker + field) : QString(); });
        if (!written) {
            if (some.size() > 1) {
                markers(some.mid(0, some.size() / 2));
                markers(some.mid(some.size() / 2));
            }
            return;
        }
        for (const auto &[text, fits] : boxes) {
            bool number = false;
            const int marker = text.toInt(&number);
            if (!number || text.size() != 5 || marker < firstMarker)
                continue;
            const int field = marker - firstMarker;
            holds[field] = std::min(holds.value(field, 5), int(fits));
        }
    };
    // A run asks for every field once: the first counts them.
    shown([&](int field) {
        fields = std::max(fields, field + 1);
        return QString();
    });
    QList<int> all;
    for (int field = 0; field < fields; ++field)
        all << field;
    markers(all);
    // The fields no shape showed, tried at each length, as many fields a run as have
    // distinct markers of that length.
    QList<int> open;
    for (int field = 0; field < fields; ++field)
        if (!holds.contains(field))
            open << field;
    QHash<int, int> takes;
    for (int length = 1; length <= int(digits.size()); ++length) {
        const int distinct = length == 1 ? 9 : length == 2 ? 90 : int(open.size());
        // Tries the fields at the length, each its own marker; a refused run is tried again
        // in halves, down to the one field refused.
        std::function<void(const QList<int> &)> trial = [&](const QList<int> &fields) {
            QHash<int, QString> markers;
            for (qsizetype i = 0; i < fields.size(); ++i)
                markers.insert(fields[i], length <= 2 ? QString::number((length == 1 ? 1 : 10) + int(i))
                                                      : QString::number(fields[i]).rightJustified(length, u'9'));
            const QStringList texts = shown([&](int field) { return markers.value(field); }).first;
            if (!written) {
                if (fields.size() > 1) {
                    trial(fields.mid(0, fields.size() / 2));
                    trial(fields.mid(fields.size() / 2));
                }
                return;
            }
            // A row of boxes may hold two fields one after the other (an account's branch and
            // number): from three digits on, a marker shown inside a row counts too.
            for (auto it = markers.begin(); it != markers.end(); ++it)
                if (texts.contains(it.value())
                    || (length >= 3 && std::any_of(texts.begin(), texts.end(), [&](const QString &t) {
                            return t.size() > length && t.contains(it.value());
                        })))
                    takes[it.key()] = length;
        };
        for (qsizetype from = 0; from < open.size(); from += distinct)
            trial(open.mid(from, distinct));
    }
    for (auto it = takes.begin(); it != takes.end(); ++it)
        holds[it.key()] = it.value();
    return [digits, holds](int field) { return digits.left(holds.value(field, 5)); };
}

// The texts of a row of boxes (base1, base2, …, each with the "_" of a written box or
// without) on the first sheet that holds its first box, run together.
QString boxRow(platform::excel::Workbook &book, const QString &base)
{
    for (platform::excel::Worksheet *sheet : book.Sheets()) {
        QHash<QString, QString> texts;
        const platform::excel::Shapes shapes = sheet->Shapes();
        for (int i = 1; i <= shapes.Count(); ++i) {
            const platform::excel::Shape shape = shapes.Item(i);
            if (shape.HasTextFrame())
                texts.insert(QString(shape.Name()).remove(u'_'), shape.TextFrame().Characters().Text());
        }
        if (!texts.contains(base + u'1'))
            continue;
        QString row;
        for (int n = 1; texts.contains(base + QString::number(n)); ++n)
            row += texts.value(base + QString::number(n));
        return row;
    }
    return {};
}

using ApplicationLengthSearch = WriterFixture;

// The company-use codes of ten and eleven digits beside a premium of nine: the search
// fills each to its own boxes, though a run with every field at ten digits is refused whole.
TEST_F(ApplicationLengthSearch, fillsEachCompanyUseCodeToItsOwnBoxes)
{
    const WriterRow rows[] = {
        {"di", filled<CLS_MOUSIKOMIDI, CLS_MOUSIKOMIDIHENSYU>(), 1, u""},
        {"zero_cv", filled<CLS_MOUSIKOMI0CV, CLS_MOUSIKOMI0CVHENSYU>(), 1, u""},
        {"wlm12", filled<CLS_MOUSIKOMIWLM12, CLS_MOUSIKOMIWLM12HENSYU>(), 1, u""},
        {"suw", filled<CLS_MOUSIKOMISUW, CLS_MOUSIKOMISUWHENSYU>(), 1, u""},
        {"sulttp", filled<CLS_MOUSIKOMISULTTP, CLS_MOUSIKOMISULTTPHENSYU>(), 1, u""},
    };
    const std::pair<const char *, int> codes[] = {
        {"txtkszimusyosan", 10}, {"txtkskanyusyabangou", 11}, {"txtksokyakusama", 10}, {"txtksjuusyocode", 10}};
    for (const WriterRow &row : rows) {
        app.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = app.Workbooks().Add();
        ASSERT_TRUE(row.write(app, book.Name(), row.choice, fittedSample(row))) << row.name;
        for (const auto &[base, length] : codes)
            EXPECT_EQ(boxRow(book, QString::fromLatin1(base)), QStringLiteral("123456789012").left(length))
                << row.name << " " << base;
        book.Close(false);
    }
}

using ApplicationAddresses = WriterFixture;

// On every sheet of every application the insured's address starts where the contractor's
// does, at the start of its row: the entry form fills one address line of the insured, and
// a form that prints it in a second box of the row leaves the row's start blank.
TEST_F(ApplicationAddresses, theInsuredsAddressStartsWhereTheContractorsDoes)
{
    const std::pair<const char *, Write> writers[] = {
        {"gan", addressed<CLS_MOUSIKOMIGAN, CLS_MOUSIKOMIHENSYUGAN>()},
        {"cis", addressed<CLS_MOUSIKOMICIS, CLS_MOUSIKOMICISHENSYU>()},
        {"di", addressed<CLS_MOUSIKOMIDI, CLS_MOUSIKOMIDIHENSYU>()},
        {"a1", addressed<CLS_MOUSIKOMIIRYOUA1, CLS_MOUSIKOMIIRYOUA1HENSYU>()},
        {"b", addressed<CLS_MOUSIKOMIIRYOUB, CLS_MOUSIKOMIIRYOUBHENSYU>()},
        {"zero_cv", addressed<CLS_MOUSIKOMI0CV, CLS_MOUSIKOMI0CVHENSYU>()},
        {"wlm12", addressed<CLS_MOUSIKOMIWLM12, CLS_MOUSIKOMIWLM12HENSYU>()},
        {"lttp", addressed<CLS_MOUSIKOMILTTP, CLS_MOUSIKOMILTTPHENSYU>()},
        {"sulttp", addressed<CLS_MOUSIKOMISULTTP, CLS_MOUSIKOMISULTTPHENSYU>()},
        {"suw", addressed<CLS_MOUSIKOMISUW, CLS_MOUSIKOMISUWHENSYU>()},
        {"itp", addressed<CLS_MOUSIKOMIITP, CLS_MOUSIKOMIITPHENSYU>()},
    };
    for (const auto &[name, write] : writers) {
        app.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = app.Workbooks().Add();
        ASSERT_TRUE(write(app, book.Name(), 0, {})) << name;
        int checked = 0;
        for (platform::excel::Worksheet *sheet : book.Sheets()) {
            std::optional<double> contractor, insured;
            const platform::excel::Shapes shapes = sheet->Shapes();
            for (int i = 1; i <= shapes.Count(); ++i) {
                const platform::excel::Shape shape = shapes.Item(i);
                if (!shape.HasTextFrame())
                    continue;
                const QString text = shape.TextFrame().Characters().Text();
                if (text == QStringLiteral("東京都千代田区丸の内一丁目"))
                    contractor = shape.Left();
                else if (text == QStringLiteral("大阪府大阪市北区梅田三丁目"))
                    insured = shape.Left();
            }
            if (!contractor && !insured)
                continue; // a sheet of the workbook the writer did not fill
            ASSERT_TRUE(contractor && insured) << name << " " << sheet->Name().toStdString();
            EXPECT_NEAR(*insured, *contractor, 0.1) << name << " " << sheet->Name().toStdString();
            ++checked;
        }
        EXPECT_GE(checked, 3) << name << ": the main sheet and both copies";
        book.Close(false);
    }
}

// A spoilt copy of a kind's workbook, its first sheet changed after writing: the check must
// name the fault (each text of `faults` in the fault of its place, no other fault).
struct Spoilt
{
    const char *name;
    const char *kind; // the row of the group whose workbook is spoilt
    std::function<void(platform::excel::Worksheet &)> spoil;
    std::vector<QString> faults;
};

// The kinds checked in one entry: the writers of a few forms with their spoilt copies. The
// groups are entries of their own so that a parallel run spreads them (each writer's
// length search and LibreOffice's layout of its sheets take a minute or more).
struct FormGroup
{
    const char *name;
    std::vector<WriterRow> rows;
    std::vector<Spoilt> spoilt = {};
};

const FormGroup kCancer{
    "cancer",
    {
        {"gan", filled<CLS_MOUSIKOMIGAN, CLS_MOUSIKOMIHENSYUGAN>(), 1, u"申込書_ガン治療保険.xltx.json"},
        {"gan_2", filled<CLS_MOUSIKOMIGAN, CLS_MOUSIKOMIHENSYUGAN>(), 2, u"申込書_ガン治療保険.xltx.json"},
        {"cis_one_two", filled<CLS_MOUSIKOMICIS, CLS_MOUSIKOMICISHENSYU>(), 1, u"申込書_ガン収入Ⅰ型・Ⅱ型.xltx.json"},
        {"cis_three_four", filled<CLS_MOUSIKOMICIS, CLS_MOUSIKOMICISHENSYU>(), 2, u"申込書_ガン収入Ⅲ型・Ⅳ型.xltx.json"},
    },
    // A written box moved onto its label is found and named.
    {{"moved",
      "gan",
      [](platform::excel::Worksheet &sheet) {
          platform::excel::Shape moved = sheet.Shapes(QStringLiteral("txtkeiyakusyayubin1"));
          moved.TextFrame().Characters().setText(QStringLiteral("1"));
          moved.setLeft(moved.Left() - 40);
      },
      {QStringLiteral("shape txtkeiyakusyayubin1 cell E5: its centre"),
       QStringLiteral("over the label \"郵便番号\" in A5:D5")}}},
};

const FormGroup kTerm{
    "term",
    {
        {"di", filled<CLS_MOUSIKOMIDI, CLS_MOUSIKOMIDIHENSYU>(), 1, u"申込書_生活障害保障型定期保険.xlsx.json"},
        {"di_2", filled<CLS_MOUSIKOMIDI, CLS_MOUSIKOMIDIHENSYU>(), 2, u"申込書_生活障害保障型定期保険.xlsx.json"},
        {"itp", filled<CLS_MOUSIKOMIITP, CLS_MOUSIKOMIITPHENSYU>(), 1,
         u"申込書_初期低払いもどし金型逓増定期.xltx.json"},
    },
};

const FormGroup kZeroCv{
    "zeroCv",
    {
        {"zero_cv", filled<CLS_MOUSIKOMI0CV, CLS_MOUSIKOMI0CVHENSYU>(), 1,
         u"申込書_無解約払いもどし金型定期保険.xlsx.json"},
        {"zero_cv_2", filled<CLS_MOUSIKOMI0CV, CLS_MOUSIKOMI0CVHENSYU>(), 2,
         u"申込書_無解約払いもどし金型定期保険.xlsx.json"},
    },
    // A ring moved off its choice, and the open cell after the premium's digits closed
    // into a box by a line above and below it, a box no digit fills.
    {{"unringed",
      "zero_cv",
      [](platform::excel::Worksheet &sheet) {
          platform::excel::Shape ring = sheet.Shapes(QStringLiteral("picRelationship01"));
          ring.setLeft(ring.Left() - 9);
      },
      {QStringLiteral("shape picRelationship01 cell F11:G11: the ring's centre stands")}},
     {"closed",
      "zero_cv",
      [](platform::excel::Worksheet &sheet) {
          platform::excel::Range gap = sheet.Range(QStringLiteral("O40"));
          gap.Borders(platform::excel::BordersIndex::EdgeTop).setLineStyle(platform::excel::xlContinuous);
          gap.Borders(platform::excel::BordersIndex::EdgeBottom).setLineStyle(platform::excel::xlContinuous);
      },
      {QStringLiteral("shape txtPremiumTotal9 cell N40: the framed box O40 beside the row of boxes stands empty")}},
     // And a ring squeezed onto its choice's text, round its centre: it runs through the text.
     {"squeezed",
      "zero_cv",
      [](platform::excel::Worksheet &sheet) {
          platform::excel::Shape ring = sheet.Shapes(QStringLiteral("picRelationship01"));
          ring.setLeft(ring.Left() + ring.Width() / 2 - 6);
          ring.setWidth(12);
      },
      {QStringLiteral("shape picRelationship01 cell F11:G11: the ring runs through its text \"本人\"")}}},
};

const FormGroup kMedical09{
    "medical09",
    {
        {"a1", filled<CLS_MOUSIKOMIIRYOUA1, CLS_MOUSIKOMIIRYOUA1HENSYU>(), 1, u"申込書_終身医療保険（09）.xlsx.json"},
        {"b", filled<CLS_MOUSIKOMIIRYOUB, CLS_MOUSIKOMIIRYOUBHENSYU>(), 1,
         u"申込書_入院保障保険（終身型 09）.xltx.json"},
    },
};

const FormGroup kLttp{
    "lttp",
    {
        {"lttp", filled<CLS_MOUSIKOMILTTP, CLS_MOUSIKOMILTTPHENSYU>(), 1,
         u"申込書_終身・定期・養老・介護・ガン.xlsx.json"},
        {"lttp_2", filled<CLS_MOUSIKOMILTTP, CLS_MOUSIKOMILTTPHENSYU>(), 2,
         u"申込書_終身・定期・養老・介護・ガン.xlsx.json"},
    },
};

const FormGroup kMedical12{
    "medical12",
    {
        {"wlm12", filled<CLS_MOUSIKOMIWLM12, CLS_MOUSIKOMIWLM12HENSYU>(), 1,
         u"申込書_無解約終身医療保険(12).xlsx.json"},
        {"sulttp", filled<CLS_MOUSIKOMISULTTP, CLS_MOUSIKOMISULTTPHENSYU>(), 1,
         u"申込書_限定告知型終身医療保険(払低いもどし金型).xlsx.json"},
        {"suw", filled<CLS_MOUSIKOMISUW, CLS_MOUSIKOMISUWHENSYU>(), 1, u"申込書_限定告知型終身医療保険.xlsx.json"},
    },
};

const FormGroup kReports{
    "reports",
    {
        {"toriho", toriho, 1, u"取扱者報告書.xltx.json"},
        {"toriho_2", toriho, 2, u"取扱者報告書.xltx.json"},
        {"ikou_corporation", ikou, 1, u"意向確認書.xlsx.json"},
        {"ikou_individual", ikou, 2, u"意向確認書.xlsx.json"},
        // The statements come first; the signatures stand on the second sheet.
        {"zeimu_corporation", zeimu, 1, u"税務確認書.xltx.json", u"税務確認書_法人2"},
        {"zeimu_proprietor", zeimu, 2, u"税務確認書.xltx.json", u"税務確認書_個人事業主2"},
    },
};

class ApplicationLayoutRealClient : public WriterFixture, public testing::WithParamInterface<const FormGroup *>
{
};

TEST_P(ApplicationLayoutRealClient, everyFilledBoxAndMarkStandsInItsCells)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    const std::vector<WriterRow> &rows = GetParam()->rows;
    const QString password = platform::settings::workbookPassword();
    std::vector<LayoutCase> cases;
    // The spoilt workbooks below are written with the samples that fit, as an
    // amount longer than its boxes is refused.
    QHash<QString, Sample> samples;
    for (const WriterRow &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const Sample sample = fittedSample(row);
        samples.insert(name, sample);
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
    // The check itself: each spoilt copy's fault is found and named.
    QHash<QString, const Spoilt *> spoilt;
    for (const Spoilt &s : GetParam()->spoilt) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const WriterRow &r) { return std::string_view(r.name) == s.kind; });
        ASSERT_NE(row, rows.end()) << s.name;
        app.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = app.Workbooks().Add();
        ASSERT_TRUE(row->write(app, book.Name(), 1, samples.value(QString::fromLatin1(s.kind))));
        book.deleteSheetsLike(QStringLiteral("Sheet*"));
        book.Sheets(1).Unprotect(password);
        s.spoil(book.Sheets(1));
        const QString name = QString::fromLatin1(s.name);
        const QString path = dir.filePath(name + QStringLiteral(".xlsx"));
        book.SaveAs(path, password);
        book.Close(false);
        cases.push_back(LayoutCase{name, path, password, {templateSource(QString::fromUtf16(row->source))}, false});
        spoilt.insert(name, &s);
    }
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(QStringLiteral("layout")))) {
        const std::string faults = r.faults.join(u'\n').toStdString();
        if (const Spoilt *s = spoilt.value(r.name)) {
            ASSERT_EQ(r.faults.size(), qsizetype(s->faults.size())) << s->name << "\n" << faults;
            for (std::size_t i = 0; i < s->faults.size(); ++i)
                EXPECT_TRUE(r.faults[qsizetype(i)].contains(s->faults[i])) << s->name << "\n" << faults;
            continue;
        }
        EXPECT_GT(r.checked, 0) << r.name.toStdString() << ": no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n" << faults;
        std::cout << r.name.toStdString() << ": " << r.checked << " filled shapes in their cells\n";
    }
}

std::string groupName(const testing::TestParamInfo<const FormGroup *> &info) { return info.param->name; }

// Each group an entry of its own (Cancer/ApplicationLayoutRealClient, …).
INSTANTIATE_TEST_SUITE_P(Cancer, ApplicationLayoutRealClient, testing::Values(&kCancer), groupName);
INSTANTIATE_TEST_SUITE_P(Term, ApplicationLayoutRealClient, testing::Values(&kTerm), groupName);
INSTANTIATE_TEST_SUITE_P(ZeroCv, ApplicationLayoutRealClient, testing::Values(&kZeroCv), groupName);
INSTANTIATE_TEST_SUITE_P(Medical09, ApplicationLayoutRealClient, testing::Values(&kMedical09), groupName);
INSTANTIATE_TEST_SUITE_P(Lttp, ApplicationLayoutRealClient, testing::Values(&kLttp), groupName);
INSTANTIATE_TEST_SUITE_P(Medical12, ApplicationLayoutRealClient, testing::Values(&kMedical12), groupName);
INSTANTIATE_TEST_SUITE_P(Reports, ApplicationLayoutRealClient, testing::Values(&kReports), groupName);

struct Copy
{
    const char *name;
    Write write;
    const char16_t *source;
    const char16_t *insuredSheet;
    qint16 choice = 1;
    bool cardMark = true;   // whether the copy prints the card payment's caption and mark
    const char *text = "1"; // every text field
};

// The copies checked in one entry (LibreOffice lays out a copy in a minute or so).
struct CopyGroup
{
    const char *name;
    std::vector<Copy> copies;
};

const CopyGroup kMedicalCopies{
    "medical",
    {
        {"a1_insured", corporate<CLS_MOUSIKOMIIRYOUA1, CLS_MOUSIKOMIIRYOUA1HENSYU>(),
         u"申込書_終身医療保険（09）.xlsx.json", u"被保険者控"},
        {"b_insured", corporate<CLS_MOUSIKOMIIRYOUB, CLS_MOUSIKOMIIRYOUBHENSYU>(),
         u"申込書_入院保障保険（終身型 09）.xltx.json", u"被保険者控"},
        {"lttp_insured", corporate<CLS_MOUSIKOMILTTP, CLS_MOUSIKOMILTTPHENSYU>(),
         u"申込書_終身・定期・養老・介護・ガン.xlsx.json", u"被保険控"},
    },
};

const CopyGroup kOtherCopies{
    "other",
    {
        {"itp_insured", corporate<CLS_MOUSIKOMIITP, CLS_MOUSIKOMIITPHENSYU>(),
         u"申込書_初期低払いもどし金型逓増定期.xltx.json", u"被保険控"},
        // CIS Ⅲ・Ⅳ (the second plan choice), whose insured's copy has its birth dates one
        // digit a box as the main sheet's (two digits a field); the copy prints no card payment.
        {"cis_three_four_insured", corporate<CLS_MOUSIKOMICIS, CLS_MOUSIKOMICISHENSYU>(),
         u"申込書_ガン収入Ⅲ型・Ⅳ型.xltx.json", u"被保険控", 2, false, "12"},
    },
};

class InsuredCopyLayoutRealClient : public WriterFixture, public testing::WithParamInterface<const CopyGroup *>
{
};

// The insured's copies of a corporation's applications as LibreOffice lays them out: the
// card mark beside its caption, the corporation, its representative and the insured at the
// entry form's longest in their boxes; each insured's copy is rendered for the paper.
TEST_P(InsuredCopyLayoutRealClient, showTheCardMarkAndTheLongestNamesInTheirCells)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    const std::vector<Copy> &copies = GetParam()->copies;
    const QString password = platform::settings::workbookPassword();
    std::vector<LayoutCase> cases;
    for (const Copy &c : copies) {
        const QString name = QString::fromLatin1(c.name);
        app.setSheetsInNewWorkbook(3);
        platform::excel::Workbook &book = app.Workbooks().Add();
        const QString text = QString::fromLatin1(c.text);
        ASSERT_TRUE(c.write(app, book.Name(), c.choice, [&](int) { return text; })) << c.name;
        book.deleteSheetsLike(QStringLiteral("Sheet*"));
        platform::excel::Worksheet *insured = book.findSheet(QString::fromUtf16(c.insuredSheet));
        ASSERT_NE(insured, nullptr) << c.name << ": no insured's copy";
        if (c.cardMark)
            EXPECT_TRUE(insured->Shapes(QStringLiteral("picCredit2")).Visible()) << c.name;
        const QString path = dir.filePath(name + QStringLiteral(".xlsx"));
        book.SaveAs(path, password);
        book.Close(false);
        LayoutCase layout{name, path, password, {templateSource(QString::fromUtf16(c.source))}, false};
        layout.sheetRenders = {{name, QString::fromUtf16(c.insuredSheet)}};
        cases.push_back(layout);
    }
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(QStringLiteral("layout")))) {
        EXPECT_GT(r.checked, 0) << r.name.toStdString() << ": no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << "\n" << r.faults.join(u'\n').toStdString();
    }
}

std::string copyGroupName(const testing::TestParamInfo<const CopyGroup *> &info) { return info.param->name; }

INSTANTIATE_TEST_SUITE_P(Medical, InsuredCopyLayoutRealClient, testing::Values(&kMedicalCopies), copyGroupName);
INSTANTIATE_TEST_SUITE_P(Other, InsuredCopyLayoutRealClient, testing::Values(&kOtherCopies), copyGroupName);

} // namespace
