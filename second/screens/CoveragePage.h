#pragma once

#include "second/screens/BeneficiaryBlock.h"
#include "second/screens/ProxyClaimant.h"

#include "applications/blocks/BlocksAndBindings.h"
#include "applications/blocks/PageFieldControls.h"
#include "applications/kit/PaperPicture.h"

#include "platform/ui/ControlTable.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

class QWidget;

namespace platform::ui {
class CheckBox;
} // namespace platform::ui

namespace quorin {

class RepresentativeBag;
struct RepresentativeScreenKind;

// The coverage page (page 2) of one kind's representative-application screen:
// what the group design covers, shown as it was handed over, with the few
// choices the agent makes on it. The screen frame builds it on Frame1(1),
// fills its lists once, restores it after page 1 and saves it before page 3.
class CoveragePage
{
public:
    virtual ~CoveragePage() = default;

    // Builds the page's controls and picture on `page`; answers the controls
    // in their order of focus.
    virtual std::vector<QWidget *> build(QWidget &page) = 0;
    // Fills the page's lists with the entries of `kind`.
    virtual void fillLists(const RepresentativeScreenKind &kind) = 0;
    // Shows `bag` (the kind's bag class; anything else throws) for the kind
    // code `kind`.
    virtual void restore(const RepresentativeBag &bag, const QString &kind) = 0;
    // Writes the page into `bag`.
    virtual void save(RepresentativeBag &bag) = 0;
    // The page's proxy-claimant pair, which the relationship rule of page 1
    // locks for a corporate contractor; null on a page without one.
    virtual ProxyClaimant *proxy() { return nullptr; }
};

// What every coverage page does alike.
namespace coverage {
// Lays the page's picture (the printed part of the paper form) behind its controls.
void drawPicture(QWidget &page, std::span<const plenora::kit::PrintedText> paper);
// Builds the display-only controls of `table` on `page` (the premium total
// txtGoukeihoukenryou in bold) and appends them to `stops`.
void buildShown(QWidget &page, std::span<const platform::ui::ControlSpec> table, std::vector<QWidget *> &stops);
// Fills the list `name` of `page` with `entries`.
void fillList(QWidget &page, const QString &name, const QStringList &entries);
// Fills the payment frequency and route lists.
void fillPaymentLists(QWidget &page);
// For a page that its own table lays out (the main program's page of the
// same paper form): attaches the beneficiary and the proxy claimant to its
// controls, ties the living-needs rider to the claimant and hides the
// contract-date request, which the representative form does not ask.
void attachPaperBlocks(QWidget &page, BeneficiaryBlock &beneficiary, ProxyClaimant &proxy,
                       platform::ui::CheckBox *livingNeeds, platform::ui::CheckBox *contractDate);
} // namespace coverage

// A coverage page of the bag class `Bag`: a picture of its part of the paper
// form, the page's own blocks, a proxy claimant and display-only controls
// kept by a binding table (a row without a setter is shown, never saved).
// The restore runs the page's own steps, then the proxy claimant, then the
// table and last the page's rules on what it shows; the save the same.
template <class Bag>
class BoundCoveragePage : public CoveragePage
{
public:
    std::vector<QWidget *> build(QWidget &page) final
    {
        m_page = &page;
        coverage::drawPicture(page, m_paper);
        std::vector<QWidget *> stops = buildOwn(page);
        coverage::buildShown(page, m_table, stops);
        return stops;
    }
    void restore(const RepresentativeBag &bag, const QString &kind) final
    {
        const Bag &entries = dynamic_cast<const Bag &>(bag);
        restoreOwn(entries, kind);
        m_proxy.restoreFrom(entries);
        plenora::application::restoreBindings<Bag>(m_page, m_shown, &entries);
        restoreLast(entries);
    }
    void save(RepresentativeBag &bag) final
    {
        Bag &entries = dynamic_cast<Bag &>(bag);
        saveOwn(entries);
        m_proxy.saveInto(entries);
        plenora::application::saveBindings<Bag>(m_page, m_shown, entries);
    }
    ProxyClaimant *proxy() override { return &m_proxy; }

protected:
    BoundCoveragePage(std::span<const plenora::kit::PrintedText> paper,
                      std::span<const platform::ui::ControlSpec> table,
                      std::span<const plenora::application::Binding<Bag>> shown)
        : m_paper(paper)
        , m_table(table)
        , m_shown(shown)
    {
    }
    // Builds the page's blocks (the proxy claimant among them) on `page` and
    // answers their controls in their order of focus.
    virtual std::vector<QWidget *> buildOwn(QWidget &page) = 0;
    // The page's own controls before the proxy claimant (none by default).
    virtual void restoreOwn(const Bag &bag, const QString &kind)
    {
        (void)bag;
        (void)kind;
    }
    virtual void saveOwn(Bag &bag) { (void)bag; }
    // What the page decides from the restored lines (nothing by default).
    virtual void restoreLast(const Bag &bag) { (void)bag; }

