#pragma once

#include "second/core/CLS_TORIHO.h"

#include <memory>

namespace quorin {

// What every representative-application data bag of the second program
// owns besides its own members: the handling report `cTor` (a shared
// reference: reading it gives the same object). A new bag has a new, empty
// report. The product bags derive from it.
class RepresentativeBag
{
public:
    virtual ~RepresentativeBag() = default;

    std::shared_ptr<CLS_TORIHO> cTor = std::make_shared<CLS_TORIHO>();
};

} // namespace quorin
