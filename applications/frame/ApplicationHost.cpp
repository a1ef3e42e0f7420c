/*
 * Answers an entry form's questions from the program-wide hosyouGlobals() and hensyuSlots(), and
 * passes its two requests for a screen on to the screens' showFor(). The host keeps no state of
 * its own, so each answer shows the globals as they stand at the call.
 */
#include "applications/frame/ApplicationHost.h"

#include "applications/common/HensyuSlots.h"
#include "applications/kit/MousikomiWriter.h"
#include "applications/printctrl/frmMousikomi_PrintCtrl.h"
#include "applications/toriho/frmToriho.h"

#include "plan/screen/HosyouGlobals.h"

namespace plenora {

namespace {

class MainProgramHost final : public ApplicationHost
{
public:
    // A borrowed pointer: fetch it anew after designTakenOver(), which lets the record go and
    // leaves null here.
    const CLS_HOSYOU_INFO *design() const override { return hosyouGlobals().g_HosyouInfo.get(); }
    bool designChanged() const override { return hosyouGlobals().g_SekkeiHenkoFlag; }
    void designTakenOver() override
    {
        hosyouGlobals().g_HosyouInfo.reset();
        hosyouGlobals().g_SekkeiHenkoFlag = false;
    }
    std::shared_ptr<ApplicationBag> *slot(const QString &name) override { return hensyuSlots().find(name); }
    void openHandlingReport(QWidget *owner, const QString &productName, std::shared_ptr<CLS_TORIHO> report) override
    {
        frmToriho::showFor(owner, productName, std::move(report));
    }
    void openPrintControl(QWidget *owner, const catalogue::Product &row, const WriterContext &context) override
    {
        frmMousikomi_PrintCtrl::showFor(owner, row, design(), context);
    }
};

} // namespace

ApplicationHost &mainProgramHost()
{
    static MainProgramHost host;
    return host;
}

} // namespace plenora
