#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

class CLS_MOUSIKOMIDIHENSYU;

// The application writer of 生活障害保障型定期保険 (DI).
//
// Reads: the DI bag (CLS_MOUSIKOMIDIHENSYU) with its cMkh, and the coverage
// screen's first-premium credit-card box at writing time (WriterContext).
// Fills: the template "申込書_生活障害保障型定期保険.xls" (the built ".xlsx") of
// the Template folder: the application sheet "申込書_生活障害保障型定期保険"
// (main body, company-use block, base dates), the contractor's copy
// "保険契約者控" and, for a corporate contractor or an employer (relationship
// 7 or 9), the insured's copy "被保険控".
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook, so they stand right behind
// its first sheet in that order.
// Closes: the template, unsaved. A failing fill or copy closes the template
// unsaved, quits the application and answers False; a missing Template
// folder answers False with the application running; an error while the
// template is opened reaches the caller.
class CLS_MOUSIKOMIDI final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMIDI(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // A premium total or advance premium of more than nine digits, named
    // (kit::premiumRows): the writer then answers False and hands nothing over.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of DI and its factory.
inline constexpr const char16_t *DIProductName = products::DisabilityTerm.utf16();
MousikomiWriterFactory diWriterFactory();

} // namespace plenora
