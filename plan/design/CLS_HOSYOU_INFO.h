#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace plenora {

// The record of one design (設計): the customer fields of the coverage screen,
// the payment method and premium totals, eleven product rows (row 0 the main
// contract, rows 1 to 10 the riders), the product group and the tool id.
//
// A plain record: every property stores what it is given and returns it; it
// validates nothing and computes nothing. Texts are copied as the screen shows
// them (premiums with their thousands separators, sums with their unit).
//
//   CLS_HOSYOU_INFO info;
//   info.setHokenKind(0, "終身保険");
//   info.setCreditChk("1");
//   info.hokenKind(0);  // "終身保険"
//   info.creditChk();   // "1"
//
// A new record reads empty texts, 0 from sex and yearsOld and "0" from
// creditChk. Copy with the copy constructor (the storage dialog's
// getHosyouInfo copies every field).
class CLS_HOSYOU_INFO
{
public:
    // Product rows: 0 the main contract, 1 to 10 the riders.
    static constexpr int RowCount = 11;

    // First-premium credit-card box: the decimal text of a 16-bit whole number
    // ("0" not ticked, "1" ticked; "01" reads back "1"). Throws
    // DesignError(NotAnInteger) for a text that does not convert (empty,
    // letters, outside -32768 to 32767); the stored value then stays.
    void setCreditChk(const QString &value);
    QString creditChk() const;

    // Relationship of the insured to the contractor ("本人", "法人" …).
    void setZokugara(const QString &value) { m_zokugara = value; }
    QString zokugara() const { return m_zokugara; }
    void setKeiyakushaName(const QString &value) { m_keiyakushaName = value; }
    QString keiyakushaName() const { return m_keiyakushaName; }
    void setKeiyakushaNameKana(const QString &value) { m_keiyakushaNameKana = value; }
    QString keiyakushaNameKana() const { return m_keiyakushaNameKana; }
    void setHihokenshaName(const QString &value) { m_hihokenshaName = value; }
    QString hihokenshaName() const { return m_hihokenshaName; }
    QString hihokenshaNameKana() const { return m_hihokenshaNameKana; }
    void setHihokenshaNameKana(const QString &value) { m_hihokenshaNameKana = value; }
    // Insured's sex: 1 male, 2 female, 0 not given.
    void setSex(qint16 value) { m_sex = value; }
    qint16 sex() const { return m_sex; }
    // Insured's birth date "YYYY/MM/DD", empty when the screen's entry is no date.
    void setBirthday(const QString &value) { m_birthday = value; }
    QString birthday() const { return m_birthday; }
    void setYearsOld(qint16 value) { m_yearsOld = value; }
    qint16 yearsOld() const { return m_yearsOld; }
    // Calculation base date "YYYY/MM/DD".
    void setCalDate(const QString &value) { m_calDate = value; }
    QString calDate() const { return m_calDate; }
    // Effective tax rate in percent, as the screen shows it.
    void setZeiRitu(const QString &value) { m_zeiRitu = value; }
    QString zeiRitu() const { return m_zeiRitu; }

    // The six row arrays. Each throws DesignError(RowOutOfRange) for a row
    // outside 0 to 10, writing nothing.
    void setHokenKind(int row, const QString &value);
    QString hokenKind(int row) const;
    void setHokenType(int row, const QString &value);
    QString hokenType(int row) const;
    void setHokenTerm(int row, const QString &value);
    QString hokenTerm(int row) const;
    void setHaraiTerm(int row, const QString &value);
    QString haraiTerm(int row) const;
    void setHokenSum(int row, const QString &value);
    QString HokenSum(int row) const;
    void setKingaku(int row, const QString &value);
    QString kingaku(int row) const;

    // Preferred-risk class ("標準" …).
    void setYuryou(const QString &value) { m_yuryou = value; }
    QString yuryou() const { return m_yuryou; }
    // Annuity-payment rider choice ("なし", "3年確定型" …).
    void setYearkinBarai(const QString &value) { m_yearkinBarai = value; }
    QString yearkinBarai() const { return m_yearkinBarai; }
    // Payment-method label ("月払（口座振替）" … "一時払").
    void setHaraikomihouhou(const QString &value) { m_haraikomihouhou = value; }
    QString haraikomihouhou() const { return m_haraikomihouhou; }
    // Number of advance payments as entered.
    void setBeforeCnt(const QString &value) { m_beforeCnt = value; }
    QString beforeCnt() const { return m_beforeCnt; }
    // First premium, advance-payment premium and premium total as shown.
    void setSyokaiSum(const QString &value) { m_syokaiSum = value; }
    QString syokaiSum() const { return m_syokaiSum; }
    void setMaeSum(const QString &value) { m_maeSum = value; }
    QString maeSum() const { return m_maeSum; }
    void setHokenTot(const QString &value) { m_hokenTot = value; }
    QString hokenTot() const { return m_hokenTot; }
    // Product group ("1" life, "3" third sector) and tool id of the design.
    void setBunya(const QString &value) { m_bunya = value; }
    QString bunya() const { return m_bunya; }
    void setToolID(const QString &value) { m_toolID = value; }
    QString toolID() const { return m_toolID; }

private:
    using Rows = std::array<QString, RowCount>;

    static void checkRow(int row, const char *operation);
    static void write(Rows &rows, int row, const QString &value, const char *operation);
    static QString read(const Rows &rows, int row, const char *operation);

    qint16 m_creditChk = 0;
    QString m_zokugara;
    QString m_keiyakushaName;
    QString m_keiyakushaNameKana;
    QString m_hihokenshaName;
    QString m_hihokenshaNameKana;
    qint16 m_sex = 0;
    QString m_birthday;
    qint16 m_yearsOld = 0;
    QString m_calDate;
    QString m_zeiRitu;
    Rows m_hokenKind;
    Rows m_hokenType;
    Rows m_hokenTerm;
    Rows m_haraiTerm;
    Rows m_hokenSum;
    Rows m_kingaku;
    QString m_yuryou;
    QString m_yearkinBarai;
    QString m_haraikomihouhou;
    QString m_beforeCnt;
    QString m_syokaiSum;
    QString m_maeSum;
    QString m_hokenTot;
    QString m_bunya;
    QString m_toolID;
};

} // namespace plenora
