#pragma once

// The designs of the listing as its reads hand them on, and the putting back
// of the designs of one date into the order of their rows (internal to the
// design store, DesignStore_Listing.cpp).
//
// The listing shows the last saved design first, and of designs saved in the
// same second the later row first. The index of the dates gives them in that
// order; the index that holds the lines' columns (T_HokenInfoBase_ListingLines,
// install/schema) gives the designs of one date by save name. DatesInRowOrder
// takes the designs in the order of the dates, holds those of one date back
// until the date changes and then hands them on in the order of their rows.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace plenora::design_store {

// A design's listing line, save name and name, as read from the files.
struct ListedDesign
{
    QString line;
    QString id;
    QString name;
};

// Where a design stands in the listing's order, as its read gives it.
struct DesignOrder
{
    qint64 row = 0;
    QByteArrayView date; // the UPDATEDATE's bytes, valid while the design is handed on
    bool nullDate = false;
    bool ordered = false; // false: a date that is neither a text nor NULL
    QVariant other;       // that date (a number or bytes), for telling its designs apart
};

class DatesInRowOrder
{
public:
    // `design` of `order`, the designs being read in the order of their
    // dates: the designs of the date before handed to `handOn(design,
    // order)` first when `order` is of another date.
    template <class HandOn>
    void add(ListedDesign &&design, const DesignOrder &order, const HandOn &handOn)
    {
        if (!m_held.empty() && !isOfTheDate(order))
            handOut(handOn);
        if (m_held.empty()) {
            m_date = QByteArray(order.date.data(), order.date.size());
            m_order = order;
            m_order.date = {};
        }
        m_held.push_back(Held{std::move(design), order.row});
    }

    // The designs held back, handed on in the order of their rows (the later
    // row first; `handOn` may move their texts away); nothing is held
    // afterwards.
    template <class HandOn>
    void handOut(const HandOn &handOn)
    {
        std::sort(m_held.begin(), m_held.end(), [](const Held &a, const Held &b) { return a.row > b.row; });
        DesignOrder order = m_order;
        order.date = QByteArrayView(m_date);
        for (Held &held : m_held) {
            order.row = held.row;
            handOn(held.design, order);
        }
        m_held.clear();
    }

private:
    struct Held
    {
        ListedDesign design;
        qint64 row = 0;
    };

    // Whether `order` is of the date held: the same text, both NULL, or
    // the same number or bytes as the engine compares them.
    bool isOfTheDate(const DesignOrder &order) const
    {
        if (order.nullDate || m_order.nullDate)
            return order.nullDate == m_order.nullDate;
        const bool text = !order.other.isValid(), heldText = !m_order.other.isValid();
        if (text != heldText)
            return false;
        return text ? order.date == QByteArrayView(m_date) : order.other == m_order.other;
    }

    std::vector<Held> m_held;
    QByteArray m_date;
    DesignOrder m_order;
};

} // namespace plenora::design_store
