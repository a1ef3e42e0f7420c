/*
 * Fills, clears and marks named shapes on Excel's active sheet and hands a sheet over to another
 * workbook. A row of shapes is addressed by a stem and a count; text goes through the shared kit,
 * while marks are switched here through outline and fill. The functions that write or mark take
 * whatever sheet is active, so the caller must activate the right one first. F_CopySheetProtected
 * alone activates a window itself and turns exceptions into False.
 */
#include "second/core/A_Sheet.h"

#include "second/core/CoreLog.h"

#include "applications/kit/BoxKit.h"
#include "writers/kit/TemplateJob.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/Shape.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

namespace quorin {

namespace kit = plenora::kit;

namespace {

// Hides outline and fill together. Showing a mark brings back the outline only, so a shape once
// hidden here returns as an unfilled frame.
void hideMark(platform::excel::Worksheet &sheet, const QString &name)
{
    auto shape = sheet.Shapes(name);
    shape.Line().setVisible(false);
    shape.Fill().setVisible(false);
}

} // namespace

void F_ClearShapeText(platform::excel::Application &excel, const QString &stem, qint16 count)
{
    kit::clearBoxes(excel.ActiveSheet(), stem, count);
}

QString F_PadStar(const QString &text, qint16 boxes, bool starsFirst)
{
    QString padded = text;
    // A negative box count is taken as 0.
    return kit::PadStar(padded, std::max<int>(boxes, 0), starsFirst, true);
}

void F_WriteShapeChars(platform::excel::Application &excel, const QString &stem, const QString &text, qint16 count,
                       bool pad)
{
    auto &sheet = excel.ActiveSheet();
    if (count <= 0)
        return;
    // A single box bears the bare stem as its name, without a number, and takes the text whole;
    // `pad` then has no effect.
    if (count == 1)
        kit::writeWhole(sheet, stem, text);
    else if (pad)
        kit::writeRightBoxes(sheet, stem, text, count, kit::RightFit::Cut);
    else
        kit::writeLeftBoxes(sheet, stem, text, count, kit::LeftFit::Cut);
}

void F_WriteShapeCharsRight(platform::excel::Application &excel, const QString &stem, const QString &text, qint16 count,
                            bool pad)
{
    if (!pad) {
        F_WriteShapeChars(excel, stem, text, count, pad);
        return;
    }
    // Unlike F_WriteShapeChars, which cuts a text too long for its row, this keeps the surplus
    // characters in the first box.
    kit::writeRightBoxes(excel.ActiveSheet(), stem, text, count, kit::RightFit::SurplusInBoxOne);
}

void F_HideShapeMarks(platform::excel::Application &excel, const QString &stem, qint16 count)
{
    auto &sheet = excel.ActiveSheet();
    for (int i = 1; i <= count; ++i)
        hideMark(sheet, kit::boxName(stem, count, i));
}

void F_MarkShapeChoice(platform::excel::Application &excel, const QString &stem, qint16 count, qint16 choice)
{
    auto &sheet = excel.ActiveSheet();
    if (count <= 0)
        return;
    if (count == 1) {
        // With a single shape `choice` is not looked at: its outline is shown even for 0.
        hideMark(sheet, stem);
        sheet.Shapes(stem).Line().setVisible(true);
        return;
    }
    // The whole row is cleared first, so that an earlier choice does not stay marked beside the
    // new one. A choice of 0 or less leaves the row unmarked.
    F_HideShapeMarks(excel, stem, count);
    // A choice beyond the row names a shape the sheet lacks: the look-up raises.
    if (choice > 0)
        sheet.Shapes(stem + QString::number(choice)).Line().setVisible(true);
}

void F_ShowShapeMark(platform::excel::Application &excel, const QString &name, bool show)
{
    auto &sheet = excel.ActiveSheet();
    if (show)
        sheet.Shapes(name).Line().setVisible(true);
    else
        hideMark(sheet, name);
}

bool F_CopySheetProtected(platform::excel::Application &excel, const QString &windowName, const QString &sheetName,
                          const QString &bookName, qint16 position)
{
    try {
        // Activation has to come first: ActiveWorkbook on the next line is the source of the copy
        // and follows the active window.
        excel.Windows(windowName).Activate();
        kit::handOverSheet(excel, excel.ActiveWorkbook(), bookName, kit::HandOver{sheetName, int(position)},
                           platform::settings::workbookPassword());
        return true;
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinCore, e, "copying sheet", sheetName, "into", bookName,
                                                   "failed:");
    }
}

} // namespace quorin
