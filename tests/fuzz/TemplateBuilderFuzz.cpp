// Fuzz target: a template source built as plenora-template builds it (the JSON read,
// styles, cells, names, shapes placed by cells or points, the layout checks, page
// setup) and the template written. Refusals (ExcelError: BadTemplate and the like)
// are what a faulty source must give.
//
// A source names other files (fragments, pictures) relative to itself; the target
// builds inputs whose file names stay in its own folder, so that it reads no file of
// the machine, and leaves out sources that ask for more than a few thousand boxes of
// a kind, whose building takes long by design, not by a fault.
#include "platform/excel/Application.h"
#include "platform/excel/CellAddress.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/TemplateBuilder.h"
#include "platform/excel/Workbook.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace platform::excel;

namespace {

// False for a value that names a file outside the folder or asks for many boxes.
bool confined(const QJsonValue &value)
{
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            if (!confined(v))
                return false;
        return true;
    }
    if (!value.isObject())
        return true;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == QLatin1String("file") || it.key() == QLatin1String("include")) {
            const QJsonArray names = it->isArray() ? it->toArray() : QJsonArray{*it};
            for (const QJsonValue &n : names) {
                const QString name = n.isObject() ? n.toObject().value(QLatin1String("file")).toString() : n.toString();
                if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
                    return false;
            }
        }
        if (it.key() == QLatin1String("count") && it->toDouble() > 2000)
            return false;
        // A cell entry's range styles every cell of it, a merge or a shape spans it.
        if (it.key() == QLatin1String("ref") || it.key() == QLatin1String("cell")
            || it.key() == QLatin1String("merge")) {
            const QJsonArray refs = it->isArray() ? it->toArray() : QJsonArray{*it};
            for (const QJsonValue &r : refs)
                if (const auto rect = parseAddress(r.toString());
                    rect
                    && qint64(rect->lastRow - rect->firstRow + 1) * (rect->lastColumn - rect->firstColumn + 1)
                           > 100'000)
                    return false;
        }
        if (!confined(*it))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!confined(QJsonDocument::fromJson(bytes).object()))
        return 0;
    static QTemporaryDir dir;
    static const QString path = QDir(dir.path()).filePath(QStringLiteral("source.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
    file.close();
    Application app;
    try {
        Workbook &book = TemplateBuilder::build(app, path);
        book.toPackageBytes(true);
    } catch (const ExcelError &) {
    }
    app.Quit();
    return 0;
}
