#pragma once

#include "applications/common/ApplicationBag.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <memory>

namespace plenora {

namespace catalogue {
struct Product;
}

// The saved application entries of the main program: one slot per product
// catalogue row that names one (g_Hensyu_DI for 生活障害保障型定期保険 …),
// holding the bag that the product's entry form saved last, or nothing. A slot
// is filled on every successful save of its form, read when the form opens
// again (while the design is unchanged) and by the print control, and emptied
// with all the others when the coverage screen is left. Nothing of it is ever
// written to disk.
//
//   *hensyuSlots().of(catalogue::DisabilityTerm) = bag;   // the form's save
//   auto di = savedBag<CLS_MOUSIKOMIDIHENSYU>(*hensyuSlots().of(catalogue::DisabilityTerm));
//   hensyuSlots().find(u"g_Hensyu_DI");                   // the same slot, by name
//   resetHensyuSlots();                                    // the screen is left
//
// A slot is made when it is first asked for, so a row that a test adds to the
// catalogue has one too. Main thread only.
class HensyuSlots
{
    // The slots by name; a node never moves, so a slot handed out stays valid.
    std::map<QString, std::shared_ptr<ApplicationBag>> m_slots;

public:
    HensyuSlots();
    HensyuSlots(const HensyuSlots &) = delete;
    HensyuSlots &operator=(const HensyuSlots &) = delete;

    // The slots' names ("g_Hensyu_DI" …): those of the catalogue's rows, in their order.
    static QStringList names();
    // The slot of that name, nullptr for a name that no catalogue row has.
    std::shared_ptr<ApplicationBag> *find(QStringView name);
    // The slot of a catalogue row, nullptr for a row without one.
    std::shared_ptr<ApplicationBag> *of(const catalogue::Product &row);
    // Empties every slot.
    void reset();
};

// The one set of slots of the program.
HensyuSlots &hensyuSlots();
// Empties every slot (what leaving the coverage screen does; tests too).
void resetHensyuSlots();

// The bag of a slot as its product's type; null when the slot is empty or
// holds another product's bag.
template <class Bag>
std::shared_ptr<Bag> savedBag(const std::shared_ptr<ApplicationBag> &slot)
{
    return std::dynamic_pointer_cast<Bag>(slot);
}

} // namespace plenora
