#pragma once

#include "applications/common/RecordProperty.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <gtest/gtest.h>

#include <limits>

namespace plenora::testing {

// Sets the properties of a plain record that `values` names, by a property table
// of the record (its own Record::properties(), or another table such as a bag's
// saved keys, whose names may compare without regard to case): a number for an
// integer property, a text for a text property. A name the table does not have, a
// value of the other kind or an integer beyond 16 bits fails the test, so that a
// case's input.json cannot set a field silently wrong.
//
//   fillRecord(bag.cMkh(), input.value("cMkh").toObject(), "cMkh");
//   fillRecord(bag, input.value("bag").toObject(), "bag", Bag::keys(), Qt::CaseInsensitive);
template <class Record, class Table>
void fillRecord(Record &record, const QJsonObject &values, const char *what, const Table &table,
                Qt::CaseSensitivity names = Qt::CaseSensitive)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString name = it.key();
        const QJsonValue value = it.value();
        bool found = false;
        for (const auto &p : table) {
            if (QString(p.name).compare(name, names) != 0)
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

template <class Record>
void fillRecord(Record &record, const QJsonObject &values, const char *what)
{
    fillRecord(record, values, what, Record::properties());
}

} // namespace plenora::testing
