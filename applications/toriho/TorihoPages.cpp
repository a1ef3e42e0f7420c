/*
 * Holds the printed wording of the three paper pages as tables and turns one of them into a
 * pixmap. A row gives x, y, width and height, the kind of ink and the text, on the same pixel grid
 * that px() uses for the entry boxes in frmToriho.cpp. The year box there starts at 238 and is 32
 * wide, so it ends at 270, and the printed 年 stands at 272; a box and its print therefore have to
 * be moved together. pagePicture selects the table by page number and leaves the drawing to
 * kit::paperPicture.
 */
#include "applications/toriho/TorihoPages.h"

#include "applications/kit/PaperPicture.h"

#include <span>

namespace plenora::toriho {

namespace {

using Print = kit::PrintedText;
using kit::Ink;

// Page 1: the head of the sheet and items 1 to 5.
// clang-format off
const Print page1[] = {
    {8, 6, 90, 22, Ink::Label, u"照会番号"},
    {240, 4, 160, 24, Ink::Title, u"取扱者報告書"},
    {8, 34, 90, 22, Ink::Label, u"契約者"},
    {410, 34, 90, 22, Ink::Label, u"被保険者"},
    {8, 62, 230, 22, Ink::Label, u"自己契約・特定関係法人契約・構成員契約"},
    {280, 58, 520, 30, Ink::Codes, u"1:営業職員・FA自己契約(手数料なし) 2:個人代理店自己契約 3:法人代理店自己契約 "
                                   u"4:特定関係法人契約 5:構成員契約 0:該当なし"},
    {0, 92, 808, 18, Ink::Section, u"取扱いについて"},
    {8, 114, 190, 22, Ink::Label, u"1. 被保険者との面接日"},
    {206, 114, 30, 22, Ink::Codes, u"令和"},
    {272, 114, 16, 22, Ink::Codes, u"年"},
    {326, 114, 16, 22, Ink::Codes, u"月"},
    {380, 114, 16, 22, Ink::Codes, u"日"},
    {8, 142, 560, 40, Ink::Label, u"2. 自宅または勤務先で面接しましたか（来店型店舗では窓口で本人確認書類により確認しましたか）"},
    {8, 190, 200, 40, Ink::Codes, u"いいえの場合：実際の面接場所・その場所で面接した理由・本人確認書類"},
    {8, 238, 240, 22, Ink::Label, u"CCI会員識別（代理店チャネルは0）"},
    {280, 238, 520, 22, Ink::Codes, u"1:商工会議所会員（会員事業所の役員・従業員を含む） 2:非会員"},
    {8, 266, 240, 22, Ink::Label, u"3. 申込経路"},
    {280, 262, 520, 30, Ink::Codes, u"1:家族・親族 2:友人・知人 3:既契約者・CCI会員追加・損保契約者 4:CCI会員新規 "
                                    u"5:知人・契約者からの紹介 6:飛込み 7:本人からの直接申込 9:その他"},
    {8, 298, 240, 22, Ink::Label, u"4. 加入目的"},
    {280, 298, 520, 22, Ink::Codes, u"1:本人・家族の保障 2:老後 3:相続対策 4:経営者(役員)・従業員の保障 5:事業承継 6:その他"},
    {8, 330, 560, 40, Ink::Label, u"5. ア 契約者・被保険者・親権者等が自ら署名・記入し、被保険者に契約内容を説明して同意を確認しましたか"},
    {8, 392, 240, 22, Ink::Label, u"イ 使用口座"},
    {280, 392, 520, 22, Ink::Codes, u"1:契約者口座 2:契約者を扶養する者の口座 3:その他の口座"},
    {8, 426, 200, 60, Ink::Codes, u"3～5の詳細・理由（3が6～9の場合の詳細・経緯、4・5がその他・いいえの場合の内容・理由）"},
};
// clang-format on

// Page 2: items 6 to 8, the insured.
// clang-format off
const Print page2[] = {
    {0, 0, 808, 4, Ink::Section, u""},
    {8, 8, 80, 22, Ink::Label, u"6. 勤務先"},
    {330, 8, 76, 22, Ink::Label, u"事業内容"},
    {8, 36, 80, 22, Ink::Label, u"職務内容"},
    {330, 36, 76, 22, Ink::Label, u"勤続"},
    {444, 36, 20, 22, Ink::Codes, u"年"},
    {504, 36, 30, 22, Ink::Codes, u"ヶ月"},
    {8, 64, 80, 22, Ink::Label, u"年収(税込)"},
    {164, 64, 40, 22, Ink::Codes, u"万円"},
    {330, 64, 76, 22, Ink::Label, u"職務"},
    {440, 60, 360, 30, Ink::Codes, u"1:法人代表者 2:役員 3:従業員 4:パート 5:主婦・学生・幼児 6:その他 7:個人事業主 8:年金・資産生活"},
    {8, 96, 560, 36, Ink::Label, u"7. 健康状態：過去5年以内に他社で生命保険の申込・請求をして謝絶・条件付・解除がありましたか"},
    {8, 138, 200, 36, Ink::Codes, u"6・7の詳細・理由"},
    {120, 178, 160, 16, Ink::Codes, u"会社名・証券番号"},
    {290, 178, 160, 16, Ink::Codes, u"加入年月・異動内容"},
    {460, 178, 160, 16, Ink::Codes, u"保険金額(万円)"},
    {630, 178, 170, 16, Ink::Codes, u"入院日額(千円)"},
    {8, 196, 108, 44, Ink::Label, u"8-1 解約・減額する他社契約"},
    {8, 244, 108, 44, Ink::Label, u"8-2 同時申込中の他社契約"},
    {8, 292, 108, 32, Ink::Label, u"8-3 異動する当社契約"},
};
// clang-format on

// Page 3: items 9 to 15, the contractor.
// clang-format off
const Print page3[] = {
    {0, 0, 808, 4, Ink::Section, u""},
    {8, 8, 240, 22, Ink::Label, u"9. 契約者との面接・本人確認"},
    {290, 4, 290, 30, Ink::Codes, u"1:自宅訪問 2:勤務先訪問 3:運転免許証 4:旅券 5:写真付社員証 6:その他"},
    {590, 8, 44, 22, Ink::Codes, u"その他"},
    {8, 40, 80, 22, Ink::Label, u"10. 事業内容"},
    {400, 40, 66, 22, Ink::Label, u"資本金"},
    {564, 40, 30, 22, Ink::Codes, u"万円"},
    {8, 68, 80, 22, Ink::Label, u"従業員数"},
    {164, 68, 30, 22, Ink::Codes, u"名"},
    {300, 68, 166, 22, Ink::Label, u"11. 直近決算の年商"},
    {564, 68, 30, 22, Ink::Codes, u"万円"},
    {8, 96, 240, 22, Ink::Label, u"12. ア 法人・事業所の確認"},
    {290, 96, 510, 22, Ink::Codes, u"1:会社訪問 2:登記簿謄本 3:信用調査会社の企業情報 4:会社案内 5:会員名簿 6:その他"},
    {8, 128, 560, 36, Ink::Label, u"イ 契約者の印鑑は法務局に登録されていますか"},
    {8, 172, 560, 36, Ink::Label, u"13. 付保基準：申込の保険金額は社内規定等の付保基準を満たしていますか"},
    {8, 216, 240, 22, Ink::Label, u"14. 代表者・事業主の確認"},
    {290, 216, 510, 22, Ink::Codes, u"1:登記簿謄本 2:信用調査会社の企業情報 3:名刺 4:会社案内 5:会員名簿 6:その他"},
    {8, 246, 200, 36, Ink::Codes, u"12～14がその他・いいえの場合の内容・理由"},
    {8, 292, 100, 22, Ink::Label, u"15. FATCA確認"},
};
// clang-format on

std::span<const Print> printsOf(int page)
{
    // The arrays differ in length, and the returned span carries the length along, so a row added
    // to a table needs no count to be updated. The span only points at the array, which lives as
    // long as the program.
    switch (page) {
    case 0: return page1;
    case 1: return page2;
    // Index 2 ends up here, and so does a number outside 0 to 2, which gets the third page's print
    // instead of an error.
    default: return page3;
    }
}

} // namespace

// The rows have to fit the size passed in. The first panel of frmToriho is 12120 by 7995 twips, at
// 15 twips a pixel 808 by 533; its section bar is 808 wide and its lowest row ends at 426 + 60 =
// 486.
QPixmap pagePicture(int page, QSize size) { return kit::paperPicture(printsOf(page), size); }

} // namespace plenora::toriho
