// Every product the demo installation offers, priced and projected through the
// coverage screen as an operator would design it: the main products of each
// channel's list with the screen's default kata and first terms, alone and with
// each rider they offer, and the eleven-line sample design.
#include "tests/support/DemoScreen.h"

#include "calc/CLS_CALCSUII.h"
#include "plan/screen/HosyouGlobals.h"

#include "install/generator/DemoDesigns.h"
#include "install/generator/ProductDefinition.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <optional>

using install::ProductSpec;

namespace {

// Rules that refuse a main contract without a particular rider: the cancer
// treatment cover needs its carcinoma-in-situ rider, the hospital cover its
// surgery rider. Those mains are priced with that rider attached.
// clang-format off
const QMap<QString, QString> RequiredRider = {
    {QStringLiteral("CS3"), QStringLiteral("H32")},
    {QStringLiteral("WU1"), QStringLiteral("HY1")},
};
// clang-format on

// Riders that the rules accept only beside another one: the sickness hospital
// rider beside the accident hospital rider, the care benefit beside a care
// cover. They are priced together with it.
// clang-format off
const QMap<QString, QString> CompanionRider = {
    {QStringLiteral("HB2"), QStringLiteral("HA2")},
    {QStringLiteral("CF4"), QStringLiteral("CC4")},
};
// clang-format on

// The technical-fee covers show "技術料" and take no typed amount.
bool isTechnicalFee(const ProductSpec &p) { return p.risk == install::Risk::TechnicalFee; }

// A man of the youngest age from 30 on that the product and its riders accept:
// the era and year of his birth on 1 January, the calculation date being
// 2026-07-01.
struct Birth
{
    QString era;
    QString year;
};
Birth birthForAge(int age)
{
    const int western = 2026 - age;
    if (western >= 1989)
        return {QStringLiteral("平成"), QString::number(western - 1988)};
    return {QStringLiteral("昭和"), QString::number(western - 1925)};
}

// The amounts to try for a line, in the row's unit: the product's minimum sum,
// then larger steps up to its maximum, so that the rules that ask more than the
// master's minimum (whole life alone, the minimum premiums) find theirs.
QStringList amountsToTry(const ProductSpec &p)
{
    if (isTechnicalFee(p))
        return {QString()};
    QStringList out;
    const double unit = p.unitYen;
    for (double factor : {1.0, 2.0, 5.0, 10.0, 30.0}) {
        const double sum = std::min(p.minSumYen * factor, p.maxSumYen);
        const QString text = QString::number(qint64(sum / unit));
        if (!out.contains(text))
            out << text;
    }
    return out;
}

int entryAge(const QList<const ProductSpec *> &products)
{
    int age = 30;
    for (const ProductSpec *p : products)
        age = std::max(age, p->minAge);
    return age;
}

class Catalogue : public DemoScreen, public ::testing::WithParamInterface<QString>
{
protected:
    // Points the installation at `channel` as the branch data of the agent does.
    void useChannel(const QString &channel)
    {
        platform::ui::Forms::destroyAll();
        plenora::resetHosyouGlobals();
        QFile ini(root() + QStringLiteral("/OTHER/LASTAGBR.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("AGENTNO  :12\r\nSOSASHA  :demo\r\nCOMMODE  :FALSE\r\nCHANEL   :");
        ini.write(channel.toUtf8());
        ini.write("\r\n");
    }

    // Which entries of a row's term lists are chosen (0: the first).
    struct Terms
    {
        int hoki = 0;
        int hara = 0;
    };

    // Opens a fresh screen, enters the customer (a man, or a woman when a line
    // is for women only) of `age` and chooses `lines` with the screen's default
    // kata and the term entries of `terms`; true when F8 prices every line
    // without a rule message. `why` says what went wrong otherwise. The sizes of
    // the last row's term lists are left in m_hokiCount and m_haraCount, of the
    // main row's payment terms in m_mainHaraCount.
    bool priceLines(const QList<const ProductSpec *> &lines, const QStringList &sums, const QList<Terms> &terms,
                    int age, QString &why)
    {
        platform::ui::Forms::destroyAll();
        plenora::resetHosyouGlobals();
        plenora::frmHosyou &s = open();
        const Birth birth = birthForAge(age);
        enterCustomer(birth.era, birth.year);
        if (std::any_of(lines.cbegin(), lines.cend(), [](const ProductSpec *p) { return p->femaleOnly; }))
            s.controls().optFemale->setValue(true);
        typeInto(s.controls().txtZeiRitu, QStringLiteral("33.8"));
        for (int row = 0; row < lines.size(); ++row) {
            platform::ui::ComboBox *product = s.controls().cbHokenSyu(row);
            if (product->findText(lines[row]->name) < 0) {
                why = QStringLiteral("row %1 does not offer %2").arg(row).arg(lines[row]->name);
                return false;
            }
            product->setText(lines[row]->name);
            const Terms chosen = terms.value(row);
            auto pick = [](platform::ui::ComboBox *list, int index) {
                if (list->listCount() > index && list->text() != list->itemText(index))
                    list->setText(list->itemText(index));
                return list->listCount();
            };
            // The screen's default kata: the first entry when the list is open.
            pick(s.controls().cbKei(row), 0);
            const int hokiCount = pick(s.controls().cbHokenTerm(row), chosen.hoki);
            const int haraCount = pick(s.controls().cbHaraiTerm(row), chosen.hara);
            if (row == 0)
                m_mainHaraCount = haraCount;
            m_hokiCount = hokiCount;
            m_haraCount = haraCount;
            if (!sums[row].isEmpty())
                typeInto(s.controls().txtHokenSum(row), sums[row]);
        }
        messages.clear();
        pressF8();
        for (const auto &box : messages.shown()) {
            if (box.title == QStringLiteral("入力項目エラー")) {
                why = box.text;
                return false;
            }
        }
        for (int row = 0; row < lines.size(); ++row) {
            if (s.controls().lbKingaku(row)->text() == QStringLiteral("0")) {
                why = QStringLiteral("line %1 (%2) is not priced").arg(row).arg(lines[row]->code);
                return false;
            }
        }
        return true;
    }

    // The ages to try: the youngest from 30 on that every line accepts, then
    // 50, where small covers reach their minimum premium.
    static QList<int> agesFor(const QList<const ProductSpec *> &lines)
    {
        QList<int> ages = {entryAge(lines)};
        if (ages.first() < 50
            && std::all_of(lines.cbegin(), lines.cend(), [](const ProductSpec *p) { return p->maxAge >= 50; }))
            ages << 50;
        return ages;
    }

    // The main contract (with a rider its rules require, of the same amount
    // where the units agree) at its first terms: the smallest amount that prices.
    std::optional<QString> priceMain(const QList<const ProductSpec *> &lines, QStringList &sums, int &age, QString &why)
    {
        for (int a : agesFor(lines)) {
            for (const QString &amount : amountsToTry(*lines.first())) {
                sums[0] = amount;
                if (lines.size() > 1 && !isTechnicalFee(*lines[1]))
                    sums[1] = lines[1]->unitYen == lines[0]->unitYen
                                  ? amount
                                  : QString::number(qint64(lines[1]->minSumYen / lines[1]->unitYen));
                if (priceLines(lines, sums, {}, a, why)) {
                    age = a;
                    return amount;
                }
            }
        }
        return std::nullopt;
    }

    // A rider as the last line: the smallest amount that prices, with the main
    // contract's first payment term and the rider's first terms, else with the
    // further entries the term lists offer (a rider's terms must fit within
    // the main contract's). The other lines keep their amounts.
    std::optional<QString> priceRider(const QList<const ProductSpec *> &lines, QStringList sums, QString &why)
    {
        for (int age : agesFor(lines)) {
            m_mainHaraCount = 1;
            for (int mainHara = 0; mainHara < m_mainHaraCount; ++mainHara) {
                m_hokiCount = 1;
                for (int hoki = 0; hoki < m_hokiCount; ++hoki) {
                    m_haraCount = 1;
                    for (int hara = 0; hara < m_haraCount; ++hara) {
                        QList<Terms> terms(lines.size());
                        terms[0].hara = mainHara;
                        terms.last() = Terms{hoki, hara};
                        for (const QString &amount : amountsToTry(*lines.last())) {
                            sums.last() = amount;
                            if (priceLines(lines, sums, terms, age, why))
                                return amount;
                        }
                    }
                }
            }
        }
        return std::nullopt;
    }

    int m_mainHaraCount = 1;
    int m_hokiCount = 1;
    int m_haraCount = 1;

    // Projects the priced design by year and by month with its tax rate.
    void project()
    {
        plenora::frmHosyou &s = screen();
        ASSERT_FALSE(s.controls().txtZeiRitu->text().isEmpty());
        const QString tool = plenora::hosyouGlobals().g_ToolId;
        const plenora::CLS_CALCSUII suii(s);
        for (const QString &type : {QStringLiteral("YEAR"), QStringLiteral("MONTH")}) {
            SCOPED_TRACE(type.toStdString());
            EXPECT_TRUE(suii.ZOVFunc_SetSuii(tool, type, QStringLiteral("SHINKEIYAKU"), 0));
            const auto rows = workRows(QStringLiteral("SELECT COUNT(*) FROM T_SuiiJyoho WHERE Id_Tool = ?"), {tool});
            EXPECT_GT(rows.value(0).value(0).toInt(), 0);
        }
    }
};

QStringList listedMainCodes()
{
    QStringList codes;
    for (const ProductSpec &p : install::demoProducts()) {
        if (p.main && p.listed)
            codes << p.code;
    }
    return codes;
}

QList<const ProductSpec *> ridersOf(const ProductSpec &main, const QString &channel)
{
    QList<const ProductSpec *> riders;
    for (const ProductSpec &r : install::demoProducts()) {
        if (!r.main && r.mains.contains(main.code) && r.channels.contains(channel))
            riders << &r;
    }
    return riders;
}

} // namespace

// For every channel that lists the main product: the main contract alone (with
// the rider its rules require) prices at the smallest amount the rules accept,
// projects by year and by month with tax, and so does each rider it offers,
// attached one at a time.
TEST_P(Catalogue, everyMainProductAndEachOfItsRidersPricesAndProjects)
{
    const ProductSpec &main = *install::findDemoProduct(GetParam());
    for (const QString &channel : main.channels) {
        SCOPED_TRACE(channel.toStdString());
        useChannel(channel);
        QList<const ProductSpec *> base = {&main};
        QStringList sums = {QString()};
        if (RequiredRider.contains(main.code)) {
            base << install::findDemoProduct(RequiredRider.value(main.code));
            sums << QString();
        }
        QString why;
        int age = 30;
        const std::optional<QString> mainAmount = priceMain(base, sums, age, why);
        ASSERT_TRUE(mainAmount) << main.code.toStdString() << ": " << why.toStdString();
        project();

        for (const ProductSpec *rider : ridersOf(main, channel)) {
            if (base.contains(rider))
                continue;
            SCOPED_TRACE(rider->code.toStdString());
            QList<const ProductSpec *> lines = base;
            QStringList riderSums = sums;
            if (CompanionRider.contains(rider->code)) {
                const ProductSpec *companion = install::findDemoProduct(CompanionRider.value(rider->code));
                lines << companion;
                riderSums << QString::number(qint64(companion->minSumYen / companion->unitYen));
            }
            lines << rider;
            riderSums << QString();
            const std::optional<QString> amount = priceRider(lines, riderSums, why);
            EXPECT_TRUE(amount) << rider->code.toStdString() << ": " << why.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoProducts, Catalogue, ::testing::ValuesIn(listedMainCodes()),
                         [](const ::testing::TestParamInfo<QString> &p) { return p.param.toStdString(); });

// The largest sample design: eleven lines through the screen's lists, priced
// by F8 without a rule message, and projected.
TEST_F(DemoScreen, elevenLineDesignPricesThroughTheScreen)
{
    plenora::frmHosyou &s = open();
    enterCustomer();
    QList<DesignRow> rows;
    for (const install::DesignLine &l : install::elevenLineDesign())
        rows << DesignRow{l.product, l.kata, l.hokenTerm, l.haraiTerm, l.sum};
    ASSERT_EQ(rows.size(), plenora::frmHosyou::RowCount);
    enterDesign(rows);
    messages.clear();
    pressF8();
    for (const auto &box : messages.shown())
        EXPECT_NE(box.title, QStringLiteral("入力項目エラー")) << box.text.toStdString();
    for (int row = 0; row < plenora::frmHosyou::RowCount; ++row)
        EXPECT_NE(s.controls().lbKingaku(row)->text(), "0") << row;
    const auto lines = workRows(QStringLiteral("SELECT COUNT(*) FROM T_SekkeiJyoho WHERE Id_Tool = ?"),
                                {plenora::hosyouGlobals().g_ToolId});
    EXPECT_EQ(lines.value(0).value(0).toInt(), 11);
    EXPECT_TRUE(plenora::hosyouGlobals().g_SetPlanCalculated[0]);
}

// The default plan of the whole-life medical product (12): kata, payment term,
// amount and both riders from WLM12.ini, priced as loaded.
TEST_F(DemoScreen, wlm12DefaultPlanPricesAsLoaded)
{
    QFile ini(root() + QStringLiteral("/OTHER/WLM12.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[WLM12INFO]\r\nTYPE=1\r\nPAYMENT=0\r\nS_INSURANCE=10000\r\nTOKUYAKU1=H72\r\n"
              "TOKUYAKU2=DH3\r\nT2_INSURANCE=100\r\n");
    ini.close();
    plenora::frmHosyou &s = open();
    enterCustomer();
    choose(s.controls().cbHokenSyu(0), QStringLiteral("無解約終身医療(12) <ヴェルナ>"));
    ASSERT_EQ(s.controls().cbHokenSyu(1)->text(), QStringLiteral("先進医療給付特約(12)"));
    ASSERT_EQ(s.controls().cbHokenSyu(2)->text(), QStringLiteral("3大疾病保障終身保険特約(12)"));
    // The riders' terms follow the main contract; the first entries are taken.
    for (int row = 1; row <= 2; ++row) {
        for (platform::ui::ComboBox *list :
             {s.controls().cbKei(row), s.controls().cbHokenTerm(row), s.controls().cbHaraiTerm(row)}) {
            if (list->text().isEmpty() && list->listCount() > 0)
                choose(list, list->itemText(0));
        }
    }
    messages.clear();
    pressF8();
    for (const auto &box : messages.shown())
        EXPECT_NE(box.title, QStringLiteral("入力項目エラー")) << box.text.toStdString();
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(s.controls().lbKingaku(row)->text(), "0") << row;
}
