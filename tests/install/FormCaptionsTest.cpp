// What the forms print beside their marks: the card mark of an application's contractor's copy
// right after its caption, in the row it belongs to; every box of a declaration-type group
// with the caption of its choice. Read from the template sources as they place their cells
// and shapes (the rows held here stand in the sources themselves, not in fragments).
#include "platform/excel/CellAddress.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace platform::excel;

namespace {

const QDir kTemplates(QStringLiteral(PLENORA_SOURCE_DIR "/install/templates"));

// A sheet of a source: the cells that print a text, and where each shape stands.
struct SourceSheet
{
    QString name;
    std::vector<std::pair<CellRect, QString>> texts;
    std::vector<std::pair<QString, CellRect>> shapes;
    std::vector<CellRect> boxes; // the cells of style "box" that print no text

    // The text whose cells end right before column `column` of `row`, or none.
    std::optional<QString> textBefore(int row, int column) const
    {
        for (const auto &[r, text] : texts)
            if (r.firstRow <= row && r.lastRow >= row && r.lastColumn == column - 1)
                return text;
        return std::nullopt;
    }
    // The text whose cells start right after column `column` of `row`, or none.
    std::optional<QString> textAfter(int row, int column) const
    {
        for (const auto &[r, text] : texts)
            if (r.firstRow <= row && r.lastRow >= row && r.firstColumn == column + 1)
                return text;
        return std::nullopt;
    }
    // The text whose cells start the row (column A), or none.
    std::optional<QString> startOf(int row) const { return textAfter(row, 0); }
};

CellRect rangeOf(const QString &ref)
{
    const std::optional<CellRect> r = parseAddress(ref);
    return r ? *r : CellRect{};
}

std::vector<SourceSheet> sheetsOf(const QString &fileName)
{
    QFile file(kTemplates.filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << fileName.toStdString();
        return {};
    }
    std::vector<SourceSheet> sheets;
    for (const QJsonValue &s :
         QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("sheets")).toArray()) {
        const QJsonObject o = s.toObject();
        SourceSheet sheet{o.value(QLatin1String("name")).toString(), {}, {}, {}};
        for (const QJsonValue &c : o.value(QLatin1String("cells")).toArray()) {
            const QJsonValue value = c.toObject().value(QLatin1String("value"));
            const CellRect cells = rangeOf(c.toObject().value(QLatin1String("ref")).toString());
            if (value.isString() && !value.toString().trimmed().isEmpty())
                sheet.texts.push_back({cells, value.toString()});
            else if (c.toObject().value(QLatin1String("style")).toString() == QLatin1String("box"))
                sheet.boxes.push_back(cells);
        }
        for (const QJsonValue &shape : o.value(QLatin1String("shapes")).toArray())
            sheet.shapes.push_back({shape.toObject().value(QLatin1String("name")).toString(),
                                    rangeOf(shape.toObject().value(QLatin1String("cell")).toString())});
        sheets.push_back(sheet);
    }
    return sheets;
}

// The contractor's copy's card mark (picCredit3) stands right after its caption, in the row
// of the premiums or of the annuity, as every form has it, so that it reads as the card
// payment's and not as a choice of the row it stands in.
TEST(FormCaptions, theCopysCardMarkStandsRightAfterItsCaptionInThePremiumOrAnnuityRow)
{
    const QStringList rowLabels = {QStringLiteral("合計保険料"), QStringLiteral("合計保険料(円)"),
                                   QStringLiteral("年金")};
    for (const QString &form : kTemplates.entryList({QStringLiteral("申込書_*.json")})) {
        SCOPED_TRACE(form.toStdString());
        int marks = 0;
        for (const SourceSheet &sheet : sheetsOf(form))
            for (const auto &[name, mark] : sheet.shapes) {
                if (name != QLatin1String("picCredit3"))
                    continue;
                ++marks;
                const std::string where = sheet.name.toStdString() + " " + formatAddress(mark).toStdString();
                const QString before = sheet.textBefore(mark.firstRow, mark.firstColumn).value_or(QString());
                EXPECT_TRUE(before.contains(QStringLiteral("クレジット")))
                    << where << ": the cell before the mark reads \"" << before.toStdString() << "\"";
                const QString start = sheet.startOf(mark.firstRow).value_or(QString());
                EXPECT_TRUE(rowLabels.contains(start) || start.contains(QStringLiteral("クレジット")))
                    << where << ": the mark stands in the row of \"" << start.toStdString() << "\"";
            }
        EXPECT_EQ(marks, 1) << "the contractor's copy carries the mark";
    }
}

// Each declaration-type box (txtSelectType01, …) of an application or representative form
// is followed by the caption of its choice: a box no caption names reads as a choice the
// form does not have (the representative forms of the products that list two types, or one).
TEST(FormCaptions, everyDeclarationTypeBoxHasItsCaption)
{
    int boxes = 0;
    for (const QString &form :
         kTemplates.entryList({QStringLiteral("申込書_*.json"), QStringLiteral("代表申込書_*.json")})) {
        SCOPED_TRACE(form.toStdString());
        for (const SourceSheet &sheet : sheetsOf(form))
            for (const auto &[name, box] : sheet.shapes) {
                if (!name.startsWith(QLatin1String("txtSelectType0")))
                    continue;
                ++boxes;
                EXPECT_TRUE(sheet.textAfter(box.firstRow, box.lastColumn).has_value())
                    << sheet.name.toStdString() << " " << name.toStdString() << " in "
                    << formatAddress(box).toStdString() << " has no caption after it";
            }
    }
    EXPECT_GT(boxes, 20);
}

// A declaration that asks for a ring (○) stands over choices without square boxes: over
// boxes it asks for what the paper does not offer, and the customer marks them either way.
TEST(FormCaptions, aDeclarationAsksForTheMarkItsChoicesTake)
{
    int declarations = 0;
    for (const QString &form : kTemplates.entryList({QStringLiteral("*.json")})) {
        SCOPED_TRACE(form.toStdString());
        for (const SourceSheet &sheet : sheetsOf(form)) {
            const bool ring = std::any_of(sheet.texts.begin(), sheet.texts.end(), [](const auto &t) {
                return t.second.contains(QStringLiteral("○をつけて")) || t.second.contains(QStringLiteral("○を付けて"));
            });
            declarations += std::any_of(sheet.texts.begin(), sheet.texts.end(), [](const auto &t) {
                return t.second.contains(QStringLiteral("健康状態についてお答えください"));
            });
            if (!ring)
                continue;
            for (const CellRect &box : sheet.boxes) {
                const QString choice = sheet.textAfter(box.firstRow, box.lastColumn).value_or(QString());
                EXPECT_FALSE(choice == QStringLiteral("はい") || choice == QStringLiteral("いいえ"))
                    << sheet.name.toStdString() << " " << formatAddress(box).toStdString()
                    << ": the sheet asks for a ring (○) over the square box of \"" << choice.toStdString() << "\"";
            }
        }
    }
    EXPECT_GT(declarations, 0);
}

} // namespace
