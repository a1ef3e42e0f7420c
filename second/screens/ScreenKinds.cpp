/*
 * Builds the table of settings that tell the kinds' screens apart, and supplies the entry lists of
 * their selection boxes. makeKinds fills one record for each kind, leaving the header's defaults
 * where nothing is set and copying a similar record where two kinds share values. screenKindOf
 * builds the table on its first call and searches it by code. The table is a function-local static
 * that does not change afterwards, so callers may keep the pointers they get.
 */
#include "second/screens/ScreenKinds.h"

#include "shell/PaymentMethods.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace quorin {

namespace {

const QStringList &selectTypesFive()
{
    // A position has meaning only together with its kind: 告知書扱 is at 3 here, at 2 in the list of
    // three and at 0 on the CS3 screen, whose list has no empty entry.
    static const QStringList entries = {QString(), u"医師扱"_s, u"健康診断結果通知書扱"_s, u"告知書扱"_s,
                                        u"人間ドック扱"_s};
    return entries;
}

const QStringList &selectTypesThree()
{
    static const QStringList entries = {QString(), u"健康診断結果通知書扱"_s, u"告知書扱"_s};
    return entries;
}

QStringList beneficiaryTypes(const QString &named)
{
    // Only the wording of the third entry differs between screens; the positions are the same for
    // each caller.
    return {QString(), u"保険契約者様"_s, named, u"労基法施行規則の遺族"_s};
}

std::vector<RepresentativeScreenKind> makeKinds()
{
    const QSize contractor(12120, 5040);
    const QSize companyUse(12120, 3495);
    const QString proxy = u"chkHukasuru"_s;
    const QString beneficiary = u"cbBeneficiaryType"_s;
    const QStringList named = beneficiaryTypes(u"下記の通り指定する"_s);

    RepresentativeScreenKind ct;
    ct.kind = u"CS3"_s;
    ct.screenName = u"frmMousikomi_CT"_s;
    ct.pageSizes = {contractor, QSize(12210, 5730), companyUse};
    ct.coverageFocus = proxy;
    ct.coverageFocusRule = CoverageFocus::ControlWhenEnabled;
    ct.selectTypes = {u"告知書扱"_s};
    ct.corporateLocksEraAndProxy = true;
    ct.coverage = &makeCoverageCT;

    RepresentativeScreenKind wt2;
    wt2.kind = u"WT2"_s;
    wt2.screenName = u"frmMousikomi_WLM09A"_s;
    wt2.pageSizes = {contractor, QSize(12120, 7035), companyUse};
    wt2.coverageFocus = proxy;
    wt2.selectTypes = selectTypesFive();
    wt2.beneficiaryTypes = named;
    wt2.coverage = &makeCoverageWLM09A;
    // WS2 names a death beneficiary, WT2 (whose beneficiary list is locked)
    // starts at the proxy claimant.
    RepresentativeScreenKind ws2 = wt2;
    // The copy was taken with wt2 complete; a value set on wt2 below this point would not reach
    // WS2.
    ws2.kind = u"WS2"_s;
    ws2.coverageFocus = beneficiary;

    RepresentativeScreenKind b09;
    b09.kind = u"WU1"_s;
    b09.screenName = u"frmMousikomi_09B"_s;
    b09.pageSizes = {contractor, QSize(12120, 6285), companyUse};
    b09.coverageFocus = proxy;
    b09.reportContractor = ReportContractor::Name;
    b09.selectTypes = selectTypesFive();
    b09.beneficiaryTypes = named;
    b09.telephoneImeOff = false;
    b09.coverage = &makeCoverage09B;

    RepresentativeScreenKind di;
    di.kind = u"DI2"_s;
    di.screenName = u"frmMousikomi_DI"_s;
    di.pageSizes = {QSize(12135, 3495), QSize(12120, 7035), companyUse};
    di.coverageFocus = beneficiary;
    di.selectTypes = selectTypesThree();
    di.beneficiaryTypes = named;
    di.corporateLocksEraAndProxy = true;
    // Ten twips higher than the default of 8800 that the other kinds keep.
    di.nextButtonTop = 8790;
    di.coverage = &makeCoverageDI;

    RepresentativeScreenKind wlm12;
    wlm12.kind = u"WV2"_s;
    wlm12.screenName = u"frmMousikomi_WLM12"_s;
    wlm12.pageSizes = {contractor, QSize(12120, 7035), companyUse};
    wlm12.coverageFocus = proxy;
    wlm12.coverageFocusRule = CoverageFocus::ControlWhenEnabled;
    wlm12.selectTypes = selectTypesThree();
    wlm12.beneficiaryTypes = named;
    wlm12.corporateLocksEraAndProxy = true;
    wlm12.coverage = &makeCoverageWLM12;

    // Whatever is not overridden below stays as on WV2: the page sizes, the page-2 focus and its
    // rule, the select types and the corporate lock. A later change to one of these on wlm12
    // therefore changes TF1 too.
    RepresentativeScreenKind cv0 = wlm12;
    cv0.kind = u"TF1"_s;
    cv0.screenName = u"frmMousikomi_0CV"_s;
    cv0.beneficiaryTypes = beneficiaryTypes(u"下記のとおり指定"_s);
    cv0.nextBeforePrevious = true;
    cv0.coverage = &makeCoverage0CV;
    cv0.beneficiaryKanaSelects = false;
    cv0.annuityLocksSex = true;

    return {ct, wt2, ws2, b09, di, wlm12, cv0};
}

} // namespace

const RepresentativeScreenKind *screenKindOf(const QString &kind)
{
    static const std::vector<RepresentativeScreenKind> kinds = makeKinds();
    for (const RepresentativeScreenKind &entry : kinds) {
        // The match is exact and case-sensitive, so "cs3" finds nothing.
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

const QStringList &beneficiaryEntriesOf(const RepresentativeScreenKind &kind) { return kind.beneficiaryTypes; }

const QStringList &paymentTermEntries() { return plenora::formFrequencyEntries(); }

const QStringList &paymentTypeEntries() { return plenora::formRouteEntries(); }

const QStringList &birthEraEntries()
{
    // The position doubles as the era code (昭和 is 2), so entries must not be reordered, and a
    // further era belongs at the end.
    static const QStringList entries = {QString(), u"大正"_s, u"昭和"_s, u"平成"_s, u"令和"_s};
    return entries;
}

const QStringList &premiumBasisEntries()
{
    static const QStringList entries = {u"S建"_s};
    return entries;
}

} // namespace quorin
