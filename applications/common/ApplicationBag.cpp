#include "applications/common/ApplicationBag.h"

namespace plenora {

ApplicationBag::ApplicationBag()
    : m_cMkh(std::make_unique<CLS_MOUSIKOMIHENSYU>())
    , m_cTor(std::make_shared<CLS_TORIHO>())
{}

ApplicationBag::~ApplicationBag() = default;

void ApplicationBag::setCTor(std::shared_ptr<CLS_TORIHO> report)
{
    m_cTor = report ? std::move(report) : std::make_shared<CLS_TORIHO>();
}

} // namespace plenora