    QWidget *m_page = nullptr;
    ProxyClaimant m_proxy;

private:
    std::span<const plenora::kit::PrintedText> m_paper;
    std::span<const platform::ui::ControlSpec> m_table;
    std::span<const plenora::application::Binding<Bag>> m_shown;
};

// The display-only controls of a page and their bindings, derived from its
// field table: the texts without an input method, each kept as `keeping` says.
template <class Bag>
struct ShownFields
{
    std::vector<platform::ui::ControlSpec> controls;
    plenora::application::Bindings<Bag> bindings;
};
template <class Bag>
ShownFields<Bag> shownFields(std::span<const plenora::kit::PageField<Bag>> fields,
                             plenora::application::GroupKeeping keeping)
{
    return {plenora::application::fieldControls<Bag>({}, fields, {}, platform::ui::ImeMode::Off),
            plenora::application::fieldBindings<Bag>(fields, {&keeping, 1})};
}

// The entries of the kind's beneficiary list.
const QStringList &beneficiaryEntriesOf(const RepresentativeScreenKind &kind);

// A bound coverage page with the death-benefit beneficiary besides the proxy
// claimant, both with the payment lists.
template <class Bag>
class BeneficiaryCoveragePage : public BoundCoveragePage<Bag>
{
public:
    void fillLists(const RepresentativeScreenKind &kind) override
    {
        m_beneficiary.fillList(beneficiaryEntriesOf(kind));
        coverage::fillPaymentLists(*this->m_page);
        fillOwnLists();
    }

protected:
    using BoundCoveragePage<Bag>::BoundCoveragePage;

    // Builds both blocks at their places, in the order of focus the paper
    // form gives them.
    std::vector<QWidget *> buildBlocks(QWidget &page, QPoint beneficiaryAt, QPoint proxyAt, bool beneficiaryFirst)
    {
        std::vector<QWidget *> first =
            beneficiaryFirst ? m_beneficiary.build(page, beneficiaryAt) : this->m_proxy.build(page, proxyAt);
        const std::vector<QWidget *> second =
            beneficiaryFirst ? this->m_proxy.build(page, proxyAt) : m_beneficiary.build(page, beneficiaryAt);
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
    // The page's own lists beyond the beneficiary and payment lists.
    virtual void fillOwnLists() {}
    void restoreOwn(const Bag &bag, const QString &kind) override
    {
        (void)kind;
        m_beneficiary.restoreFrom(bag);
    }
    void saveOwn(Bag &bag) override { m_beneficiary.saveInto(bag); }

    BeneficiaryBlock m_beneficiary;
};

using CoverageFactory = std::unique_ptr<CoveragePage> (*)();

// The coverage pages of CT (CS3), WLM09A (WT2, WS2), 09B (WU1), WLM12 (WV2),
// DI (DI2) and 0CV (TF1).
std::unique_ptr<CoveragePage> makeCoverageCT();
std::unique_ptr<CoveragePage> makeCoverageWLM09A();
std::unique_ptr<CoveragePage> makeCoverage09B();
std::unique_ptr<CoveragePage> makeCoverageWLM12();
std::unique_ptr<CoveragePage> makeCoverageDI();
std::unique_ptr<CoveragePage> makeCoverage0CV();

} // namespace quorin
