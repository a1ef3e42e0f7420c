#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::excel {
class Application;
}

// The sheet and shape procedures of the second program's writers. Their
// templates carry fields as named shapes: a field of several character boxes
// is a row of shapes stem1 … stemN, a multiple choice a row of circles named
// the same way, a single field one shape named by its stem. Count 1 names the
// stem itself; a count of 0 or less does nothing.
//
// The shape procedures work on the active sheet of `excel` and raise the
// engine's ExcelError for a shape that does not exist, so that the writer's
// own failure path (close the template, quit) takes over. A circle is
// "marked" when its outline shows; hiding a mark hides outline and fill.
namespace quorin {

// Empties the text of the count shapes of `stem`.
void F_ClearShapeText(platform::excel::Application &excel, const QString &stem, qint16 count);

// Writes `text` into the boxes of `stem`, one character a box. Count 1: the
// whole text into the one shape. Without `pad` the text is left-aligned and
// cut at the last box; with `pad` it is right-aligned (F_PadStar, stars
// first) and a box whose character is "*" stays empty.
void F_WriteShapeChars(platform::excel::Application &excel, const QString &stem, const QString &text, qint16 count,
                       bool pad);

// As F_WriteShapeChars, except that a padded text longer than the boxes is
// shown whole: its surplus characters crowd into box 1 with the first one.
void F_WriteShapeCharsRight(platform::excel::Application &excel, const QString &stem, const QString &text, qint16 count,
                            bool pad);

// Hides outline and fill of the count shapes of `stem`.
void F_HideShapeMarks(platform::excel::Application &excel, const QString &stem, qint16 count);

// Marks option `choice` of a row of circles: every circle's mark hidden, then
// the outline of stem + choice shown (choice ≤ 0: none). Count 1 marks the
// one shape whatever the choice. A choice beyond the row names a shape that
// does not exist and raises.
void F_MarkShapeChoice(platform::excel::Application &excel, const QString &stem, qint16 count, qint16 choice);

// Shows the outline of shape `name` (its fill unchanged), or hides outline
// and fill.
void F_ShowShapeMark(platform::excel::Application &excel, const QString &name, bool show);

// `text` padded with "*" to `boxes` characters (stars in front when
// `starsFirst`, else behind), or cut to its first `boxes` characters.
QString F_PadStar(const QString &text, qint16 boxes, bool starsFirst);

// Activates the window `windowName`, selects sheet `sheetName` and its A1,
// protects it with the workbook password and copies it into workbook
// `bookName` after its sheet at `position`. False (logged) on any error;
// nothing done before is undone.
bool F_CopySheetProtected(platform::excel::Application &excel, const QString &windowName, const QString &sheetName,
                          const QString &bookName, qint16 position);

} // namespace quorin
