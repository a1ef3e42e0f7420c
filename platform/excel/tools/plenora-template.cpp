// plenora-template: builds a template workbook from its readable source.
//   plenora-template <source.json> <output.xltx|output.xlsx>
// Exits 0 on success; on a fault of the source prints it and exits 1 (no file is written).

#include "platform/excel/ExcelError.h"
#include "platform/excel/TemplateBuilder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: plenora-template <source.json> <output.xltx|output.xlsx>\n");
        return 2;
    }
    try {
        platform::excel::TemplateBuilder::buildFile(args.at(1), args.at(2));
    } catch (const platform::excel::ExcelError &e) {
        std::fprintf(stderr, "plenora-template: %s\n", e.what());
        return 1;
    }
    return 0;
}
