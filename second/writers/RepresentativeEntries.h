#pragma once

#include "second/core/BagKeys.h"
#include "second/core/RepresentativeBag.h"

#include "platform/ini/IniFile.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

// The saved entries of a representative application (QUORINWORK.ini) and
// the write-back into the hand-over file (APPMULTIPLE.ini), for every kind
// from its bag's key table.
//
// The kind's section holds the 16 contractor keys, the bag's product keys,
// the 33 company-use keys and the dates and version, in that order; the
// handling report goes to the kind's [TORIHO_<kind>]. Texts are stored with every line break as
// one TAB and read back with CR LF; Integers as decimal text, read back
// strictly (an empty text, a non-number or a number beyond 16 bits fails the
// restore). Each file is built in memory and replaced once, so a failed write
// leaves it as it was, never a half-updated section.
namespace quorin {

// One key of a saved section, whatever record it belongs to.
struct SavedValue
{
    QString key;
    QString value;
};

// The write-back keys of APPMULTIPLE.ini: the five beneficiary keys (when
// the bag has them), the four proxy-claimant keys, four of the common data,
// and keiyakusyanm for a corporate contractor (sex 3), else "".
class EntryFiles
{
public:
    // Saves `section` (QUORINWORK.ini, UTF-8: `saved`, then the kind's report
    // section from `report`) and the write-back `writeBack` into
    // APPMULTIPLE.ini, which is written in CP932 for the workbook that reads
    // it back. Throws EntriesNotSaved naming the place when QUORINWORK.ini
    // cannot be written (or its category does not resolve); false (logged)
    // when APPMULTIPLE.ini's path does not resolve or it cannot be read or
    // written; a file not yet replaced stays as it was. Throws
    // EntryRefused, APPMULTIPLE.ini as it was, when a write-back value holds
    // characters CP932 cannot carry, and EntryRefused naming the file when a
    // symbolic link or another non-regular file is in the place of either
    // file (nothing written through it).
    static bool save(const QString &section, const QList<SavedValue> &saved, const CLS_TORIHO &report,
                     const QList<SavedValue> &writeBack);

    // QUORINWORK.ini loaded, or no value (logged) when its path does not
    // resolve, the file is missing or cannot be read.
    static std::optional<platform::ini::IniFile> loadSaved();
};

// readToriho (A_Toriho) for the restore of the kind's report.
bool readTorihoInto(const platform::ini::IniFile &ini, const QString &kind, CLS_TORIHO &report);

// Reads an Integer key strictly; no value for "", "abc", "1.5" or 40000.
std::optional<qint16> strictInteger(const QString &text);

// The common data's saved values of one block.
void appendCommon(QList<SavedValue> &out, const plenora::CLS_MOUSIKOMIHENSYU &common,
                  std::span<const BagKey<plenora::CLS_MOUSIKOMIHENSYU>> keys);
// Reads one block of the common data; false at the first Integer that fails.
bool readCommon(const platform::ini::IniFile &ini, const QString &section, plenora::CLS_MOUSIKOMIHENSYU &common,
                std::span<const BagKey<plenora::CLS_MOUSIKOMIHENSYU>> keys);

// The saved value of one key of a record.
template <class Record>
SavedValue savedValue(const Record &record, const BagKey<Record> &key)
{
    if (key.kind == plenora::PropertyKind::Integer)
        return {key.name.toString(), QString::number((record.*key.integer)())};
    return {key.name.toString(), (record.*key.text)()};
}

// Reads one key into a record; false for an Integer that does not convert.
bool readValue(const platform::ini::IniFile &ini, const QString &section, const QString &key,
               const std::function<void(qint16)> &setInteger, const std::function<void(const QString &)> &setText,
               plenora::PropertyKind kind);

template <class Record>
bool readRecord(const platform::ini::IniFile &ini, const QString &section, Record &record,
                std::span<const BagKey<Record>> keys)
{
    for (const BagKey<Record> &k : keys) {
        const bool ok = readValue(
            ini, section, k.name.toString(), [&](qint16 v) { (record.*k.setInteger)(v); },
            [&](const QString &v) { (record.*k.setText)(v); }, k.kind);
        if (!ok)
            return false;
    }
    return true;
}

// setIniFile of every writer: the bag saved under `section` (the kind).
template <class Bag>
bool saveEntries(const Bag &bag, const QString &section)
{
    QList<SavedValue> saved;
    appendCommon(saved, bag.cMkh(), contractorKeys());
    bool hasBeneficiary = false;
    for (const BagKey<Bag> &k : Bag::keys()) {
        saved << savedValue(bag, k);
        hasBeneficiary = hasBeneficiary || k.name == QLatin1StringView("beneficiarytype");
    }
    appendCommon(saved, bag.cMkh(), companyUseKeys());
    appendCommon(saved, bag.cMkh(), dateKeys());

    QList<SavedValue> writeBack;
    const auto pick = [&](const char *name) {
        for (const BagKey<Bag> &k : Bag::keys())
            if (k.name == QLatin1StringView(name))
                writeBack << savedValue(bag, k);
    };
    if (hasBeneficiary)
        for (const char *name : {"beneficiarytype", "beneficiarynamefuri", "beneficiaryname", "beneficiarypercentage",
                                 "beneficiaryrelationship"})
            pick(name);
    for (const char *name : {"substituteselect", "substitutenamefuri", "substitutename", "substituterelationship"})
        pick(name);
    const plenora::CLS_MOUSIKOMIHENSYU &c = bag.cMkh();
    writeBack << SavedValue{QStringLiteral("kskokutichk"), QString::number(c.kskokutichk())}
              << SavedValue{QStringLiteral("kshoukenryokubunchk"), QString::number(c.kshoukenryokubunchk())}
              << SavedValue{QStringLiteral("kssyokugyocode"), c.kssyokugyocode()}
              << SavedValue{QStringLiteral("kskanyusyabangou"), c.kskanyusyabangou()}
              << SavedValue{QStringLiteral("keiyakusyanm"), c.keiyakusyaseibetu() == 3 ? c.keiyakusyanm() : QString()};
    return EntryFiles::save(section, saved, *bag.cTor(), writeBack);
}

// getIniFile of every writer: `out` holds a new bag at once, filled from
// `section`; after a failure it holds another new, default bag.
template <class Bag>
bool restoreEntries(std::shared_ptr<RepresentativeBag> &out, const QString &section)
{
    auto bag = std::make_shared<Bag>();
    out = bag;
    const auto ini = EntryFiles::loadSaved();
    bool ok = ini && readCommon(*ini, section, bag->cMkh(), contractorKeys())
              && readRecord<Bag>(*ini, section, *bag, Bag::keys())
              && readCommon(*ini, section, bag->cMkh(), companyUseKeys())
              && readCommon(*ini, section, bag->cMkh(), dateKeys());
    ok = ok && readTorihoInto(*ini, section, *bag->cTor());
    if (!ok)
        out = std::make_shared<Bag>();
    return ok;
}

} // namespace quorin
