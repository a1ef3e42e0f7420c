/*
 * Builds seven fixed demo group insurance designs and writes them into an installation, partly as
 * database rows and partly as one hand-over text file. The designs are assembled once, on first
 * use, and are then shared read-only by the lookup, the database writer and the text builder.
 * Registration hands writeGroupDesigns to the installation builder as a named data source. When
 * that runs, it inserts the insured people and their contract lines into WorkTable, adds the
 * intention rows that are not there yet, and finally turns the WU1 design into an INI-style file.
 * The first line of a design is the main contract and the later ones are its riders, an order that
 * the text and the row numbers both depend on.
 */
#include "install/generator/GroupDesigns.h"

#include "install/builder/InstallError.h"
#include "platform/text/CodePage.h"
#include "platform/text/TextError.h"

#include "platform/db/Recordset.h"

#include <QSet>
#include <QStringList>

namespace install {

namespace {

// Reads up to the terminating zero, so it suits u"" literals but not a buffer without a
// terminator.
QString s(const char16_t *text) { return QString::fromUtf16(text); }

// The display texts and the numbers beside them are passed separately and nothing here checks one
// against the other, so both have to be edited together. The text amount goes to the hand-over
// file and the yen amount to the database: u"50万" goes with 500000. The year number holds a count
// of years or an age, and only its text tells which: 10年 comes with 10, 80歳 with 80, and 終身 with
// 99 throughout the designs.
GroupLine line(const char16_t *code, const char16_t *name, const char16_t *kataCode, const char16_t *kata,
               const char16_t *hokenkikan, int hokenYear, const char16_t *haraikikan, int haraiYear,
               const char16_t *amount, qint64 amountYen, qint64 premiumYen)
{
    // The members are filled by position, so this order must follow the declaration of GroupLine.
    // The member after premiumYen is not set here and keeps its default.
    return GroupLine{s(code),       s(name),   s(kataCode), s(kata),   s(hokenkikan), hokenYear,
                     s(haraikikan), haraiYear, s(amount),   amountYen, premiumYen};
}

// Gives a design its three insured people, with the family name put before the given name and a
// full-width space between. The kana, birth dates, jobs and incomes are the same in each design.
// Since three people are returned, the total premium of a design is three times the premium of one
// person.
QList<GroupInsured> staff(const char16_t *family)
{
    const QString f = s(family);
    // The ages are plain numbers, not computed from the birth dates. They fit the calculation date
    // written to KIZYUNBI and KeisanKijyunbi, on which the first person is 56, so moving that date
    // may mean changing the ages too.
    return {
        {f + s(u"　太郎"), s(u"ﾀﾞｲﾋｮｳ ﾀﾛｳ"), QStringLiteral("1"), QStringLiteral("19700415"), 56, s(u"代表取締役"),
         s(u"社長"), QStringLiteral("1500")},
        {f + s(u"　花子"), s(u"ﾔｸｲﾝ ﾊﾅｺ"), QStringLiteral("2"), QStringLiteral("19780922"), 48, s(u"取締役"),
         s(u"役員"), QStringLiteral("900")},
        // A new member of staff whose name the workbook has not been given yet.
        {QString(), s(u"ｼｬｲﾝ ｲﾁﾛｳ"), QStringLiteral("1"), QStringLiteral("19910103"), 35, s(u"営業"), s(u"課長"),
         QStringLiteral("650")},
    };
}

// Lists the designs by position: kind, number, product name, workbook, payment method, contractor
// and its kana, annuity payment, prepayment count, lines and insured. The first line repeats the
// kind as its code and the product name as its name. The MKT number becomes Id_Tool in both
// tables, so it has to differ between designs to keep their rows apart.
QList<GroupDesign> makeDesigns()
{
    QList<GroupDesign> d;
    d.append({QStringLiteral("CS3"),
              QStringLiteral("MKT3101"),
              s(u"ガン治療保険（無解約払いもどし金型）"),
              s(u"複数人_CT.xls"),
              s(u"月払（口座振替）"),
              s(u"株式会社みなと精機"),
              s(u"ｶﾌﾞｼｷｶﾞｲｼｬﾐﾅﾄｾｲｷ"),
              s(u"なし"),
              QStringLiteral("0"),
              {line(u"CS3", u"ガン治療保険（無解約払いもどし金型）", u"1", u"基本型", u"終身", 99, u"終身", 99, u"50万",
                    500000, 2150),
               line(u"H42", u"抗がん剤治療特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"10,000", 10000, 640),
               line(u"H50", u"がん先進医療特約", u"1", u"基本型", u"10年", 10, u"10年", 10, u"2,000万", 20000000, 110)},
              staff(u"湊")});
    // Lines put here reach T_SekkeiJyoho only. They are left out of the hand-over text, its rider
    // count and every premium sum. back() means the design appended last, so this has to stay
    // directly after its append.
    d.back().workOnlyLines = {
        line(u"H82", u"先進医療特約", u"1", u"基本型", u"10年", 10, u"10年", 10, u"1,000万", 10000000, 90)};
    // This design is also the source of APPMULTIPLE.ini, which looks it up by the kind WU1.
    // Renaming the kind here alone would make that lookup throw.
    d.append({QStringLiteral("WU1"),
              QStringLiteral("MKT3102"),
              s(u"入院保障保険（終身型 09）"),
              s(u"複数人_09B.xls"),
              s(u"年払（口座振替）"),
              s(u"有限会社さくら食品"),
              s(u"ﾕｳｹﾞﾝｶﾞｲｼｬｻｸﾗｼｮｸﾋﾝ"),
              s(u"なし"),
              QStringLiteral("0"),
              {line(u"WU1", u"入院保障保険（終身型 09）", u"1", u"無事故割引あり", u"終身", 99, u"終身", 99, u"10,000",
                    10000, 3120),
               line(u"HT3", u"手術特約", u"1", u"180日型", u"終身", 99, u"終身", 99, u"5,000", 5000, 420),
               line(u"HZ1", u"在宅療養特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"5,000", 5000, 180),
               line(u"DG4", u"通院特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"110", 1100000, 260),
               line(u"H13", u"特定疾病特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"100万", 1000000, 510),
               line(u"HM3", u"女性疾病特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"5,000", 5000, 150),
               line(u"HR1", u"リハビリ特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"10万", 100000, 90)},
              staff(u"桜井")});
    d.back().workOnlyLines = {
        line(u"H72", u"先進医療特約", u"1", u"基本型", u"10年", 10, u"10年", 10, u"1,000万", 10000000, 80)};
    // Cover and payment terms differ here: the main contract covers for life (99) while premiums
    // run to age 60. The two pairs go to separate columns and separate keys, so they must not be
    // swapped.
    d.append(
        {QStringLiteral("WT2"),
         QStringLiteral("MKT3103"),
         s(u"終身医療保険(09)<120日型>"),
         s(u"複数人_09A1.xls"),
         s(u"月払（団体Ａ扱）"),
         s(u"株式会社あおば物流"),
         s(u"ｶﾌﾞｼｷｶﾞｲｼｬｱｵﾊﾞﾌﾞﾂﾘｭｳ"),
         s(u"なし"),
         QStringLiteral("0"),
         {line(u"WT2", u"終身医療保険(09)<120日型>", u"1", u"120日型", u"終身", 99, u"60歳", 60, u"5,000", 5000, 2860),
          line(u"HT3", u"手術特約", u"1", u"基本型", u"終身", 99, u"60歳", 60, u"5,000", 5000, 380),
          line(u"HU3", u"通院特約", u"1", u"基本型", u"終身", 99, u"60歳", 60, u"3,000", 3000, 210),
          line(u"DG4", u"がん診断特約", u"1", u"基本型", u"終身", 99, u"60歳", 60, u"100", 1000000, 330),
          line(u"CC4", u"がん治療特約", u"1", u"返還金あり", u"終身", 99, u"終身", 99, u"500", 5000000, 440),
          line(u"CF4", u"先進医療特約", u"1", u"基本型", u"10年", 10, u"10年", 10, u"200", 20000000, 100),
          line(u"DR2", u"長期入院特約", u"1", u"基本型", u"80歳", 80, u"60歳", 60, u"1,200", 1200, 270),
          line(u"H72", u"特定損傷特約", u"1", u"基本型", u"終身", 99, u"60歳", 60, u"10万", 100000, 60)},
         staff(u"青葉")});
    d.append({QStringLiteral("WS2"),
              QStringLiteral("MKT3104"),
              s(u"無解約払いもどし金型終身医療保険(09)<120日型>"),
              s(u"複数人_09A2.xls"),
              s(u"半年払（口座振替）"),
              s(u"合同会社みどり設計"),
              s(u"ｺﾞｳﾄﾞｳｶﾞｲｼｬﾐﾄﾞﾘｾｯｹｲ"),
              s(u"なし"),
              QStringLiteral("0"),
              {line(u"WS2", u"無解約払いもどし金型終身医療保険(09)<120日型>", u"1", u"120日型", u"終身", 99, u"終身",
                    99, u"10,000", 10000, 4210),
               line(u"CB4", u"がん治療特約", u"1", u"基本型", u"終身", 99, u"10年", 10, u"300", 3000000, 350),
               line(u"HM3", u"女性疾病特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"5,000", 5000, 160)},
              staff(u"緑川")});
    // CC4 also appears in the WT2 design with another type text. The contract rows keep both
    // texts, but the intention table works by code alone and gets at most one CC4 row from this
    // run.
    d.back().workOnlyLines = {
        line(u"CC4", u"がん治療特約", u"1", u"返還金なし", u"終身", 99, u"終身", 99, u"300", 3000000, 330)};
    // The main line is written out in full because line() has no parameter for the twelfth member,
    // workKata. When that is filled, it goes to Hoken_KataMeisho, while kata still goes to
    // Hoken_KataMeishoMoshikomi and to the hand-over text. This row therefore stores Ｐ免特則 in the
    // first column and 60日型 Ｐ免 in the second.
    d.append({QStringLiteral("WV2"),
              QStringLiteral("MKT3105"),
              s(u"無解約終身医療(12) <ヴェルナ>"),
              s(u"複数人_WLM12.xls"),
              s(u"月払（口座振替）"),
              s(u"株式会社ひかり商事"),
              s(u"ｶﾌﾞｼｷｶﾞｲｼｬﾋｶﾘｼｮｳｼﾞ"),
              s(u"なし"),
              QStringLiteral("0"),
              {{s(u"WV2"), s(u"無解約終身医療(12) <ヴェルナ>"), s(u"2"), s(u"60日型 Ｐ免"), s(u"終身"), 99, s(u"終身"),
                99, s(u"10,000"), 10000, 3560, s(u"Ｐ免特則")},
               line(u"DH3", u"入院一時金特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"5,000", 50000, 240),
               line(u"H72", u"特定損傷特約", u"1", u"基本型", u"終身", 99, u"終身", 99, u"10万", 100000, 70)},
              staff(u"光岡")});
    d.append({QStringLiteral("DI2"),
              QStringLiteral("MKT3106"),
              s(u"生活障害保障型定期保険"),
              s(u"複数人_DI.xls"),
              s(u"年払（団体Ｂ扱）"),
              s(u"株式会社つばさ工業"),
              s(u"ｶﾌﾞｼｷｶﾞｲｼｬﾂﾊﾞｻｺｳｷﾞｮｳ"),
              s(u"なし"),
              QStringLiteral("0"),
              {line(u"DI2", u"生活障害保障型定期保険", u"1", u"基本型", u"10年", 10, u"10年", 10, u"1,000万", 10000000,
                    2980),
               line(u"H72", u"特定損傷特約", u"1", u"基本型", u"10年", 10, u"10年", 10, u"10万", 100000, 50)},
              staff(u"翼")});
    // The annuity rider TO1 has a premium of 0, so it counts as a rider and gets its own row but
    // adds nothing to the sum: 5120 yen for one person and 15360 for three.
    d.append({QStringLiteral("TF1"),
              QStringLiteral("MKT3107"),
              s(u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"),
              s(u"複数人_0CV.xls"),
              s(u"月払（集団扱）"),
              s(u"株式会社かえで建設"),
              s(u"ｶﾌﾞｼｷｶﾞｲｼｬｶｴﾃﾞｹﾝｾﾂ"),
              // The annuity payment period in years, as the workbook hands it over.
              QStringLiteral("10"),
              QStringLiteral("0"),
              {line(u"TF1", u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>", u"1", u"基本型", u"80歳", 80, u"65歳", 65,
                    u"3,000万", 30000000, 5120),
               line(u"TO1", u"年金払特約（06）", u"1", u"確定年金定額型", u"65歳", 65, u"10年", 10, u"1,000万",
                    10000000, 0)},
              staff(u"楓")});
    // The same period as the text "10" above, held as a number for Nenkinbarai_YearCnt. The two
    // are not linked, so a change to one needs the same change to the other.
    d.back().annuityYears = 10;
    return d;
}

// Expects an amount of zero or more, since a minus sign would be counted as a digit.
QString yen(qint64 amount)
{
    // Thousands separated, as the workbook writes its sums.
    QString digits = QString::number(amount);
    // Works from the right, so a comma put in does not shift the positions still to come. For
    // 1234567 the commas go in at 4 and then at 1, giving 1,234,567. With three digits or fewer
    // the loop does not run.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

} // namespace

// Gives the premium of the whole group: the sum over the main contract and riders, times the
// number of insured. A design without insured people gives 0.
qint64 GroupDesign::totalPremiumYen() const
{
    // For CS3 the lines give 2150 + 640 + 110 = 2900, and three insured make 8700. The 90 yen of
    // its work-only line is not in this.
    qint64 total = 0;
    for (const GroupLine &l : lines)
        total += l.premiumYen;
    return total * insured.size();
}

const QList<GroupDesign> &groupDesigns()
{
    // Being static, the list is built on the first call and lives until the program ends, so
    // references into it can be kept. An initialisation that throws would be tried again on the
    // next call.
    static const QList<GroupDesign> designs = makeDesigns();
    return designs;
}

// Returns a reference into the shared list, not a copy. The kind must match exactly, including
// case, and an unknown kind throws, so callers need no check for a missing result.
const GroupDesign &groupDesign(const QString &kind)
{
    for (const GroupDesign &d : groupDesigns())
        if (d.kind == kind)
            return d;
    throw InstallError(InstallError::Code::Source, QStringLiteral("no demo group design of kind %1").arg(kind));
}

// Builds the hand-over text: one section for the main contract, then a numbered section for each
// rider. Nothing is written to disk here, and the result is still Unicode, so the caller chooses
// the encoding.
QString handOverText(const GroupDesign &d, const Folders &folders, const QString &changeFlag, const QString &tcount)
{
    // Needs a design with at least one line, because first() must not be called on an empty list.
    const GroupLine &main = d.lines.first();
    qint64 premium = 0;
    for (const GroupLine &l : d.lines)
        premium += l.premiumYen;
    // The entries are collected as separate lines and joined at the end, so the order of the calls
    // below is the order in the file.
    QStringList out{QStringLiteral("[DAIHYOUMOUSIKOMI]")};
    const auto key = [&](const char *name, const QString &value) {
        out << QString::fromLatin1(name) + QLatin1Char('=') + value;
    };
    key("KEIYAKUSYA", d.contractor);
    key("KEIYAKUSYAKANA", d.contractorKana);
    key("HAIRAIHOU", d.haraikomi);
    // HOKENRYOU is the premium of one person and HOKENRYOUSUM that of all insured. For WU1 the
    // seven lines add up to 4730, written as 4,730 and 14,190.
    key("HOKENRYOU", yen(premium));
    key("HOKENRYOUSUM", yen(d.totalPremiumYen()));
    key("KIND", d.kind);
    key("ZENNOUKAISU", d.zennoukaisu);
    key("KINDNAME", d.kindName);
    key("KATA", main.kata);
    key("HOKENKIKAN", main.hokenkikan);
    key("HARAIKIKAN", main.haraikikan);
    key("HOKENKINGAKU", main.amount);
    key("XLSFILENAME", folders.excel + QLatin1Char('/') + d.workbook);
    key("NENKINBARAI", d.nenkinbarai);
    // A null tcount asks for the real number of riders, which leaves out the main contract: WU1
    // has seven lines and gets 6. Any other value is written as passed, even if it does not agree
    // with the sections that follow.
    key("TCOUNT", tcount.isNull() ? QString::number(d.lines.size() - 1) : tcount);
    // The same day as KeisanKijyunbi in the database rows, which write it without slashes. Both
    // are literals and have to be changed together.
    key("KIZYUNBI", QStringLiteral("2026/12/01"));
    key("CHANGEFLAG", changeFlag);
    key("MKTNO", d.mktNo);
    // Starts at 1 to skip the main contract, whose values are already in the first section. The
    // index then serves as the section number, so the first rider lands in [TO1].
    for (qsizetype n = 1; n < d.lines.size(); ++n) {
        const GroupLine &r = d.lines[n];
        // The empty entry becomes a blank line between sections once the list is joined.
        out << QString() << QStringLiteral("[TO%1]").arg(n);
        key("KIND", r.code);
        key("KINDNAME", r.name);
        key("KATA", r.kata);
        key("HOKENKIKAN", r.hokenkikan);
        key("HARAIKIKAN", r.haraikikan);
        key("HOKENKINGAKU", r.amount);
    }
    // join() puts line ends only between entries, so one more is added to close the last line.
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Collects the rows of all designs in memory, inserts them table by table, and writes the file
// last. An error in the text step therefore comes after the inserts have been issued.
void writeGroupDesigns(InstallationWriter &writer)
{
    constexpr qint64 kScale = 10000; // amounts are stored in ten-thousandths
    // Values are matched to these columns by position, so a column added or moved here needs the
    // same change in the rows.append call below.
    TableData insured{QStringLiteral("WorkTable"),
                      QString(),
                      QStringLiteral("T_HihokenshaJyoho"),
                      {QStringLiteral("Id_Tool"),
                       QStringLiteral("Id_Hihokensha"),
                       QStringLiteral("Chanel"),
                       QStringLiteral("KeisanKijyunbi"),
                       QStringLiteral("Haraikomihouhou"),
                       QStringLiteral("HaraikomihouhouKeisu"),
                       QStringLiteral("Jikkozeiritsu"),
                       QStringLiteral("PSKubun"),
                       QStringLiteral("Yuryotai"),
                       QStringLiteral("Jyokenkeiyaku"),
                       QStringLiteral("Ninzu"),
                       QStringLiteral("Hihokensha_Shimei"),
                       QStringLiteral("Hihokensha_SeibetsuCode"),
                       QStringLiteral("Hihokensha_Seinengappi"),
                       QStringLiteral("Hihokensha_Age"),
                       QStringLiteral("Zennokaisu"),
                       QStringLiteral("Hokenryo_Gokei"),
                       QStringLiteral("Hokenryo_Zenno"),
                       QStringLiteral("Hokenryo_Shokai"),
                       QStringLiteral("Keiyakusha_Shimei"),
                       QStringLiteral("Keiyakusha_SeibetsuCode"),
                       QStringLiteral("Uketorinin_Shibo_Shimei"),
                       QStringLiteral("Uketorinin_Manki_Shimei"),
                       QStringLiteral("Hihokensha_Kana"),
                       QStringLiteral("Hihokensha_Yubinbango"),
                       QStringLiteral("Hihokensha_Jyusho"),
                       QStringLiteral("Hihokensha_Tel"),
                       QStringLiteral("Hihokensha_Shigotonaiyo"),
                       QStringLiteral("Hihokensha_Yakushoku"),
                       QStringLiteral("Hihokensha_ShokugyoCode"),
                       QStringLiteral("Hihokensha_Nenshu"),
                       QStringLiteral("Hihokensha_Sentakuhouhou"),
                       QStringLiteral("HaraikatahenkoNendo")},
                      {}};
    // Holds a row for each pairing of an insured person and a contract line. Id_Tool and
    // Id_Hihokensha repeat the values of the T_HihokenshaJyoho row that the line belongs to.
    TableData lines{QStringLiteral("WorkTable"),
                    QString(),
                    QStringLiteral("T_SekkeiJyoho"),
                    {QStringLiteral("Id_Tool"), QStringLiteral("Id_Hihokensha"), QStringLiteral("Id_Shohin"),
                     QStringLiteral("Hoken_ShohinCode"), QStringLiteral("Hoken_ShohinMeisho"),
                     QStringLiteral("Hoken_KataCode"), QStringLiteral("Hoken_KataMeisho"),
                     QStringLiteral("Hoken_Hokenkikan_Hyoji"), QStringLiteral("Hoken_Hokenkikan_Year"),
                     QStringLiteral("Hoken_Haraikomikikan_Hyoji"), QStringLiteral("Hoken_Haraikomikikan_Year"),
                     QStringLiteral("Hoken_Hokenkingaku"), QStringLiteral("Hoken_Hokenryo"),
                     QStringLiteral("Hoken_KogakuwaribikiFlag"), QStringLiteral("Hoken_YuryotaiFlag"),
                     QStringLiteral("Hoken_KataMeishoMoshikomi"), QStringLiteral("Nenkinbarai_YearCnt"),
                     QStringLiteral("Hoken_KoshingoHokenryo"), QStringLiteral("UnyoriritsuCount")},
                    {}};
    for (const GroupDesign &d : groupDesigns()) {
        // This is the premium of one person, as it goes on that person's own row; the group total
        // is not stored here. Work-only lines are not counted, although their rows carry a premium
        // of their own.
        qint64 premium = 0;
        for (const GroupLine &l : d.lines)
            premium += l.premiumYen;
        for (qsizetype i = 0; i < d.insured.size(); ++i) {
            const GroupInsured &p = d.insured[i];
            // Numbers people from 1 within each design. The same number also varies the contact
            // details and the occupation code, so that the people of a design differ.
            const int id = static_cast<int>(i) + 1;
            // The rate 3358 * kScale / 100 gives 335800, which is 33.58 in ten-thousandths.
            // Multiplying first keeps the decimals, as 3358 / 100 in whole numbers would be 33.
            // The contractor also fills both beneficiary columns.
            insured.rows.append({d.mktNo,
                                 id,
                                 QStringLiteral("AG"),
                                 QStringLiteral("20261201"),
                                 d.haraikomi,
                                 kScale,
                                 3358 * kScale / 100,
                                 QStringLiteral("P"),
                                 QStringLiteral("0"),
                                 QStringLiteral("0"),
                                 static_cast<int>(d.insured.size()),
                                 p.name,
                                 p.sex,
                                 p.birth,
                                 p.age,
                                 0,
                                 premium * kScale,
                                 0,
                                 premium * kScale,
                                 d.contractor,
                                 QStringLiteral("3"),
                                 d.contractor,
                                 d.contractor,
                                 p.kana,
                                 QStringLiteral("100-0005"),
                                 QStringLiteral("東京都千代田区丸の内二丁目%1番").arg(id),
                                 QStringLiteral("03-5555-010%1").arg(id),
                                 p.occupation,
                                 p.title,
                                 QStringLiteral("A1%1").arg(id),
                                 p.income,
                                 QStringLiteral("告知書扱"),
                                 0});
            // Work-only lines go last, so the main contract stays number 1 and the riders keep
            // their order. For CS3 the lines CS3, H42 and H50 get 1 to 3 and the work-only H82
            // gets 4.
            const QList<GroupLine> all = d.lines + d.workOnlyLines;
            for (qsizetype n = 0; n < all.size(); ++n) {
                const GroupLine &l = all[n];
                // kScale is 64-bit, which the amounts need: 30,000,000 yen becomes
                // 300,000,000,000, beyond a 32-bit number. The annuity years belong to the design,
                // so they are repeated on each of its rows.
                lines.rows.append({d.mktNo, id, static_cast<int>(n) + 1, l.code, l.name, l.kataCode,
                                   l.workKata.isEmpty() ? l.kata : l.workKata, l.hokenkikan, l.hokenkikanYear,
                                   l.haraikikan, l.haraikikanYear, l.amountYen * kScale, l.premiumYen * kScale,
                                   QStringLiteral("0"), QStringLiteral("0"), l.kata, d.annuityYears,
                                   l.premiumYen * kScale, 1});
            }
        }
    }
    writer.insert(insured);
    writer.insert(lines);

    // The intention items of the riders that only group designs carry; the
    // products the screens offer have their rows already.
    platform::db::Database &work = writer.database(QStringLiteral("WorkTable"));
    TableData matrix{QStringLiteral("WorkTable"),
                     QString(),
                     QStringLiteral("T_IkouHaakuMatrix"),
                     {QStringLiteral("SyohinCode"), QStringLiteral("Text1"), QStringLiteral("Text2"),
                      QStringLiteral("Text3"), QStringLiteral("Text4"), QStringLiteral("Text5"),
                      QStringLiteral("Text6")},
                     {}};
    // Codes recur across designs, HM3 in WU1 and WS2 for instance. The new rows are inserted only
    // after the loop, so the query below cannot see them, and this set is what prevents a second
    // row for the same code.
    QSet<QString> done;
    for (const GroupDesign &d : groupDesigns()) {
        for (const GroupLine &l : d.lines + d.workOnlyLines) {
            if (done.contains(l.code))
                continue;
            // Marked before the query, so a code that the table already holds is not looked up
            // again either.
            done.insert(l.code);
            // COUNT(*) returns a row even when nothing matches, so the field can be read without
            // first testing for an empty result.
            const auto present = work.openRecordset(
                QStringLiteral("SELECT COUNT(*) AS n FROM T_IkouHaakuMatrix WHERE SyohinCode = ?"), {l.code});
            if (present.field(0).toInt() > 0)
                continue;
            // Items: 1 death, 2 medical, 3 illness, 4 cancer, 5 savings, 6 income.
            const bool cancer = QStringList{QStringLiteral("H42"), QStringLiteral("H50"), QStringLiteral("CB4"),
                                            QStringLiteral("CC4"), QStringLiteral("CS3")}
                                    .contains(l.code);
            const bool income = l.code == QLatin1String("TO1");
            const bool death = l.code == QLatin1String("DI2") || l.code == QLatin1String("TF1");
            // Medical is what remains when no other group matches, so a new code lands here unless
            // it is added to one of the tests above.
            const bool medical = !cancer && !income && !death;
            // The six flags follow the item order given above. H13 is set as both medical and
            // illness (0,1,1,0,0,0), DI2 as both death and income (1,0,0,0,0,1), and savings is 0
            // for every code.
            matrix.rows.append({l.code, int(death), int(medical), int(l.code == QLatin1String("H13")), int(cancer), 0,
                                int(income || l.code == QLatin1String("DI2"))});
        }
    }
    // Stays empty when the table already has a row for each code, and then no insert is issued.
    if (!matrix.rows.isEmpty())
        writer.insert(matrix);

    // The multi-person workbook of WU1 has just handed its design over, in the
    // system code page that the workbook writes and reads the file in. An
    // installation that has the file already keeps it: it holds the user's
    // last hand-over.
    try {
        // The arguments are evaluated before the call, so the text is built and converted even if
        // the file exists and is kept. A failure there is reported in that case too.
        writer.addFileUnlessPresent(writer.folders().other + QStringLiteral("/APPMULTIPLE.ini"),
                                    platform::text::toCp932(handOverText(groupDesign(QStringLiteral("WU1")),
                                                                         writer.folders(), QStringLiteral("TRUE"))));
    } catch (const platform::text::TextError &error) {
        // Turns a conversion failure into the same error type and code as an unknown kind, so
        // callers handle one kind of error. An InstallError from the lookup is not caught here and
        // passes through unchanged.
        throw InstallError(InstallError::Code::Source, QString::fromLocal8Bit(error.what()));
    }
}

// Hands over only the address of the function. No design is built and nothing is written until the
// source is run.
void registerGroupDesigns()
{
    InstallationBuilder::registerDataSource(QStringLiteral("groupdesigns"), &writeGroupDesigns);
}

} // namespace install
