// plenora-template: builds a template workbook from its readable source.
//   plenora-template [--point-shapes] <source.json> <output.xltx|output.xlsx>
// A text box or mark placed by points is a fault of the source unless --point-shapes is
// given (the fixtures of the engine's point geometry; see PointShapes). Exits 0 on success;
// on a fault of the source prints it and exits 1 (no file is written).

#include "platform/excel/ExcelError.h"
#include "platform/excel/TemplateBuilder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool pointShapes = args.size() > 1 && args.at(1) == QLatin1String("--point-shapes");
    if (pointShapes)
        args.removeAt(1);
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: plenora-template [--point-shapes] <source.json> <output.xltx|output.xlsx>\n");
        return 2;
    }
    try {
        platform::excel::TemplateBuilder::buildFile(args.at(1), args.at(2),
                                                    pointShapes ? platform::excel::PointShapes::Allowed
                                                                : platform::excel::PointShapes::Refused);
    } catch (const platform::excel::ExcelError &e) {
        std::fprintf(stderr, "plenora-template: %s\n", e.what());
        return 1;
    }
    return 0;
}
