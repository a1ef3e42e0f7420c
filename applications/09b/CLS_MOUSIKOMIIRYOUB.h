#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of the hospital-benefit product 入院保障保険（終身型 09）.
//
// Reads: the bag CLS_MOUSIKOMIIRYOUBHENSYU with its cMkh, and the coverage
// screen's first-premium credit-card box at writing time (WriterContext).
// Fills: the template "申込書_入院保障保険（終身型 09）.xlt" (the built ".xltx")
// of the Template folder: the main sheet "入院保障保険（終身型 09)" (persons,
// the proxy claimant, payment, the contract table, the provisions, the death
// beneficiary, premiums), its company-use block, the contractor's copy
// "保険契約者控" (with the names and the base dates) and, for a corporate
// contractor or an employer (relationship 7 or 9), the insured's copy
// "被保険者控" (its names in 4, 5 and txtInsuredName2; employer, duties and
// the income only emptied). The insured's address is one line,
// txtInsuredAddress02 (the entry form's only address box); the form has no
// first address line. One table of rows serves all three sheets.
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook.
// Closes: the template, unsaved. A missing Template folder answers False with
// nothing opened; a failing company-use block or copy closes the template,
// quits the application and answers False; an error while the main sheet is
// written or the sheets are handed over is not caught and reaches the caller
// (the print control), the template still open.
class CLS_MOUSIKOMIIRYOUB final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMIIRYOUB(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // An amount longer than its boxes, named (a period, a benefit or a premium of the contract rows);
    // the writer then answers False with nothing opened.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of this writer (full-width parentheses,
// a half-width space), and its factory.
inline constexpr const char16_t *IRyouBProductName = products::HospitalWholeLife09.utf16();
MousikomiWriterFactory iryouBWriterFactory();

} // namespace plenora
