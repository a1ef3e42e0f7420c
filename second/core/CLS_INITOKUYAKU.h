#pragma once

#include <QString>

namespace quorin {

// One rider of a group design, from section [TO<n>] of APPMULTIPLE.ini.
struct CLS_INITOKUYAKU
{
    QString tPay;      // HOKENKINGAKU: the rider's sum insured
    QString tTerm;     // HARAIKIKAN: payment period
    QString tAge;      // HOKENKIKAN: insurance period
    QString tType;     // KATA: rider type
    QString tKindName; // KINDNAME: rider name (read by nobody)
    QString tKind;     // KIND: rider code, for instance "H42"
};

} // namespace quorin
