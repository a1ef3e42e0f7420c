#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

class CLS_MOUSIKOMILTTPHENSYU;

// The application writer of the shared whole-life and term form, for
// 低払いもどし金型定期保険<LTTP>, 終身保険 and 終身保険 (低CV型付).
//
// Reads: the bag CLS_MOUSIKOMILTTPHENSYU with its cMkh, and the coverage
// screen's first-premium credit-card box at writing time (WriterContext).
// Fills: the template "申込書_終身・定期・養老・介護・ガン.xls" (the built
// ".xlsx") of the Template folder: the main sheet (persons, beneficiaries,
// product, contract rows, types, premiums, then the company-use block), the
// contractor's copy "保険契約者控" and, for a corporate contractor or an
// employer (relationship 7 or 9), the insured's copy "被保険控". One table of
// field groups writes all three sheets.
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook, so they follow its first
// sheet in that order.
// Closes: the template, unsaved. A fill routine (contract rows, company-use
// block, either copy) that fails closes the template unsaved, quits the
// application and answers False; a missing Template folder answers False with
// nothing opened; an error of the run itself (opening the template, a shape
// of the main sheet's own fields, the hand-over) is not caught: it reaches
// the caller with the template still open.
class CLS_MOUSIKOMILTTP final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMILTTP(WriterContext context = {});

    // The stand-alone output, which the print control does not use: a new
    // application of its own, a new workbook, the sheets written into it, the
    // blank "Sheet*" removed, saved as OTHER/申込書.xlsx with the workbook
    // password. False (logged) on any failure, the previous file then left
    // as it was; the application is quit on every path.
    bool ZOVFunc_MousikomishoShutsuryoku(ApplicationBag &objMklttp);

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &bag) override;
    // An amount longer than its boxes, named (a period, a sum or a premium of the contract rows);
    // the writer then answers False with nothing opened.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The three product names the print control chooses this writer by, and its factory.
inline constexpr const char16_t *LTTPProductName = products::LowSurrenderTerm.utf16();
inline constexpr const char16_t *WLProductName = products::WholeLife.utf16();
inline constexpr const char16_t *LCVWLProductName = products::WholeLifeLowCv.utf16();
MousikomiWriterFactory lttpWriterFactory();

} // namespace plenora
