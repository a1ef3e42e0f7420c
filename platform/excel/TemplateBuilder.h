#pragma once

#include <QString>

namespace platform::excel {

class Application;
class Workbook;

// Builds template workbooks from their readable sources (JSON, see docs/workbook-engine.md
// and install/templates/README.md): sheets, cells with values and styles, borders, merged
// areas, fonts, column widths and row heights, defined names, named text boxes (single or
// numbered box rows) and pictures at positions in points, and page setup.
//
//   platform::excel::TemplateBuilder::buildFile(
//       "install/templates/取扱者報告書.xltx.json", "build/bin/TEMPLATE/取扱者報告書.xltx");
//
// Every fault of a source is an ExcelError: BadTemplate (unreadable JSON, an unknown key,
// a missing picture file, a bad address or value) or DuplicateShapeName (two shapes of one
// sheet whose names differ at most in case), with the source file and the place in it.
class TemplateBuilder
{
public:
    // Builds the source into a new workbook of app (made active) and returns it.
    static Workbook &build(Application &app, const QString &sourcePath);
    // Builds the source and writes it to outputPath, as a template when outputPath ends in
    // .xltx and as a workbook otherwise; the file is replaced only when the build succeeded.
    static void buildFile(const QString &sourcePath, const QString &outputPath);
};

} // namespace platform::excel
