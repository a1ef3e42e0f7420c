// What the forms print beside their marks: the card mark of an application's contractor's copy
// right after its caption, in the row it belongs to; every box of a declaration-type group
// with the caption of its choice.
#include "platform/excel/CellAddress.h"
#include "platform/excel/TemplateBuilder.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

using namespace platform::excel;

namespace {

QString source(const char *fileName)
{
    return QStringLiteral(PLENORA_SOURCE_DIR "/install/templates/") + QString::fromUtf8(fileName);
}

// The contractor's copy's card mark (picCredit3) stands right after its caption, in the row
// of the premiums or of the annuity, as every form has it, so that it reads as the card
// payment's and not as a choice of the row it stands in.
TEST(FormCaptions, theCopysCardMarkStandsRightAfterItsCaptionInThePremiumOrAnnuityRow)
{
    const char *forms[] = {
        "申込書_ガン治療保険.xltx.json",
        "申込書_ガン収入Ⅰ型・Ⅱ型.xltx.json",
        "申込書_ガン収入Ⅲ型・Ⅳ型.xltx.json",
        "申込書_生活障害保障型定期保険.xlsx.json",
        "申込書_終身医療保険（09）.xlsx.json",
        "申込書_入院保障保険（終身型 09）.xltx.json",
        "申込書_無解約払いもどし金型定期保険.xlsx.json",
        "申込書_無解約終身医療保険(12).xlsx.json",
        "申込書_終身・定期・養老・介護・ガン.xlsx.json",
        "申込書_限定告知型終身医療保険(払低いもどし金型).xlsx.json",
        "申込書_限定告知型終身医療保険.xlsx.json",
        "申込書_初期低払いもどし金型逓増定期.xltx.json",
    };
    // The labels a row of the mark may start with: the premiums', the annuity's, or the
    // caption itself standing at the row's start.
    const QStringList rowLabels = {QStringLiteral("合計保険料"), QStringLiteral("合計保険料(円)"),
                                   QStringLiteral("年金")};
    for (const char *form : forms) {
        SCOPED_TRACE(form);
        const TemplateLayout layout = TemplateBuilder::layout(source(form));
        int marks = 0;
        for (const TemplateLayout::Shape &mark : layout.shapes) {
            if (mark.name != QLatin1String("picCredit3"))
                continue;
            ++marks;
            const QList<CellRect> labels = layout.labels.value(mark.sheet);
            const QStringList texts = layout.labelTexts.value(mark.sheet);
            QString before, rowStart;
            for (qsizetype i = 0; i < labels.size(); ++i) {
                const CellRect &l = labels[i];
                if (l.firstRow > mark.range.firstRow || l.lastRow < mark.range.firstRow)
                    continue;
                if (l.lastColumn == mark.range.firstColumn - 1)
                    before = texts.value(i);
                if (l.firstColumn == 1)
                    rowStart = texts.value(i);
            }
            const std::string where = mark.sheet.toStdString() + " " + formatAddress(mark.range).toStdString();
            EXPECT_TRUE(before.contains(QStringLiteral("クレジット")))
                << where << ": the cell before the mark reads \"" << before.toStdString() << "\"";
            EXPECT_TRUE(rowLabels.contains(rowStart) || rowStart.contains(QStringLiteral("クレジット")))
                << where << ": the mark stands in the row of \"" << rowStart.toStdString() << "\"";
        }
        EXPECT_EQ(marks, 1) << "the contractor's copy carries the mark";
    }
}

// Each declaration-type box (txtSelectType01, …) of an application or representative form
// is followed by the caption of its choice: a box no caption names reads as a choice the
// form does not have (the representative forms of the products that list two types, or one).
TEST(FormCaptions, everyDeclarationTypeBoxHasItsCaption)
{
    const QDir templates(QStringLiteral(PLENORA_SOURCE_DIR "/install/templates"));
    int boxes = 0;
    for (const QString &name :
         templates.entryList({QStringLiteral("申込書_*.json"), QStringLiteral("代表申込書_*.json")})) {
        SCOPED_TRACE(name.toStdString());
        const TemplateLayout layout = TemplateBuilder::layout(templates.filePath(name));
        for (const TemplateLayout::Shape &box : layout.shapes) {
            if (!box.name.startsWith(QLatin1String("txtSelectType0")))
                continue;
            ++boxes;
            const QList<CellRect> labels = layout.labels.value(box.sheet);
            const QStringList texts = layout.labelTexts.value(box.sheet);
            QString caption;
            for (qsizetype i = 0; i < labels.size(); ++i)
                if (labels[i].firstRow <= box.range.firstRow && labels[i].lastRow >= box.range.firstRow
                    && labels[i].firstColumn == box.range.lastColumn + 1)
                    caption = texts.value(i);
            EXPECT_FALSE(caption.trimmed().isEmpty())
                << box.sheet.toStdString() << " " << box.name.toStdString() << " in "
                << formatAddress(box.range).toStdString() << " has no caption after it";
        }
    }
    EXPECT_GT(boxes, 20);
}

} // namespace
