#pragma once

#include <QString>
#include <QtGlobal>

#include <span>
#include <variant>

namespace platform::excel {
class Application;
}

namespace quorin {

// The corporate batch-contract handling report (一括契約取扱者報告書) of the
// second program: what the agent reports on a group or corporate contract, in
// the paper form's header, check line and items 1 to 8. A plain record (the
// main program's CLS_TORIHO is another report that only shares the name).
//
// Texts hold what was typed (numbers stay text); `cb` members hold the list
// position of the report screen, 0 being its empty first item; `chk` members
// are the ticked answers of a yes/no pair (はい `...Yes`, いいえ `...No`).
// `txtFATCA` holds the FATCA list position as decimal text.
struct CLS_TORIHO
{
    // Page 2: item 7 (cover in force) and its reason text.
    QString txtHuhoEtc;
    bool chkNensyu5OverNo = false;
    bool chkNensyu5OverYes = false;
    bool chkHuhoNo = false;
    bool chkHuhoYes = false;
    QString txtEnterHospitalAmount4;
    QString txtDisasterAmount4;
    QString txtLlifeInsuranceAmount4;
    QString txtEnterHospitalAmount3;
    QString txtDisasterAmount3;
    QString txtLlifeInsuranceAmount3;
    QString txtJOthersIsDirector2;
    QString txtJOthersIsOwner2;
    QString txtEnterHospitalAmount2;
    QString txtDisasterAmount2;
    QString txtLlifeInsuranceAmount2;
    QString txtEnterHospitalAmount1;
    QString txtDisasterAmount1;
    QString txtLlifeInsuranceAmount1;
    QString txtJOthersIsDirector1;
    QString txtJOthersIsOwner1;
    bool chkOthersIsNo = false;
    bool chkOthersIsYes = false;
    // Page 2: items 6 (basis of cover) and 5 (members).
    QString txtSignaturePusposeEtc;
    qint16 cbBisinessOwnerCheck = 0;
    qint16 cbDicisionStandard = 0;
    qint16 cbSignaturePuspose = 0;
    QString txtDirectorCount;
    QString txtEmployeeCount;
    // Page 1: items 4 (business state) and 3 (business).
    QString txtContractorOfficeCheckEtc;
    QString txtContractorBenefitAmount;
    QString txtContractorAccountAmount;
    QString txtContractorAccountYY;
    qint16 cbContractorOfficeCheck = 0;
    QString txtContractorCapital;
    QString txtContractorCorpMonth;
    QString txtContractorCorpYear;
    qint16 cbContractorCorpNengo = 0; // 1 大正, 2 昭和, 3 平成, 4 令和
    QString txtContractorJobContents;
    // Page 1: items 2 (contract form) and 1 (application route).
    QString txtContactTypeEtc;
    bool chkContactType2No = false;
    bool chkContactType2Yes = false;
    bool chkContactType1No = false;
    bool chkContactType1Yes = false;
    qint16 cbApplicationRoute = 0;
    // Page 1: check line and header.
    QString txtInterviewDD;
    QString txtInterviewMM;
    QString txtInterviewYY;
    QString txtRefDocCode;
    qint16 cbInsuredOpinion = 0;
    QString txtInsuredCount;
    qint16 cbInsuredRange = 0;
    QString txtContractor;
    // Page 2: item 8.
    QString txtFATCA;

    // Adds the filled and protected sheet "一括契約取扱者報告書" after the last
    // sheet of the open workbook `strSaveFileName` of `objExcel`, from the
    // template 一括契約取扱者報告書.xls of the Template folder (opened, filled
    // and closed unsaved). The sheet is protected with the sheet password and
    // has A1 selected. Creates, saves and quits nothing of the caller's; False
    // (logged, nothing shown) when the folder does not resolve, the template
    // does not open, a shape is missing or the target is not open. The record
    // is only read.
    bool MakeExcelToriho(platform::excel::Application &objExcel, const QString &strSaveFileName) const;

    friend bool operator==(const CLS_TORIHO &, const CLS_TORIHO &) = default;
};

// How a member is stored in [TORIHO_<kind>] and printed on the report sheet.
enum class TorihoKind {
    Text,      // a text as stored; shape: the whole text
    MultiLine, // a text whose CR LF is kept as TAB in the INI file
    Choice,    // a list position; shapes: a row of `choices` circles
    Era,       // a list position printed as the era's name
    Mark,      // a ticked answer; shape: its outline shown
    Fatca,     // the FATCA list position printed as the status code
};

struct TorihoMember
{
    const char16_t *key; // the property's name: INI key and shape (stem)
    TorihoKind kind;
    std::variant<QString CLS_TORIHO::*, qint16 CLS_TORIHO::*, bool CLS_TORIHO::*> field;
    int choices = 0; // circles of a Choice member
};

// The 54 members in the order of the saved report section and of the sheet.
std::span<const TorihoMember> torihoMembers();

// The status code printed for a stored FATCA position ("3" → "4"); "" for
// any text that is no position 1 … 7.
QString fatcaCode(const QString &position);

} // namespace quorin
