#pragma once

#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"

#include "install/generator/DemoDesigns.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

#include <QString>

// What the screen benches type into the coverage screen: the demo customer
// (山田太郎, a man born 平成8年1月1日) and the demo's eleven-line design, row by
// row as the operator chooses it, the focus left on the first sum box for F8.
namespace plenora::bench {

// Chooses an entry as the operator does: the list must offer it, so the
// product-line cascade decides what each row may hold.
inline bool choose(platform::ui::ComboBox *list, const QString &text)
{
    if (list->text() == text)
        return true;
    if (list->findText(text) < 0)
        return false;
    list->setText(text);
    return true;
}

// Types the customer and the design; answers the empty text, or what went
// wrong ("row 3 does not offer its choice").
inline QString typeElevenLines(plenora::frmHosyou &screen)
{
    const auto &c = screen.controls();
    c.txtOkyakuName->setText(QStringLiteral("山田太郎"));
    c.cbYear->setText(QStringLiteral("平成"));
    c.txtYear->setText(QStringLiteral("8"));
    c.txtMonth->setText(QStringLiteral("1"));
    c.txtDay->setText(QStringLiteral("1"));
    c.txtYears->setText(QStringLiteral("30"));
    plenora::hosyouGlobals().g_HihoBirthday = QStringLiteral("平成08年1月1日");
    const QList<install::DesignLine> &design = install::elevenLineDesign();
    for (int row = 0; row < design.size(); ++row) {
        const install::DesignLine &line = design.at(row);
        if (!choose(c.cbHokenSyu(row), line.product) || !choose(c.cbKei(row), line.kata)
            || !choose(c.cbHokenTerm(row), line.hokenTerm) || !choose(c.cbHaraiTerm(row), line.haraiTerm))
            return QStringLiteral("row %1 does not offer its choice").arg(row);
        if (!line.sum.isEmpty())
            c.txtHokenSum(row)->setText(line.sum);
    }
    c.txtHokenSum(0)->setFocus();
    return {};
}

} // namespace plenora::bench
