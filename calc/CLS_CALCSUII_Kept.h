#pragma once

#include "calc/CLS_CALCSUII.h"
#include "calc/SonkinRates.h"

#include "platform/db/Database.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace plenora {

// What one CLS_CALCSUII keeps between its calls: the projection asks for the
// accounting rule of the same kata in every period, and the rule Wlm03_3 for
// the rates of WM1 in every period of its lines.
struct CLS_CALCSUII::Kept
{
    // KeirishoriType by rate database file and kata code.
    QHash<QString, QString> rules;
    // The rate database of WM1 (the connection the run keeps for it), had at
    // the first need; `wm1Tried` once it was asked for (a failed one is not
    // asked for again).
    std::shared_ptr<platform::db::Database> wm1;
    bool wm1Tried = false;
    // Its rates, read once per key (set once `wm1Tried`).
    std::optional<SonkinRates> wm1Rates;
};

} // namespace plenora
