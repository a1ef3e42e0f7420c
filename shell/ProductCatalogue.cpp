/*
 * Joins the shipped products and the rows added by living ExtraProduct objects into one list,
 * which the other functions search, filter or sort by the rows' own fields. The list is built anew
 * on each call, so an added row appears in the next query and is gone from queries after its
 * object's destruction. The added rows are shared by the whole program and no lock is taken, so
 * adding, removing and querying must not overlap between threads.
 */
#include "shell/ProductCatalogue.h"

#include <algorithm>
#include <climits>

namespace plenora::catalogue {

namespace {

// Created on first use, so an ExtraProduct built during static initialisation already finds the
// vector.
std::vector<const Product *> &extraRows()
{
    static std::vector<const Product *> added;
    return added;
}

QStringList namesOf(ProductList list)
{
    QStringList names;
    for (const Product *row : rows()) {
        if (row->list == list)
            names << row->name.toString();
    }
    return names;
}

} // namespace

std::vector<const Product *> rows()
{
    static const std::vector<const Product *> shipped = {
        &CancerIncome,
        &CancerTreatment,
        &MedicalWholeLife09Cv,
        &MedicalWholeLife09NoCv,
        &HospitalWholeLife09,
        &LimitedMedicalWholeLife,
        &CareWholeLife,
        &MedicalWholeLife12,
        &SeverityPrevention,
        &PatientRequestedCare,
        &WholeLifeLowCv,
        &WholeLife,
        &LowSurrenderTerm,
        &Te1,
        &Term,
        &IncreasingTerm,
        &NonRenewableTerm,
        &DisabilityTerm,
        &LimitedTerm,
        &NoSurrenderTerm,
    };
    std::vector<const Product *> all = shipped;
    // Added rows come last, so for a name that occurs twice find() returns the shipped row.
    all.insert(all.end(), extraRows().begin(), extraRows().end());
    return all;
}

const Product *find(QStringView name)
{
    for (const Product *row : rows()) {
        if (row->name == name)
            return row;
    }
    return nullptr;
}

QStringList thirdSectorProducts() { return namesOf(ProductList::ThirdSector); }

QStringList lifeProducts() { return namesOf(ProductList::Life); }

std::vector<const Product *> printControlRows()
{
    std::vector<const Product *> table;
    for (const Product *row : rows()) {
        if (row->printRow > 0)
            table.push_back(row);
    }
    // Stable, so rows with equal printRow keep their catalogue order.
    std::stable_sort(table.begin(), table.end(),
                     [](const Product *a, const Product *b) { return a->printRow < b->printRow; });
    return table;
}

QStringList handlingReportProducts()
{
    std::vector<const Product *> reported;
    for (const Product *row : rows()) {
        if (row->handlingReport)
            reported.push_back(row);
    }
    // Rows without a print row go to the end: printRow values 0, 5, 2 come out as 2, 5, 0.
    const auto place = [](const Product *row) { return row->printRow > 0 ? row->printRow : INT_MAX; };
    std::stable_sort(reported.begin(), reported.end(),
                     [&](const Product *a, const Product *b) { return place(a) < place(b); });
    QStringList names;
    for (const Product *row : reported)
        names << row->name.toString();
    return names;
}

QStringList slotNames()
{
    QStringList names;
    for (const Product *row : rows()) {
        if (!row->slot.isEmpty())
            names << row->slot.toString();
    }
    return names;
}

ExtraProduct::ExtraProduct(const Product &row)
    : m_row(row)
{
    extraRows().push_back(&m_row);
}

ExtraProduct::~ExtraProduct()
{
    auto &added = extraRows();
    // Removal goes by address, so a row of the same name at another address stays.
    added.erase(std::remove(added.begin(), added.end(), &m_row), added.end());
}

} // namespace plenora::catalogue
