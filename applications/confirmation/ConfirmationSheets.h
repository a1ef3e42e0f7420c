#pragma once

#include <QString>

#include <array>

namespace platform::excel {
class Application;
}

// The confirmation sheets of an application workbook, on plain inputs, for
// both programs: the intention confirmation (意向確認書, two sheets, and the
// two product-explanation sheets for a contractor of 70 or over) and the tax
// confirmation (税務確認書, two sheets for a corporation or an employer).
//
// Reads: only its inputs. Fills: the templates "意向確認書.xls" and
// "税務確認書.xlt" of the Template folder. Hands over: every sheet protected
// with the workbook password, copied after the last sheet of the workbook
// named `target`. Closes: its template unsaved on every path; the
// application is never quit. False (logged) on any failure; sheets already
// copied stay, for the caller to discard with the workbook.
namespace plenora::confirmation {

struct IkouInputs
{
    QString productName;          // txtSyukeiyaku
    QString relationship;         // the design's 続柄: "法人" shows check item 7 and signs for the corporation
    QString designContractorName; // an individual contractor's signature
    QString corporateName;        // cMkh keiyakuhozinnm
    QString contractorName;       // cMkh keiyakusyanm (the corporation's representative)
    QString guardianName;         // cMkh keiyakusyahuken
    std::array<bool, 6> checks{}; // check items 1 to 6 of the design's products
    bool check7Always = false;    // item 7 shown whatever the relationship (the second program)
    QString agencyName;           // empty when it still reads like a prompt ("入力")
    QString managerName;
    // "個人（契約者年齢：満70歳未満）・法人": without the product explanation.
    bool under70 = true;
};

bool writeIkouSheets(platform::excel::Application &app, const QString &target, const IkouInputs &inputs);

struct ZeimuInputs
{
    QString relationship;         // "法人" or any other (an employer)
    QString corporateName;        // cMkh keiyakuhozinnm
    QString contractorName;       // cMkh keiyakusyanm
    QString designContractorName; // the design record's contractor
};

bool writeZeimuSheets(platform::excel::Application &app, const QString &target, const ZeimuInputs &inputs);

// The agency name of the main menu's agency entry ("012_345_ゾヴ代理店"): the
// text after its second "_"; the whole entry when it has fewer.
QString agencyNameOf(const QString &entry);

} // namespace plenora::confirmation
