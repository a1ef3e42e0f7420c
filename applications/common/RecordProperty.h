#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

namespace plenora {

// The two kinds of property of the application records: a signed 16-bit
// integer (list positions, codes, the -1/0 marks of the handling report) and
// a text stored exactly as given.
enum class PropertyKind { Integer, Text };

// One property of a plain record, for code that walks a record in its order
// (the handling-report screen binds its controls by these names; tests check
// the order and the initial values). Exactly one pair of accessors is set.
template <class Record>
struct RecordProperty
{
    QLatin1StringView name;
    PropertyKind kind;
    qint16 (Record::*integer)() const = nullptr;
    void (Record::*setInteger)(qint16) = nullptr;
    QString (Record::*text)() const = nullptr;
    void (Record::*setText)(const QString &) = nullptr;
};

} // namespace plenora

// Declares a property `name` with its getter `name()`, its setter `setName(vData)`
// and its member, in a record class. The getters return copies.
#define PLENORA_RECORD_INTEGER(name, Name)                                                                             \
public:                                                                                                                \
    qint16 name() const { return m_##name; }                                                                           \
    void set##Name(qint16 vData) { m_##name = vData; }                                                                 \
                                                                                                                       \
private:                                                                                                               \
    qint16 m_##name = 0;

#define PLENORA_RECORD_TEXT(name, Name)                                                                                \
public:                                                                                                                \
    QString name() const { return m_##name; }                                                                          \
    void set##Name(const QString &vData) { m_##name = vData; }                                                         \
                                                                                                                       \
private:                                                                                                               \
    QString m_##name;

// Rows of a record's property table (inside a function that has `using Record = …;`).
#define PLENORA_RECORD_INTEGER_ROW(name, Name)                                                                         \
    {QLatin1StringView(#name), ::plenora::PropertyKind::Integer, &Record::name, &Record::set##Name, nullptr, nullptr},
#define PLENORA_RECORD_TEXT_ROW(name, Name)                                                                            \
    {QLatin1StringView(#name), ::plenora::PropertyKind::Text, nullptr, nullptr, &Record::name, &Record::set##Name},
