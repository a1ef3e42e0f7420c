#pragma once

#include <QString>
#include <QtGlobal>

namespace plenora::toshisei {

// The look-ups of the investment-type product list (T_Hyoji of the database
// of category Toshisei) that CLS_GAMEN_TOSHISEI and CLS_TOSHISEI both offer:
// the value of `column` ("PSKubun" or "NyukinTsuka") of the first row of
// main product `shohinCode` that channel `channel` offers. The channel code
// names a Boolean column of T_Hyoji and is checked against the channel
// columns before it goes into the statement. Any failure (database, no row,
// NULL, a code that is no channel column) gives `value` 1 and False, logged
// under plenora.boundary; never throws.
bool lookUpProductListValue(const char *operation, const QString &column, const QString &channel,
                            const QString &shohinCode, qint16 &value);

} // namespace plenora::toshisei
