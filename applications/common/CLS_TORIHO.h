#pragma once

#include "applications/common/RecordProperty.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace plenora {

// The properties in the order of the record (txtFATCA holds the position of
// the screen's FATCA entry as decimal text, "0" the blank entry).
#define PLENORA_CLS_TORIHO_PROPERTIES(INTEGER, TEXT)                                                                   \
    INTEGER(optContractorSignNo, OptContractorSignNo)                                                                  \
    INTEGER(optContractorSignYes, OptContractorSignYes)                                                                \
    INTEGER(optHuhoNo, OptHuhoNo)                                                                                      \
    INTEGER(optHuhoYes, OptHuhoYes)                                                                                    \
    TEXT(txtContractorBusinessContents, TxtContractorBusinessContents)                                                 \
    TEXT(txtContractorCapital, TxtContractorCapital)                                                                   \
    TEXT(txtContractorOfficeCheck, TxtContractorOfficeCheck)                                                           \
    TEXT(txtEmployeeCount, TxtEmployeeCount)                                                                           \
    TEXT(txtRecentlyAccountAmount, TxtRecentlyAccountAmount)                                                           \
    TEXT(txtContractorOwnerCheck, TxtContractorOwnerCheck)                                                             \
    TEXT(txtContractorInterviewCheck, TxtContractorInterviewCheck)                                                     \
    TEXT(txtContractorInterviewCheckEtc, TxtContractorInterviewCheckEtc)                                               \
    TEXT(txtContractorCheckEtc, TxtContractorCheckEtc)                                                                 \
    TEXT(txtBusinessContents, TxtBusinessContents)                                                                     \
    TEXT(txtOfficeName, TxtOfficeName)                                                                                 \
    TEXT(txtDetailJobContents, TxtDetailJobContents)                                                                   \
    TEXT(txtCareerYY, TxtCareerYY)                                                                                     \
    TEXT(txtCareerMM, TxtCareerMM)                                                                                     \
    TEXT(txtYearPay, TxtYearPay)                                                                                       \
    TEXT(txtJobKind, TxtJobKind)                                                                                       \
    INTEGER(optHealthStateYes, OptHealthStateYes)                                                                      \
    INTEGER(optHealthStateNo, OptHealthStateNo)                                                                        \
    TEXT(txtJobKindEtc, TxtJobKindEtc)                                                                                 \
    TEXT(txtOthersOfficeName1, TxtOthersOfficeName1)                                                                   \
    TEXT(txtOthersOfficeName2, TxtOthersOfficeName2)                                                                   \
    TEXT(txtOthersEnterDate1, TxtOthersEnterDate1)                                                                     \
    TEXT(txtOthersEnterDate2, TxtOthersEnterDate2)                                                                     \
    TEXT(txtOthersInsuranceAmount1, TxtOthersInsuranceAmount1)                                                         \
    TEXT(txtOthersInsuranceAmount2, TxtOthersInsuranceAmount2)                                                         \
    TEXT(txtOthersEnterHospitalAmountByDay1, TxtOthersEnterHospitalAmountByDay1)                                       \
    TEXT(txtOthersEnterHospitalAmountByDay2, TxtOthersEnterHospitalAmountByDay2)                                       \
    TEXT(txtWithOthersOfficeName1, TxtWithOthersOfficeName1)                                                           \
    TEXT(txtWithOthersOfficeName2, TxtWithOthersOfficeName2)                                                           \
    TEXT(txtWithOthersEnterDate1, TxtWithOthersEnterDate1)                                                             \
    TEXT(txtWithOthersEnterDate2, TxtWithOthersEnterDate2)                                                             \
    TEXT(txtWithOthersInsuranceAmount1, TxtWithOthersInsuranceAmount1)                                                 \
    TEXT(txtWithOthersInsuranceAmount2, TxtWithOthersInsuranceAmount2)                                                 \
    TEXT(txtWithOthersEnterHospitalAmountByDay1, TxtWithOthersEnterHospitalAmountByDay1)                               \
    TEXT(txtWithOthersEnterHospitalAmountByDay2, TxtWithOthersEnterHospitalAmountByDay2)                               \
    TEXT(txtSyouken1, TxtSyouken1)                                                                                     \
    TEXT(txtSyouken2, TxtSyouken2)                                                                                     \
    TEXT(txtIdou1, TxtIdou1)                                                                                           \
    TEXT(txtIdou2, TxtIdou2)                                                                                           \
    TEXT(txtS1, TxtS1)                                                                                                 \
    TEXT(txtS2, TxtS2)                                                                                                 \
    TEXT(txtNyuin1, TxtNyuin1)                                                                                         \
    TEXT(txtNyuin2, TxtNyuin2)                                                                                         \
    TEXT(txtContractor, TxtContractor)                                                                                 \
    TEXT(txtInsured, TxtInsured)                                                                                       \
    TEXT(txtInterviewYY, TxtInterviewYY)                                                                               \
    TEXT(txtInterviewMM, TxtInterviewMM)                                                                               \
    TEXT(txtInterviewDD, TxtInterviewDD)                                                                               \
    TEXT(txtCCI, TxtCCI)                                                                                               \
    TEXT(txtInterviewArea, TxtInterviewArea)                                                                           \
    TEXT(txtRefDocCode, TxtRefDocCode)                                                                                 \
    TEXT(txtApplicationRoute, TxtApplicationRoute)                                                                     \
    TEXT(txtEnterObject, TxtEnterObject)                                                                               \
    TEXT(txtKoza, TxtKoza)                                                                                             \
    INTEGER(optInterviewYes, OptInterviewYes)                                                                          \
    INTEGER(optInterviewNo, OptInterviewNo)                                                                            \
    INTEGER(optContactCheckNo, OptContactCheckNo)                                                                      \
    INTEGER(optContactCheckYes, OptContactCheckYes)                                                                    \
    TEXT(txtApplicationRouteEtc, TxtApplicationRouteEtc)                                                               \
    INTEGER(optKarisha, OptKarisha)                                                                                    \
    INTEGER(optJizen, OptJizen)                                                                                        \
    TEXT(txtReferNo, TxtReferNo)                                                                                       \
    TEXT(txtFATCA, TxtFATCA)

