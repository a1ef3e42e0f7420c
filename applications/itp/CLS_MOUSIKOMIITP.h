#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

#include <QString>

namespace plenora {

class CLS_MOUSIKOMIITPHENSYU;

// The application writer of 初期低払いもどし金型逓増定期保険 (ITP).
//
// Reads: the bag CLS_MOUSIKOMIITPHENSYU with its cMkh, and the coverage
// screen's first-premium credit-card box at writing time (WriterContext).
// Fills: the template "申込書_初期低払いもどし金型逓増定期.xlt" (the built
// ".xltx") of the Template folder: the main sheet (persons, beneficiary,
// proxy claimant, payment, the main contract, the plan type, premiums, then
// the company-use block with the base dates), the contractor's copy
// "保険契約者控" and, for a corporate contractor or an employer (relationship
// 7 or 9), the insured's copy "被保険控". One table of rows writes the
// application body on all three sheets; amounts stand right-aligned, the
// company-use codes left-aligned, and a value that does not fit its boxes
// leaves them empty.
// Hands over: each filled sheet protected with the workbook password, copied
// after sheets 1, 2 and 3 of the output workbook, so they follow its first
// sheet in that order.
// Closes: the template, unsaved. A fill routine (company-use block, either
// copy) that fails closes the template unsaved, quits the application and
// answers False; a missing Template folder answers False with nothing opened;
// an error of the run itself (opening the template, a shape of the main
// sheet's body, the hand-over) is not caught: it reaches the caller with the
// template still open.
class CLS_MOUSIKOMIITP final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMIITP(WriterContext context = {});

    // The stand-alone output: a new application of its own, a new workbook,
    // the sheets written into it, the blank "Sheet*" removed, saved as
    // OTHER/申込書.xlsx with the workbook password. False (logged) on any
    // failure; the application is quit on every path.
    bool ZOVFunc_MousikomishoShutsuryoku(ApplicationBag &objMkitp);

    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &objMkitp) override;
    // An amount longer than its boxes, named (the term, the sum in 十万円 or a premium);
    // the writer then answers False with nothing opened.
    QString refusal(const ApplicationBag &bag) const override;

    // `text` filled to `width` characters with "*", in front when
    // `padLeft`, else behind; a text of `width` characters or more comes
    // back unchanged.
    static QString PadStar(const QString &text, int width, bool padLeft);

private:
    WriterContext m_context;
};

// The print control's product name of ITP and its factory.
inline constexpr const char16_t *ITPProductName = products::IncreasingTerm.utf16();
MousikomiWriterFactory itpWriterFactory();

} // namespace plenora
