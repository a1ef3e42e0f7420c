/*
 * Gives typed access to the one bag of the session: each accessor casts the same pointer to its
 * own class through bagOf().
 */
#include "second/core/QuorinBags.h"

#include "second/core/QuorinSession.h"

namespace quorin {

namespace {
template <class Bag>
std::shared_ptr<Bag> bagOf()
{
    // The cast yields an empty pointer for another class or an unset bag. Otherwise the result
    // shares ownership, so edits reach the session's bag.
    return std::dynamic_pointer_cast<Bag>(session().g_Bag);
}
} // namespace

std::shared_ptr<CLS_MOUSIKOMIWLM09AHENSYU> g_Bag_WLM09A() { return bagOf<CLS_MOUSIKOMIWLM09AHENSYU>(); }
std::shared_ptr<CLS_MOUSIKOMIWLM12HENSYU> g_Bag_WLM12() { return bagOf<CLS_MOUSIKOMIWLM12HENSYU>(); }
std::shared_ptr<CLS_MOUSIKOMI09BHENSYU> g_Bag_09B() { return bagOf<CLS_MOUSIKOMI09BHENSYU>(); }
std::shared_ptr<CLS_MOUSIKOMICTHENSYU> g_Bag_CT() { return bagOf<CLS_MOUSIKOMICTHENSYU>(); }
std::shared_ptr<CLS_MOUSIKOMIDIHENSYU> g_Bag_DI() { return bagOf<CLS_MOUSIKOMIDIHENSYU>(); }
std::shared_ptr<CLS_MOUSIKOMI0CVHENSYU> g_Bag_0CV() { return bagOf<CLS_MOUSIKOMI0CVHENSYU>(); }

} // namespace quorin
