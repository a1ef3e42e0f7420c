#pragma once

#include "second/core/CLS_MOUSIKOMI09BHENSYU.h"
#include "second/core/CLS_MOUSIKOMI0CVHENSYU.h"
#include "second/core/CLS_MOUSIKOMICTHENSYU.h"
#include "second/core/CLS_MOUSIKOMIDIHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM09AHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM12HENSYU.h"

#include <memory>

// The program-wide bag of the run (session().g_Bag) seen as the bag of each
// class: the bag of the started kind, or nullptr for every other class and
// before the start-up set it.
namespace quorin {

std::shared_ptr<CLS_MOUSIKOMIWLM09AHENSYU> g_Bag_WLM09A();
std::shared_ptr<CLS_MOUSIKOMIWLM12HENSYU> g_Bag_WLM12();
std::shared_ptr<CLS_MOUSIKOMI09BHENSYU> g_Bag_09B();
std::shared_ptr<CLS_MOUSIKOMICTHENSYU> g_Bag_CT();
std::shared_ptr<CLS_MOUSIKOMIDIHENSYU> g_Bag_DI();
std::shared_ptr<CLS_MOUSIKOMI0CVHENSYU> g_Bag_0CV();

} // namespace quorin