// One agent's handling report (取扱者報告書): how the application was taken
// (interview, identity checks, route, purpose), the insured's occupation and
// other insurance, the checks on a corporate contractor and the FATCA check.
// Page 1 of the paper form holds its head and items 1 to 5, page 2 items 6 to 8
// (the insured), page 3 items 9 to 15 (the contractor).
//
// A plain record of 67 properties, named after the screen's controls: marks
// (-1 ticked, 0 not; the screen stores only these) and texts stored exactly as
// given (no trimming, no limit, amounts and dates as the digits typed). It keeps
// no pair of yes/no marks exclusive; the screen does. A new report holds "" and 0
// everywhere.
//
// One report is shared, never copied, by the product's saved entries (the
// bag's cTor), the application form and the handling-report screen: hold it as
// std::shared_ptr<CLS_TORIHO>, so that an edit on the screen shows at once in
// the saved entries.
//
//   auto report = std::make_shared<CLS_TORIHO>();
//   report->setTxtContractor(QStringLiteral("山田太郎"));
//   report->setOptInterviewYes(-1);
//   report->txtFATCA();   // "" (the blank FATCA entry)
//
// The workbook of the report is written by MakeExcelToriho
// (applications/toriho/MakeExcelToriho.h), so this record needs QtCore only.
class CLS_TORIHO
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_TORIHO_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    static constexpr int PropertyCount = 67;
    // The 67 properties in the record's order.
    static std::span<const RecordProperty<CLS_TORIHO>> properties();
};

} // namespace plenora
