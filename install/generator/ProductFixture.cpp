#include "install/generator/ProductFixture.h"

#include "install/generator/DemoData.h"
#include "install/generator/TableRows.h"

namespace install {

namespace {

QVariantList allChannels()
{
    QVariantList values;
    for (qsizetype i = 0; i < demoChannels().size(); ++i)
        values.append(1);
    return values;
}

QStringList withChannels(QStringList columns)
{
    columns.append(demoChannels());
    return columns;
}

QStringList rateValueColumns()
{
    QStringList columns;
    for (const char *sex : {"M_", "F_"}) {
        for (const char *mode :
             {"TsukiBaraiPritsu", "DantaiATsukiBaraiPritsu", "DantaiBTsukiBaraiPritsu", "NenBaraiPritsu",
              "HantoshiBaraiPritsu", "DantaiHantoshiBaraiPritsu", "IchijiBaraiPritsu"})
            columns.append(QString::fromLatin1(sex) + QString::fromLatin1(mode));
    }
    return columns;
}

} // namespace

ProductFixture::ProductFixture(QString code, QString name, double unitYen)
    : m_code(std::move(code))
    , m_name(name.isEmpty() ? m_code : std::move(name))
    , m_unitYen(unitYen)
{
}

ProductFixture &ProductFixture::flags(bool teizo, bool kogawari, bool ageZero, bool cvSTekiyo, int koshinAge)
{
    m_teizo = teizo;
    m_kogawari = kogawari;
    m_ageZero = ageZero;
    m_cvSTekiyo = cvSTekiyo;
    m_koshinAge = koshinAge;
    return *this;
}

ProductFixture &ProductFixture::kata(const QString &code, const QString &name, const QString &keiri)
{
    QVariantList r = {m_code,    code,    name,
                      name,      name,    int(m_katas.size()) + 1,
                      kSaleFrom, kSaleTo, keiri.isEmpty() ? QVariant() : QVariant(keiri)};
    r.append(allChannels());
    m_katas.append(r);
    return *this;
}

ProductFixture &ProductFixture::terms(const QString &kata, const QString &hoki, const QString &hara, int ageFrom,
                                      int ageTo)
{
    QVariantList r = {m_code,
                      kata,
                      hoki,
                      hara,
                      m_code,
                      kata,
                      hoki,
                      hara,
                      QStringLiteral("0"),
                      QStringLiteral("9"),
                      1,
                      3,
                      kSaleFrom,
                      kSaleTo,
                      int(m_terms.size()) + 1};
    for (int a = 0; a < 100; ++a)
        r.append(a >= ageFrom && a <= ageTo ? 1 : 0);
    r.append(allChannels());
    m_terms.append(r);
    return *this;
}

ProductFixture &ProductFixture::band(const QString &kata, double fromYen, double toYen, const QString &rateKata,
                                     int ritsutani)
{
    m_bands.append({m_code, kata, QStringLiteral("0"), rateKata, kata, QStringLiteral("0"), ritsutani,
                    moneyValue(fromYen), moneyValue(toYen), kValidFrom, kValidTo});
    return *this;
}

ProductFixture &ProductFixture::rate(const QString &rateKata, int hokiYears, int haraYears, int age,
                                     const QString &column, double value)
{
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(rateKata).arg(hokiYears).arg(haraYears).arg(age);
    m_rates[key][column] = value;
    return *this;
}

ProductFixture &ProductFixture::limits(int age, double minYen, double maxYen, double maxSaishoYen)
{
    QVariantList r = {QStringLiteral("%1").arg(age, 2, 10, QLatin1Char('0')),
                      QStringLiteral("0"),
                      QStringLiteral("9"),
                      kSaleFrom,
                      kSaleTo,
                      moneyValue(minYen),
                      moneyValue(maxYen),
                      moneyValue(maxSaishoYen > 0 ? maxSaishoYen : maxYen)};
    r.append(allChannels());
    m_limits.append(r);
    return *this;
}

ProductFixture &ProductFixture::listed(const QString &listCategory, int order)
{
    m_listCategory = listCategory;
    m_listOrder = order;
    return *this;
}

QList<TableData> ProductFixture::rows() const
{
    const QString category = QStringLiteral("ShohinJyoho");
    QList<TableData> out;
    QVariantList master = {m_code,
                           m_name,
                           m_name,
                           moneyValue(0),
                           moneyValue(m_unitYen),
                           moneyValue(1),
                           moneyValue(1),
                           moneyValue(1),
                           moneyValue(1),
                           kSaleFrom,
                           kSaleTo,
                           m_teizo ? 1 : 0,
                           m_kogawari ? 1 : 0,
                           m_ageZero ? 1 : 0,
                           m_cvSTekiyo ? 1 : 0,
                           m_koshinAge};
    master.append(allChannels());
    out.append({category,
                m_code,
                QStringLiteral("T_HyojiHokenshurui"),
                withChannels({"ShohinCode", "Name_Hyoji", "Name_Seishikimeisho", "Hyoji_Default_Sum", "Hyoji_Tani",
                              "Naiki_Tani", "Naiki_PTaniNen", "Naiki_PTaniHannen", "Naiki_PTaniTsuki", "Date_From",
                              "Date_To", "PKeisanTeizo", "KogawariShuGassan", "AgeZero", "CvSTekiyo", "KoshinFlag"}),
                {master}});
    out.append({category, m_code, QStringLiteral("T_HyojiKata"),
                withChannels({"ShohinCode", "KataCode", "Name_Hyoji", "Name_Seishikimeisho", "Name_Moshikomisho",
                              "Hyojijyun", "Date_From", "Date_To", "KeirishoriType"}),
                m_katas});
    QStringList termColumns = {"Shu_ShohinCode", "Shu_KataCode", "Shu_Hokenkikan", "Shu_Haraikomikikan",
                               "ShohinCode",     "KataCode",     "Hokenkikan",     "Haraikomikikan",
                               "Yuryotai_From",  "Yuryotai_To",  "Seibetsu_From",  "Seibetsu_To",
                               "Date_From",      "Date_To",      "Hyojijyun"};
    for (int a = 0; a < 100; ++a)
        termColumns.append(QStringLiteral("Age%1").arg(a, 2, 10, QLatin1Char('0')));
    out.append({category, m_code, QStringLiteral("T_NaikiHokenkikan"), withChannels(termColumns), m_terms});
    out.append({category,
                m_code,
                QStringLiteral("CMSTM0031"),
                {"ShouhinCode", "KataCode", "RyouritsuTokuyakuCode", "PritsuyouKataCode", "WritsuyouKataCode",
                 "FamilyTokusokuCode", "Ritsutani", "KowariHanteiSMin", "KowariHanteiSMax", "TekiyouKaishibi",
                 "TekiyouShuuryoubi"},
                m_bands});
    QList<QVariantList> rates;
    const QStringList valueColumns = rateValueColumns();
    for (auto it = m_rates.cbegin(); it != m_rates.cend(); ++it) {
        const QStringList key = it.key().split(QLatin1Char('|'));
        QVariantList r = {m_code,         key[0],         QStringLiteral("0"), QStringLiteral("0"),
                          key[1].toInt(), key[2].toInt(), key[3].toInt()};
        for (const QString &c : valueColumns)
            r.append(it.value().contains(c) ? QVariant(it.value().value(c)) : QVariant());
        rates.append(r);
    }
    QStringList rateColumns = {"ShouhinCode", "PritsuyouKataCode", "FamilyTokusokuCode", "RyouritsuTokuyakuCode",
                               "HokenKikan",  "HaraikomiKikan",    "HihokenshaNenrei"};
    rateColumns.append(valueColumns);
    out.append({category, m_code, QStringLiteral("CMSTM0005"), rateColumns, rates});
    out.append({category, m_code, QStringLiteral("T_NaikiHokenkingaku"),
                withChannels({"Age", "Yuryotai_From", "Yuryotai_To", "Date_From", "Date_To", "Hokenkingaku_Min",
                              "Hokenkingaku_Max", "Hokenkingaku_MaxSaisho"}),
                m_limits});
    if (!m_listCategory.isEmpty()) {
        QVariantList r = {m_name, m_code, QStringLiteral("1"), QString(), m_listOrder};
        r.append(allChannels());
        r << 1 << 0 << 0;
        QStringList c = withChannels({"ShohinMeisho", "ShohinCode", "ShutokuKubun", "ShuShohinCode", "HyojiJyun"});
        c << "Set1"
          << "Set2"
          << "Set3";
        out.append({m_listCategory, QString(), QStringLiteral("T_Hyoji"), c, {r}});
    }
    return out;
}

} // namespace install
