/*
 * Renders the demo catalogue as two Markdown tables, main products and then riders.
 * catalogueMarkdown() walks demoProducts() twice and passes each product to one row lambda, whose
 * cells come from the small formatting helpers.
 */
#include "install/generator/CatalogueDocument.h"

#include "install/generator/ProductDefinition.h"

#include <QLocale>
#include <QStringList>

namespace install {

namespace {

// The product's unit picks the notation: 12000000 with a unit of 10000 gives "1,200万", 5000 with a
// unit of 1000 gives "5,000円". Fractions are cut off, not rounded.
QString yen(double amount, double unit)
{
    // Thousands separated, as the screens show amounts.
    QLocale c = QLocale::c();
    // The C locale leaves group separators out unless its number options are reset.
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    if (unit >= 10000)
        return c.toString(qint64(amount / 10000)) + QStringLiteral("万");
    return c.toString(qint64(amount)) + QStringLiteral("円");
}

QString katas(const ProductSpec &p)
{
    QStringList out;
    for (const KataSpec &k : p.katas)
        out << k.code + QStringLiteral(" ") + k.name;
    return out.join(QStringLiteral("; "));
}

QString terms(const ProductSpec &p)
{
    // Such a rider has no terms of its own to list; offeredTerms() takes them from its main
    // products.
    if (!p.main && p.riderTerms == RiderTerms::SameAsMain)
        return QStringLiteral("as the main contract");
    QStringList out;
    for (const TermSpec &t : p.terms)
        out << t.hoki + QStringLiteral("/") + t.hara;
    return out.join(QStringLiteral(", "));
}

QString sums(const ProductSpec &p)
{
    if (p.risk == Risk::TechnicalFee)
        return QStringLiteral("技術料 (priced as %1, checked as 1 yen)").arg(yen(p.maxSumYen, p.unitYen));
    return yen(p.minSumYen, p.unitYen) + QStringLiteral(" – ") + yen(p.maxSumYen, p.unitYen);
}

QString list(const ProductSpec &p)
{
    // An unlisted product has rates but no row in either product list.
    if (!p.listed)
        return QStringLiteral("rate database only");
    QString where = p.group == 1 ? QStringLiteral("Tansu1st") : QStringLiteral("Tansu3rd");
    where += QStringLiteral(" ") + p.channels.join(QStringLiteral("/"));
    if (p.setPlans)
        where += QStringLiteral(", set plans 2 and 3");
    return where;
}

QString escaped(QString text)
{
    // A table cell must not end the cell early.
    return text.replace(u'|', QStringLiteral("\\|"));
}

} // namespace

QString catalogueMarkdown()
{
    QString out;
    out += QStringLiteral("| code | display name | list | katas | terms (insurance/payment) | ages | sums |\n");
    out += QStringLiteral("|---|---|---|---|---|---|---|\n");
    auto row = [&out](const ProductSpec &p, const QString &listText) {
        // The first arg() call fills %1 to %5 together; the single calls after it each take the
        // lowest number left, so their order must stay ages first, then sums.
        out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6–%7 | %8 |\n")
                   .arg(p.code, escaped(p.name), listText, escaped(katas(p)), escaped(terms(p)))
                   .arg(p.minAge)
                   .arg(p.maxAge)
                   .arg(sums(p));
    };
    for (const ProductSpec &p : demoProducts()) {
        if (p.main)
            row(p, list(p));
    }
    out +=
        QStringLiteral("\n| rider | display name | attached to | katas | terms (insurance/payment) | ages | sums |\n");
    out += QStringLiteral("|---|---|---|---|---|---|---|\n");
    for (const ProductSpec &p : demoProducts()) {
        if (!p.main)
            row(p, p.mains.join(QStringLiteral(", ")));
    }
    return out;
}

} // namespace install
