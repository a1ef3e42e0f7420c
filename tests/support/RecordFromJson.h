#pragma once

#include "applications/common/RecordProperty.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <gtest/gtest.h>

#include <limits>

namespace plenora::testing {

// Sets the properties of a plain record that `values` names, by the record's own
// property table (Record::properties()): a number for an integer property, a text
// for a text property. A name the record does not have, a value of the other kind
// or an integer beyond 16 bits fails the test, so that a case's input.json cannot
// set a field silently wrong.
//
//   fillRecord(bag.cMkh(), input.value("cMkh").toObject(), "cMkh");
template <class Record>
void fillRecord(Record &record, const QJsonObject &values, const char *what)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString name = it.key();
        const QJsonValue value = it.value();
        bool found = false;
        for (const auto &p : Record::properties()) {
            if (p.name != name)
                continue;
            found = true;
            if (p.kind == PropertyKind::Integer) {
                const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
                if (!value.isDouble() || number != qint16(number)) {
                    ADD_FAILURE() << what << '.' << name.toStdString() << " needs a 16-bit integer";
                    break;
                }
                (record.*p.setInteger)(qint16(number));
            } else {
                if (!value.isString()) {
                    ADD_FAILURE() << what << '.' << name.toStdString() << " needs a text";
                    break;
                }
                (record.*p.setText)(value.toString());
            }
            break;
        }
        if (!found)
            ADD_FAILURE() << what << " has no property " << name.toStdString();
    }
}

} // namespace plenora::testing
