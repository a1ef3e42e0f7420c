#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "shell/ProductNames.h"

namespace plenora {

// The application writer of ガン治療保険 (CT).
//
// Reads: the Gan bag (CLS_MOUSIKOMIHENSYUGAN) with its cMkh, and the
// coverage screen's first-premium credit-card box at writing time
// (WriterContext); never the health declaration cMkkh.
// Fills: the template "申込書_ガン治療保険.xlt" (the built ".xltx") of the
// Template folder: its sheet 1, the application "ガン治療保険" (persons,
// proxy claimant, payment, product, company-use block, base dates), sheet 2,
// the contractor's copy "保険契約者控", and for relationship 7 or 9 sheet 3,
// the insured's copy "被保険者控".
// Hands over: "ガン治療保険", "保険契約者控", ["被保険者控"], and the two health
// declarations "告知書" and "告知書2" as the template holds them, each
// protected with the workbook password, the n-th copied after sheet n.
// Closes: the template, unsaved. Every failure answers False: a missing
// Template folder or template file leaves the application running; any
// failure once the template is open closes it unsaved and quits the
// application.
class CLS_MOUSIKOMIGAN final : public MousikomiWriter
{
public:
    explicit CLS_MOUSIKOMIGAN(WriterContext context = {});

    // A run of its own: a new application and workbook, the application
    // sheets, the blank "Sheet*" sheets removed, saved as the work file
    // OTHER/申込書.xlsx with the workbook password; the application is quit.
    // False (logged) on any failure, with a previous work file untouched.
    bool ZOVFunc_MousikomishoShutsuryoku(ApplicationBag &objMkhg);
    bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                ApplicationBag &objMkhg) override;
    // An amount longer than its boxes, named: the basic benefit (three boxes,
    // in 万円), the daily hospital benefit (two, in 千円) or a premium (nine);
    // the writer then answers False with nothing opened.
    QString refusal(const ApplicationBag &bag) const override;

private:
    WriterContext m_context;
};

// The print control's product name of CT and its factory.
inline constexpr const char16_t *GanProductName = products::CancerTreatment.utf16();
MousikomiWriterFactory ganWriterFactory();

} // namespace plenora
