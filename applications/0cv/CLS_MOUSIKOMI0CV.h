#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of 無解約払いもどし金型定期保険<ﾌｫﾙﾃ> (0CV).
//
// Reads: the 0CV bag (CLS_MOUSIKOMI0CVHENSYU) with its cMkh, and the
// coverage screen's first-premium credit-card box at writing time
// (WriterContext).
// Fills: the template "申込書_無解約払いもどし金型定期保険.xls" (the built
// ".xlsx") of the Template folder: the application sheet "申込書_0CV" (body,
// company-use block with the four selection methods, base dates), the
// contractor's copy "保険契約者控" and, for relationship 7 or 9, the insured's
// copy "被保険控". Most choices of this paper form are outlines printed
// around the choice (only sex, eras, beneficiary and selection method take a
// "●"): every outline and fill of a choice is hidden, the chosen outline shown.
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook.
// Closes: the template, unsaved. A failing fill or copy closes the template
// unsaved, quits the application and answers False; a missing Template
// folder answers False with the application running; an error while the
// template is opened reaches the caller.
class CLS_MOUSIKOMI0CV final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMI0CV(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // A premium total or advance premium of more than nine digits, named
    // (kit::premiumRows): the writer then answers False and hands nothing over.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of 0CV and its factory.
inline constexpr const char16_t *ZeroCvProductName = products::NoSurrenderTerm.utf16();
MousikomiWriterFactory zeroCvWriterFactory();

} // namespace plenora
