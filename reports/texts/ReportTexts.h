#pragma once

#include <QString>

#include <array>

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

struct SectionArgs;

// The report texts shared by the illustration writers, the confirmation
// sheets and the application print control.

// The plan code of a main product's display name ("終身保険" → "WL",
// "ガン収入保障保険" → "CIS"); the empty text for a name outside the table.
// The whole text is compared exactly: width, blanks and brackets count.
QString F_GetShohinCode(const QString &strShohinMeisho);

// The wording the sheets print for a payment-method label
// ("月払（口座振替）" → "口座振替月払", the six 年払 labels → "年払");
// the empty text for a label outside the table. Exact comparison.
QString F_GetHaraikataHyoji(const QString &strHaraikata);

// Which of the six check statements of the intention-grasp sheet apply to the
// design `strToolId`: the union of the rows of T_IkouHaakuMatrix of every
// product line (CI1 by its kata: A, B, E, F read the row "A", C, D, G, H the
// row "B"), plus statements 2 and 3 for a WV2 line when the main line's kata
// on the screen (cbKei 0) carries "生習" or "Ｐ免". Only ever sets entries of
// `bCheck` to true. False when the work tables cannot be read or the design
// has no line (logged), or when a line's code has no matrix row: then the
// message "商品情報の取得に失敗しました。" (OK, no title) has been shown and
// `bCheck` holds what the lines before gave.
bool F_GetIkouHaakuText(const HosyouScreenState &screen, std::array<bool, 6> &bCheck, const QString &strToolId);

// Writes the intention-grasp sheet ("法人" when the screen's relationship is
// "法人", else "個人") of 意向把握確認.xls behind the last sheet of the output
// workbook: dates, contractor, insured, birth date and age, sex, main product,
// the check statements, branch and agency, identification line. False, with
// the template closed and nothing added, when the check statements, a path,
// LASTAGBR.ini, a database, the agency row or the template fails (logged).
// Never quits the engine instance.
bool F_MakeIkouHaaku(const SectionArgs &args);

} // namespace plenora::reports
