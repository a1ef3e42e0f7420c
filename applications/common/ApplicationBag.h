#pragma once

#include "applications/common/CLS_MOUSIKOMIHENSYU.h"
#include "applications/common/CLS_TORIHO.h"

#include <memory>

namespace plenora {

// The base of every product's data bag (CLS_MOUSIKOMIDIHENSYU …): the common
// application data cMkh() and the handling report cTor(). The confirmation
// sheets and the print control reach these two through this base, whatever the
// product.
//
// A new bag holds a new, empty common record and a new, empty report. The
// common record belongs to the bag for its whole life and is never replaced;
// the report is shared: an entry form sets its own report into the bag it
// saves (setCTor), so the form, the handling-report screen and the saved bag
// hold one object.
//
//   auto bag = std::make_shared<CLS_MOUSIKOMIDIHENSYU>();
//   bag->cMkh().setKeiyakusyanm(QStringLiteral("山田太郎"));
//   bag->setCTor(formReport);     // shared, not copied
//
// Bags are not copyable: each save creates a new one.
//
// The report type is a parameter: the second program's bags hold its own
// corporate handling report (quorin::CLS_TORIHO) on the same base.
template <class Report>
class BasicApplicationBag
{
public:
    BasicApplicationBag()
        : m_cMkh(std::make_unique<CLS_MOUSIKOMIHENSYU>())
        , m_cTor(std::make_shared<Report>())
    {
    }
    virtual ~BasicApplicationBag() = default;
    BasicApplicationBag(const BasicApplicationBag &) = delete;
    BasicApplicationBag &operator=(const BasicApplicationBag &) = delete;

    CLS_MOUSIKOMIHENSYU &cMkh() { return *m_cMkh; }
    const CLS_MOUSIKOMIHENSYU &cMkh() const { return *m_cMkh; }

    // The shared report; never null.
    const std::shared_ptr<Report> &cTor() const { return m_cTor; }
    // Shares `report` (a null pointer gives a new, empty report). The report
    // held before is released when no one else holds it.
    void setCTor(std::shared_ptr<Report> report) { m_cTor = report ? std::move(report) : std::make_shared<Report>(); }

private:
    std::unique_ptr<CLS_MOUSIKOMIHENSYU> m_cMkh;
    std::shared_ptr<Report> m_cTor;
};

// The main program's bags: the agent's handling report.
class ApplicationBag : public BasicApplicationBag<CLS_TORIHO>
{
public:
    ApplicationBag();
    ~ApplicationBag() override;
};

} // namespace plenora
