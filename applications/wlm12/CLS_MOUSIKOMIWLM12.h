#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of 無解約終身医療(12) <ヴェルナ> (WLM12).
//
// Reads: the WLM12 bag (CLS_MOUSIKOMIWLM12HENSYU) with its cMkh, and the
// coverage screen's first-premium credit-card box at writing time
// (WriterContext).
// Fills: the template "申込書_無解約終身医療保険(12).xls" (the built ".xlsx") of
// the Template folder: the application sheet "申込書_終身医療保険（12)" (body,
// company-use block with the four selection methods, base dates), the
// contractor's copy "保険契約者控" and, for relationship 7 or 9, the
// insured's copy "被保険控".
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook.
// Closes: the template, unsaved. A failing fill or copy closes the template
// unsaved, quits the application and answers False; a missing Template
// folder answers False with the application running; an error while the
// template is opened reaches the caller.
class CLS_MOUSIKOMIWLM12 final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMIWLM12(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // A premium total or advance premium of more than nine digits, named
    // (kit::premiumRows): the writer then answers False and hands nothing over.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of WLM12 and its factory.
inline constexpr const char16_t *WLM12ProductName = products::MedicalWholeLife12.utf16();
MousikomiWriterFactory wlm12WriterFactory();

} // namespace plenora
