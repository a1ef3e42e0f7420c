#pragma once

#include <QString>

#include <array>

// The payment-method split of the batch writers and the intention flags of
// the intention-confirmation sheet.
namespace quorin {

// Splits a payment-method label ("月払（口座振替）" …, the 16 labels of the
// hand-over) into the frequency and the route the batch applications print
// ("月払" and "口座振替"); "一時払" gives "一時払" and "集金". A label outside
// the table leaves both as they were. Always True.
bool F_SplitHaraikata(QString &strHaraikata, QString &strKeiro, const QString &strLabel);

// The six intention items of the sheet: position k is item k + 1.
using IkouFlags = std::array<bool, 6>;

// ORs into `flags` the intention items of every product line of the group
// design `toolId` in the work tables: the items its product's row of
// T_IkouHaakuMatrix sets, and for a WV2 line whose type name holds "生習" or
// "Ｐ免" items 2 and 3 (positions 1 and 2). A flag is never cleared. Every
// line is looked at. True when the items of every line were read; false when
// the work tables hold no line of `toolId`, products have no matrix row or
// the work tables cannot be read, after one message "商品情報の取得に失敗しま
// した。" that names the design ("設計番号：MKT9999"), the products ("商品コード：
// H42、H50") or the work tables, and says that the sheet, short of their
// items, is not written.
bool F_GetIkouHaakuFlags(IkouFlags &flags, const QString &toolId);

} // namespace quorin
