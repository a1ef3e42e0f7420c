#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of 限定告知型終身医療 <ピオニア(60日)> (SUW).
//
// Reads: the SUW bag (CLS_MOUSIKOMISUWHENSYU) with its cMkh, and the
// coverage screen's first-premium credit-card box at writing time.
// Fills: the template "申込書_限定告知型終身医療保険.xls" (the built ".xlsx"):
// the application sheet "限定告知型終身医療保険" (body, the company-use fields
// without selection marks, base dates), the contractor's copy "保険契約者控"
// and, for relationship 7 or 9, the insured's copy "被保険控"; the back of the
// insured's copy "被保険控裏面" and the disclosure form "告知書" go along
// unfilled.
// Hands over: each sheet protected with the workbook password, copied after
// sheets 1, 2, 3 … of the output workbook in that order.
// Closes: the template, unsaved; failures as every application writer's
// (kit::writeApplication).
class CLS_MOUSIKOMISUW final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMISUW(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // A premium total or advance premium of more than nine digits, named
    // (kit::premiumRows): the writer then answers False and hands nothing over.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of SUW and its factory.
inline constexpr const char16_t *SUWProductName = products::LimitedMedicalWholeLife.utf16();
MousikomiWriterFactory suwWriterFactory();

} // namespace plenora
