#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of ガン収入保障保険 (CIS), of two templates by the
// application's type.
//
// Reads: the CIS bag (CLS_MOUSIKOMICISHENSYU) with its cMkh, and the coverage
// screen's first-premium credit-card box at writing time (WriterContext).
// Fills: for type Ⅰ・Ⅱ (iShuKataCode 1) "申込書_ガン収入Ⅰ型・Ⅱ型.xlt", whose main
// sheet "ガン収入Ⅰ型・Ⅱ型" carries the company-use block; for any other
// type "申込書_ガン収入Ⅲ型・Ⅳ型.xlt", main sheet "ガン収入Ⅲ型・Ⅳ型" and the
// block on its own sheet "会社使用" (the built templates are ".xltx"). Then
// the contractor's copy "保険契約者控" and, for relationship 7 or 9, the
// insured's copy "被保険控".
// Hands over: main, ["会社使用"], "保険契約者控", ["被保険控"] and the
// health declaration "告知書" as the template holds it, each protected with
// the workbook password, the k-th copied after sheet k of the output workbook.
// Closes: the template, unsaved. A failing company-use block or copy closes
// the template unsaved, quits the application and answers False; a missing
// Template folder answers False with nothing opened; an error of the main
// sheet or of the hand-over reaches the caller with the template open.
class CLS_MOUSIKOMICIS final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMICIS(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &objMkcis) override;
    // An amount longer than its boxes, named (the term, the annuity in 万円 or a premium);
    // the writer then answers False with nothing opened.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of CIS and its factory.
inline constexpr const char16_t *CISProductName = products::CancerIncome.utf16();
MousikomiWriterFactory cisWriterFactory();

} // namespace plenora
