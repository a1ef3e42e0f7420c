#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of the two whole-life medical (09) products,
// 終身医療(09)(CV有) <ルミエルプラス> and 無解約終身医療(09)(CV無) <ルミエル>.
//
// Reads: the bag CLS_MOUSIKOMIIRYOUA1HENSYU with its cMkh, and the coverage
// screen's first-premium credit-card box at writing time (WriterContext).
// Fills: the template "申込書_終身医療保険（09）.xls" (the built ".xlsx") of
// the Template folder: the main sheet "申込書_終身医療保険（09)" (persons,
// plan, contract rows, special provisions, premiums, then the company-use
// block, whose base dates are renamed with "_" once written), the
// contractor's copy "保険契約者控" and, for a corporate contractor or an
// employer (relationship 7 or 9), the insured's copy "被保険者控". One table
// of field groups writes all three sheets; the beneficiary is printed only
// for the product without cash value (insuranceselect 2).
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook.
// Closes: the template, unsaved. Every failure answers False: a missing
// Template folder or a template that cannot be opened leaves the application
// running; any failure once the template is open closes it unsaved and quits
// the application.
class CLS_MOUSIKOMIIRYOUA1 final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMIIRYOUA1(WriterContext context = {});

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // An amount longer than its boxes, named (a period, a benefit or a premium of the contract rows);
    // the writer then answers False with nothing opened.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's two product names of this writer, and its factory.
inline constexpr const char16_t *IRyouA1ProductName = products::MedicalWholeLife09Cv.utf16();
inline constexpr const char16_t *IRyouA2ProductName = products::MedicalWholeLife09NoCv.utf16();
MousikomiWriterFactory iryouA1WriterFactory();

} // namespace plenora
