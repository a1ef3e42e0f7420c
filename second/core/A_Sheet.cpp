#include "second/core/A_Sheet.h"

#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuorinSheet, "quorin.sheet")

namespace quorin {

namespace {

QString boxName(const QString &stem, qint16 count, int index)
{
    return count == 1 ? stem : stem + QString::number(index);
}

// Select the shape, then set the selection's text: what the template's
// reader sees is the shape's text, and the shape stays selected.
void writeShape(platform::excel::Application &excel, const QString &name, const QString &text)
{
    excel.ActiveSheet().Shapes(name).Select();
    excel.Selection().Characters().setText(text);
}

void hideMark(platform::excel::Application &excel, const QString &name)
{
    excel.ActiveSheet().Shapes(name).Select();
    const auto shape = excel.Selection().ShapeRange();
    shape.Line().setVisible(false);
    shape.Fill().setVisible(false);
}

void showOutline(platform::excel::Application &excel, const QString &name)
{
    excel.ActiveSheet().Shapes(name).Select();
    excel.Selection().ShapeRange().Line().setVisible(true);
}

} // namespace

void F_ClearShapeText(platform::excel::Application &excel, const QString &stem, qint16 count)
{
    for (int i = 1; i <= count; ++i)
        writeShape(excel, boxName(stem, count, i), QString());
}

QString F_PadStar(const QString &text, qint16 boxes, bool starsFirst)
{
    const int n = std::max<int>(boxes, 0);
    QString padding;
    QString body = text;
    if (text.size() < n)
        padding = QString(n - text.size(), QLatin1Char('*'));
    else
        body = text.left(n);
    return starsFirst ? padding + body : body + padding;
}

void F_WriteShapeChars(platform::excel::Application &excel, const QString &stem, const QString &text,
                       qint16 count, bool pad)
{
    if (count <= 0)
        return;
    F_ClearShapeText(excel, stem, count);
    if (count == 1) {
        writeShape(excel, stem, text);
        return;
    }
    if (!pad) {
        const int n = std::min<int>(count, static_cast<int>(text.size()));
        for (int i = 1; i <= n; ++i)
            writeShape(excel, stem + QString::number(i), text.mid(i - 1, 1));
        return;
    }
    const QString padded = F_PadStar(text, count, true);
    for (int i = 1; i <= count; ++i) {
        const QString c = padded.mid(i - 1, 1);
        if (c != QLatin1String("*"))
            writeShape(excel, stem + QString::number(i), c);
    }
}

void F_WriteShapeCharsRight(platform::excel::Application &excel, const QString &stem, const QString &text,
                            qint16 count, bool pad)
{
    if (!pad || count <= 1 || text.size() <= count) {
        F_WriteShapeChars(excel, stem, text, count, pad);
        return;
    }
    F_ClearShapeText(excel, stem, count);
    const int surplus = static_cast<int>(text.size()) - count;
    writeShape(excel, stem + QLatin1Char('1'), text.left(surplus + 1));
    for (int i = 2; i <= count; ++i)
        writeShape(excel, stem + QString::number(i), text.mid(surplus + i - 1, 1));
}

void F_HideShapeMarks(platform::excel::Application &excel, const QString &stem, qint16 count)
{
    for (int i = 1; i <= count; ++i)
        hideMark(excel, boxName(stem, count, i));
}

void F_MarkShapeChoice(platform::excel::Application &excel, const QString &stem, qint16 count, qint16 choice)
{
    if (count <= 0)
        return;
    if (count == 1) {
        hideMark(excel, stem);
        showOutline(excel, stem);
        return;
    }
    F_HideShapeMarks(excel, stem, count);
    if (choice <= 0)
        return;
    showOutline(excel, stem + QString::number(choice));
}

void F_ShowShapeMark(platform::excel::Application &excel, const QString &name, bool show)
{
    if (show)
        showOutline(excel, name);
    else
        hideMark(excel, name);
}

bool F_CopySheetProtected(platform::excel::Application &excel, const QString &windowName,
                          const QString &sheetName, const QString &bookName, qint16 position)
{
    try {
        excel.Windows(windowName).Activate();
        excel.Sheets(sheetName).Select();
        excel.ActiveSheet().Cells(1, 1).Select();
        excel.ActiveSheet().Protect(platform::settings::workbookPassword());
        excel.ActiveSheet().CopyAfter(excel.Workbooks(bookName).Sheets(position));
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcQuorinSheet) << "copying sheet" << sheetName << "into" << bookName << "failed:" << e.what();
        return false;
    }
}

} // namespace quorin
