#pragma once

#include <QString>

#include <array>

namespace platform::excel {
class Application;
}

// The second program's confirmation sheets of the representative workbook:
// the intention confirmation (意向確認書) and the tax confirmation (税務確認書)
// of a group contract. Both build the inputs of the confirmation-sheet core
// shared with the main program (applications/confirmation) from the run's bag,
// the design's intention items and the agency of the start-up, and hand the
// sheets, protected with the workbook password, to the end of the output
// workbook. False (logged) on any failure; the application is the caller's.
namespace quorin {

class RepresentativeBag;

class CLS_KAKUNINNSYO_IKOU
{
public:
    // 意向確認書_保険社用 and 意向確認書_契約者控, and for an individual of 70 or
    // over (`bNenrei` false) the two 保険商品ご説明 sheets, after the last sheet
    // of the workbook `strSaveFileName`. The check items are those of the
    // design `keyMktNo`; item 7 is always shown. False, with nothing written,
    // when a product of the design has no check items or the work tables
    // cannot be read (F_GetIkouHaakuFlags has said which).
    bool MakeExcelIkou(platform::excel::Application &objExcel, const RepresentativeBag &objDataG,
                       const QString &strGoodsCD, const QString &strSaveFileName, bool bNenrei);

    // The formal name of a product (T_HyojiHokenshurui of its ShohinJyoho
    // database), trimmed; one full-width space when there is none.
    static QString ZOVFunc_GetShohinMeisho(const QString &strShohinCode);

    // The intention marks of a kind and its hand-over riders. No sheet of the
    // program calls them; they are kept with the class.
    void SetIkouFlags(const QString &kind);
    bool LoadShohinMeisho(const QString &kind);
    bool FillIntentionMarks(platform::excel::Application &objExcel) const;
    const std::array<bool, 8> &intentionFlags() const { return m_flags; }

private:
    std::array<bool, 8> m_flags{};
    QString m_productName;
    QString m_agencyName;
    QString m_handler;
};

class CLS_KAKUNINNSYO_ZEIMU
{
public:
    // The two pages of 税務確認書_法人 (relationship 1) or 税務確認書_個人事業主
    // (otherwise) after the last sheet of `strSaveFileName`.
    bool MakeExcelZeimu(platform::excel::Application &objExcel, const RepresentativeBag &objDataG,
                        const QString &strSaveFileName);
};

} // namespace quorin
