#pragma once

#include <QStringView>

// The display names of the products, as the product lists, the coverage
// screen's rows and the design record hold them and as they are compared,
// exactly (full-width and half-width characters as written). What belongs to
// each product (its list, plan code, application form …) is its row of the
// product catalogue (shell/ProductCatalogue.h).
namespace plenora::products {

// Third-sector products (medical, cancer, care).
inline constexpr QStringView CancerIncome = u"ガン収入保障保険";
inline constexpr QStringView CancerTreatment = u"ガン治療保険";
inline constexpr QStringView MedicalWholeLife09Cv = u"終身医療(09)(CV有) <ルミエルプラス>";
inline constexpr QStringView MedicalWholeLife09NoCv = u"無解約終身医療(09)(CV無) <ルミエル>";
inline constexpr QStringView HospitalWholeLife09 = u"入院保障保険（終身型 09）";
inline constexpr QStringView LimitedMedicalWholeLife = u"限定告知型終身医療 <ピオニア(60日)>";
inline constexpr QStringView CareWholeLife = u"介護終身保険";
inline constexpr QStringView MedicalWholeLife12 = u"無解約終身医療(12) <ヴェルナ>";
inline constexpr QStringView SeverityPrevention = u"重症化予防支援＜はやめケアサポート＞";
inline constexpr QStringView PatientRequestedCare = u"患者申出療養給付＜ひろがり療養サポート＞";

// Life products.
inline constexpr QStringView WholeLifeLowCv = u"終身保険 (低CV型付)";
inline constexpr QStringView WholeLife = u"終身保険";
inline constexpr QStringView LowSurrenderTerm = u"低払いもどし金型定期保険<LTTP>";
inline constexpr QStringView Te1 = u"TE1";
// The product list shows TE1 under its display name; the code itself is kept
// for designs that name it so.
inline constexpr QStringView Term = u"定期保険";
inline constexpr QStringView IncreasingTerm = u"初期低払いもどし金型逓増定期保険";
inline constexpr QStringView NonRenewableTerm = u"非更新型定期保険";
inline constexpr QStringView DisabilityTerm = u"生活障害保障型定期保険";
inline constexpr QStringView LimitedTerm = u"限定告知型定期保険<ｸﾚｱﾄ>";
// The only main product that offers the annuity-payment rider.
inline constexpr QStringView NoSurrenderTerm = u"無解約払いもどし金型定期保険<ﾌｫﾙﾃ>";

} // namespace plenora::products
