#pragma once

#include <QString>

namespace quorin {

// The main values of a group design as the multi-person illustration workbook
// hands them over in section [DAIHYOUMOUSIKOMI] of APPMULTIPLE.ini: one text
// per key, empty when the key is missing. Filled once at start-up, only read
// afterwards. `Section` is never used.
struct CLS_GETFROMINI
{
    QString keyKeisankijunbi;  // KIZYUNBI: calculation base date of the illustration
    QString keyMktNo;          // MKTNO: tool id of the group design's work-table rows
    QString keyNenkinbarai;    // NENKINBARAI: annuity payment option
    QString keyZennoukaisu;    // ZENNOUKAISU: number of advance payments
    QString keyTcount;         // TCOUNT: number of rider sections, 0 to 10
    QString keyChangeflag;     // CHANGEFLAG: "TRUE" when the illustration changed
    QString keyXlsfilename;    // XLSFILENAME: the illustration workbook, reopened at the end
    QString keyHokenkingaku;   // HOKENKINGAKU: sum insured of the main contract
    QString keyHokenkikan;     // HOKENKIKAN: insurance period ("終身" whole life)
    QString keyHaraikikan;     // HARAIKIKAN: payment period ("終身", "一時払", years or age)
    QString keyKind;           // KIND: product code of the design
    QString keyKindName;       // KINDNAME: product name, the screens' title
    QString keyKata;           // KATA: type of the main contract
    QString keyHokenryousum;   // HOKENRYOUSUM: total premium of the group
    QString keyHokenryou;      // HOKENRYOU: premium
    QString keyHairaihou;      // HAIRAIHOU: payment-method label
    QString keyKeiyakusyakana; // KEIYAKUSYAKANA: contractor's name in kana
    QString keyKeiyakusya;     // KEIYAKUSYA: contractor's name
    QString Section;
};

} // namespace quorin
