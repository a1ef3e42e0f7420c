#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of 限定告知型定期保険<ｸﾚｱﾄ> (SULTTP).
//
// Reads: the SULTTP bag (CLS_MOUSIKOMISULTTPHENSYU) with its cMkh, and the
// coverage screen's first-premium credit-card box at writing time
// (WriterContext).
// Fills: the template "申込書_限定告知型終身医療保険(払低いもどし金型).xls" (the
// built ".xlsx") of the Template folder: the application sheet
// "限定告知型終身医療保険(低払いもどし金型)" (body with the low-CV type as a
// mark of eleven, the company-use codes without selection marks, base
// dates), the contractor's copy "保険契約者控" and, for relationship 7 or 9,
// the insured's copy "被保険控".
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook, then the back of the
// insured's copy "被保険控裏面" as the template holds it.
// Closes: the template, unsaved. A failing fill or copy closes the template
// unsaved, quits the application and answers False; a missing Template
// folder answers False with the application running; an error while the
// template is opened reaches the caller.
class CLS_MOUSIKOMISULTTP final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMISULTTP(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // A premium total or advance premium of more than nine digits, named
    // (kit::premiumRows): the writer then answers False and hands nothing over.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of SULTTP and its factory.
inline constexpr const char16_t *SulttpProductName = products::LimitedTerm.utf16();
MousikomiWriterFactory sulttpWriterFactory();

} // namespace plenora
