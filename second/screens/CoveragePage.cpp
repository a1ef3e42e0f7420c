/*
 * Gives coverage pages their common parts: the picture, the display-only controls, the list
 * entries and the wiring of the paper blocks. Controls are built from a table and found again by
 * name, so the name in a table row is what links building, filling and restoring.
 */
#include "second/screens/CoveragePage.h"
#include "second/screens/ScreenKinds.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PagePicture.h"
#include "platform/ui/TextBox.h"

#include <QLabel>

namespace quorin::coverage {

namespace {

// The display-only rows fill no Controls struct; the pages find them by name.
struct NoSlots
{
};

} // namespace

void drawPicture(QWidget &page, std::span<const plenora::kit::PrintedText> paper)
{
    platform::ui::layPagePicture(page, QStringLiteral("imgPage2"), plenora::kit::paperPicture(paper, page.size()));
}

void buildShown(QWidget &page, std::span<const platform::ui::ControlSpec> table, std::vector<QWidget *> &stops)
{
    NoSlots none;
    platform::ui::buildControls(page, table, none);
    // Stops are added in table order, so moving a row also moves its place in the focus order,
    // behind the page's own blocks.
    for (const platform::ui::ControlSpec &row : table)
        stops.push_back(page.findChild<QWidget *>(row.name.toString()));
    // A table without this box is accepted; then nothing turns bold.
    if (auto *total = page.findChild<platform::ui::TextBox *>(QStringLiteral("txtGoukeihoukenryou"))) {
        QFont bold = total->font();
        bold.setBold(true);
        total->setFont(bold);
    }
}

void fillList(QWidget &page, const QString &name, const QStringList &entries)
{
    auto *list = page.findChild<platform::ui::ComboBox *>(name);
    // Emptying first keeps a second fill from doubling the entries.
    list->clear();
    list->addItems(entries);
}

void fillPaymentLists(QWidget &page)
{
    fillList(page, QStringLiteral("cbPaymentTerm"), paymentTermEntries());
    fillList(page, QStringLiteral("cbPaymentType"), paymentTypeEntries());
}

void attachPaperBlocks(QWidget &page, BeneficiaryBlock &beneficiary, ProxyClaimant &proxy,
                       platform::ui::CheckBox *livingNeeds, platform::ui::CheckBox *contractDate)
{
    beneficiary.attach(page);
    proxy.attach(page);
    // Both check boxes are used unchecked here, so neither may be null.
    proxy.tieLivingNeeds(livingNeeds);
    contractDate->setVisible(false);
}

} // namespace quorin::coverage
