/*
 * Turns a workbook into the parts of a zip package and a package back into a workbook. Writing
 * numbers the sheets, drawings and images itself, and collects relationships, shared strings and
 * content types while it goes through the sheets, so the parts made from those collections come
 * after the loop. Reading runs the other way: content types and root relationships lead to the
 * workbook part, then styles and strings are loaded, then the sheets that refer to them, and last
 * the defined names and active tab, which refer to sheets. XML parts are fetched through one
 * PackageBudget, so its totals cover the whole read.
 */
#include "platform/excel/Package.h"

#include "platform/excel/ContentTypesPart.h"
#include "platform/excel/PackageBudget.h"
#include "platform/excel/Drawing.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/RelationshipsPart.h"
#include "platform/excel/SharedStringsPart.h"
#include "platform/excel/StylesPart.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/WorkbookPart.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/WorksheetPart.h"
#include "platform/excel/ZipArchive.h"

#include <QFileInfo>
#include <QHash>

namespace platform::excel::package {

namespace {

const QString kWorkbookPath = QStringLiteral("xl/workbook.xml");

// Expects a lower-case extension without the dot, as write passes it. Only the types whose name
// differs from the extension are listed; "png" falls through to "image/png".
QString imageType(const QString &ext)
{
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (ext == QLatin1String("emf"))
        return QStringLiteral("image/x-emf");
    if (ext == QLatin1String("wmf"))
        return QStringLiteral("image/x-wmf");
    return QStringLiteral("image/") + ext;
}

// "'My sheet'!$A$1:$B$2" → sheet name and rectangle; false for anything else.
bool parseReference(const QString &formula, QString &sheet, CellRect &rect)
{
    // The last '!' is the separator, because a quoted sheet name may hold one itself: "'a!b'!$A$1"
    // splits into 'a!b' and $A$1.
    const qsizetype bang = formula.lastIndexOf(QLatin1Char('!'));
    if (bang <= 0)
        return false;
    QString name = formula.left(bang);
    // Inside the quotes an apostrophe is doubled, so "'It''s'" gives It's. The size test keeps a
    // lone quote, which both starts and ends the text, from passing as a quoted name. An unquoted
    // name with a comma is the front of a list of areas, such as "S!$A$1,S!$B$2", and is refused.
    if (name.startsWith(QLatin1Char('\'')) && name.endsWith(QLatin1Char('\'')) && name.size() >= 2)
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    else if (name.contains(QLatin1Char('\'')) || name.contains(QLatin1Char(',')))
        return false;
    const auto r = parseAddress(formula.mid(bang + 1));
    if (!r)
        return false;
    // The outputs are set only once both halves are understood, so a false result leaves the
    // caller's values untouched.
    sheet = name;
    rect = *r;
    return true;
}

} // namespace

QByteArray write(const Workbook &book, bool asTemplate)
{
    ZipArchive zip;
    ContentTypesPart types;
    // Defaults apply by file extension and overrides by part name. Override names start with '/',
    // while zip entry names do not.
    types.defaults[QStringLiteral("rels")] = contentType::relationships;
    types.defaults[QStringLiteral("xml")] = QStringLiteral("application/xml");
    // This content type is what marks the package as a template; read takes its result from the
    // same place.
    types.overrides[QLatin1Char('/') + kWorkbookPath] =
        asTemplate ? contentType::templateWorkbook : contentType::workbook;

    RelationshipsPart rootRels;
    rootRels.add(relType::officeDocument, kWorkbookPath);

    RelationshipsPart bookRels;
    SharedStringsPart sst;
    // One id for each sheet, in sheet order, so that the workbook part can pair entry i with sheet
    // i.
    std::vector<QString> sheetRelIds;
    // Both numbers run on over the whole workbook, since all drawings share one folder and all
    // images another. They are not sheet numbers: if only sheets 1 and 3 have drawings, these
    // become drawing1.xml and drawing2.xml.
    int drawingNo = 0, imageNo = 0;
    const auto &sheets = book.sheetList();
    for (size_t i = 0; i < sheets.size(); ++i) {
        const Worksheet &ws = *sheets[i];
        // Relationship targets are relative to the folder of the part that owns them, so the
        // workbook's relationship takes this name without "xl/" and the zip entry takes the full
        // path.
        const QString sheetFile = QStringLiteral("worksheets/sheet%1.xml").arg(i + 1);
        const QString sheetPath = QStringLiteral("xl/") + sheetFile;
        sheetRelIds.push_back(bookRels.add(relType::worksheet, sheetFile));
        types.overrides[QLatin1Char('/') + sheetPath] = contentType::worksheet;

        QString drawingRelId;
        RelationshipsPart sheetRels;
        std::map<QString, QString> linkIds;
        // The kept hyperlink XML still uses the ids of the package it was read from. The links get
        // new ids here, and linkIds carries old to new into the sheet's XML.
        for (const auto &[oldId, target] : ws.data().kept.hyperlinkTargets) {
            linkIds[oldId] = sheetRels.add(relType::hyperlink, target);
            // add puts its entry at the end of the list. The external mark says that the target is
            // an address and not a part of the package.
            sheetRels.relationships.back().external = true;
        }
        const Drawing *drawing = ws.data().drawing.get();
        // A drawing without shapes gets no part, and the empty drawingRelId tells the sheet's XML
        // so.
        if (drawing && drawing->count() > 0) {
            const QString drawingPath = QStringLiteral("xl/drawings/drawing%1.xml").arg(++drawingNo);
            drawingRelId = sheetRels.add(relType::drawing, QStringLiteral("../drawings/drawing%1.xml").arg(drawingNo));
            types.overrides[QLatin1Char('/') + drawingPath] = contentType::drawing;

            RelationshipsPart drawingRels;
            for (const auto &[rId, media] : drawing->media()) {
                const QString ext = media.extension.isEmpty() ? QStringLiteral("png") : media.extension.toLower();
                const QString mediaName = QStringLiteral("image%1.%2").arg(++imageNo).arg(ext);
                zip.setEntry(QStringLiteral("xl/media/") + mediaName, media.data);
                // The entry is pushed with its own id instead of through add, because the
                // drawing's XML refers to its images by these ids.
                drawingRels.relationships.push_back(
                    {rId, relType::image, QStringLiteral("../media/") + mediaName, false});
                types.defaults[ext] = imageType(ext);
            }
            zip.setEntry(drawingPath, drawing->toXml());
            if (!drawingRels.relationships.empty())
                zip.setEntry(RelationshipsPart::relsNameFor(drawingPath), drawingRels.toXml());
        }
        if (!sheetRels.relationships.empty())
            zip.setEntry(RelationshipsPart::relsNameFor(sheetPath), sheetRels.toXml());
        // Needs the finished drawing and link ids, and is handed sst, so each sheet must pass here
        // before the shared strings are written.
        zip.setEntry(sheetPath, worksheetPart::toXml(ws, sst, drawingRelId, linkIds));
    }

    bookRels.add(relType::styles, QStringLiteral("styles.xml"));
    bookRels.add(relType::sharedStrings, QStringLiteral("sharedStrings.xml"));
    types.overrides[QStringLiteral("/xl/styles.xml")] = contentType::styles;
    types.overrides[QStringLiteral("/xl/sharedStrings.xml")] = contentType::sharedStrings;

    zip.setEntry(kWorkbookPath, workbookPart::toXml(book, sheetRelIds));
    zip.setEntry(QStringLiteral("xl/styles.xml"), stylesPart::toXml(book.styles()));
    zip.setEntry(QStringLiteral("xl/sharedStrings.xml"), sst.toXml());
    zip.setEntry(RelationshipsPart::relsNameFor(kWorkbookPath), bookRels.toXml());
    zip.setEntry(QStringLiteral("_rels/.rels"), rootRels.toXml());
    // Comes after the loop because each sheet, drawing and image extension has registered its type
    // on the way.
    zip.setEntry(QStringLiteral("[Content_Types].xml"), types.toXml());
    return zip.toBytes();
}

// Sheets are added to the book as they are read, so a throw part way leaves it partly filled.
bool read(const QByteArray &bytes, Workbook &book)
{
    const ZipArchive zip = ZipArchive::fromBytes(bytes);
    // Every part parsed below is asked of the budget, which refuses a package whose
    // content would cost too much to hold (PackageBudget.h).
    PackageBudget budget(zip);
    const auto xmlPart = [&](const QString &name) { return budget.xmlPart(name); };
    // Asked of the zip directly, since the budget returns the same empty bytes for an absent part
    // as for an empty one.
    if (!zip.contains(QStringLiteral("[Content_Types].xml")))
        throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("no [Content_Types].xml"));
    const ContentTypesPart types = ContentTypesPart::fromXml(xmlPart(QStringLiteral("[Content_Types].xml")));

    const RelationshipsPart rootRels =
        RelationshipsPart::fromXml(xmlPart(QStringLiteral("_rels/.rels")), QStringLiteral("_rels/.rels"));
    const Relationship *office = rootRels.findByType(relType::officeDocument);
    // The root relationship decides where the workbook lies; the usual path serves only when there
    // is no such relationship.
    const QString bookPath = office ? RelationshipsPart::resolve(QString(), office->target) : kWorkbookPath;
    if (!zip.contains(bookPath))
        throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("no workbook part"));
    const QString bookType = types.typeOf(QLatin1Char('/') + bookPath);
    // The prefix lets in the macro-enabled types, for example
    // "application/vnd.ms-excel.sheet.macroEnabled.main+xml". Their template form is recognised
    // below by the word "template".
    if (bookType != contentType::workbook && bookType != contentType::templateWorkbook
        && !bookType.startsWith(QLatin1String("application/vnd.ms-excel.")))
        throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("not a workbook: ") + bookType);
    const bool isTemplate = bookType == contentType::templateWorkbook || bookType.contains(QLatin1String("template"));

    const QString bookRelsPath = RelationshipsPart::relsNameFor(bookPath);
    const RelationshipsPart bookRels = RelationshipsPart::fromXml(xmlPart(bookRelsPath), bookRelsPath);

    // Translates the file's style numbers to those of book.styles(). Without a styles part the
    // single entry maps style 0 to 0.
    std::vector<int> styleMap{0};
    if (const Relationship *s = bookRels.findByType(relType::styles))
        styleMap = stylesPart::fromXml(xmlPart(RelationshipsPart::resolve(bookPath, s->target)), book.styles());
    std::vector<QString> sst;
    if (const Relationship *s = bookRels.findByType(relType::sharedStrings))
        sst = SharedStringsPart::fromXml(xmlPart(RelationshipsPart::resolve(bookPath, s->target)));

    const workbookPart::Info info = workbookPart::fromXml(xmlPart(bookPath), bookPath);
    budget.checkSheetCount(qint64(info.sheets.size()), bookPath);
    // Holds a sheet for each entry, chart sheets included, because localSheet and activeTab below
    // are positions in this list.
    std::vector<Worksheet *> sheets;
    // A part is read once however many sheets (or sheets' relationships) name it: a
    // further sheet is a copy of the first, which shares its texts and kept XML.
    QHash<QString, const Worksheet *> sheetOfPart;
    // Points at drawings owned by the sheets already read, which stay in the book throughout the
    // loop.
    QHash<QString, const Drawing *> drawingOfPart;
    // The workbook's relationships by id (the first of an id), looked up once a sheet.
    QHash<QString, const Relationship *> bookRelById;
    for (const Relationship &r : bookRels.relationships)
        if (!bookRelById.contains(r.id))
            bookRelById.insert(r.id, &r);
    for (const workbookPart::SheetEntry &entry : info.sheets) {
        const Relationship *rel = bookRelById.value(entry.relId);
        if (!rel)
            throw ExcelError(ExcelErrorCode::BadPackage, QStringLiteral("sheet without part: ") + entry.name);
        const QString sheetPath = RelationshipsPart::resolve(bookPath, rel->target);
        Worksheet &ws = book.insertSheet(entry.name);
        sheets.push_back(&ws);
        if (rel->type != relType::worksheet) {
            ws.data().visibility = entry.visibility;
            continue; // chart sheets and the like come in as empty sheets
        }
        if (const Worksheet *read = sheetOfPart.value(sheetPath)) {
            // By now the first sheet has its links and drawing, so its relationships are not read
            // again. Visibility belongs to the workbook's entry and not to the part, and the
            // selection is cleared so that the copy does not add another selected tab.
            ws.data() = read->data().copy();
            ws.data().visibility = entry.visibility;
            ws.data().tabSelected = false;
            budget.addSheet(ws.data(), sheetPath);
            continue;
        }
        ws.data().visibility = entry.visibility;
        // The result is the relationship id of the sheet's drawing, empty when it has none. It can
        // be resolved only with the sheet's relationships, read next.
        const QString drawingId = worksheetPart::fromXml(xmlPart(sheetPath), sheetPath, ws, sst, styleMap);
        budget.addSheet(ws.data(), sheetPath);
        sheetOfPart.insert(sheetPath, &ws);
        const QString sheetRelsPath = RelationshipsPart::relsNameFor(sheetPath);
        const RelationshipsPart sheetRels = RelationshipsPart::fromXml(xmlPart(sheetRelsPath), sheetRelsPath);
        // External hyperlinks keep their addresses; the links themselves are kept XML.
        for (const Relationship &r : sheetRels.relationships)
            if (r.type == relType::hyperlink && r.external)
                ws.data().kept.hyperlinkTargets[r.id] = r.target;
        if (drawingId.isEmpty())
            continue;
        // An id without a relationship leaves the sheet without a drawing; it does not fail the
        // read.
        const Relationship *dr = sheetRels.find(drawingId);
        if (!dr)
            continue;
        const QString drawingPath = RelationshipsPart::resolve(sheetPath, dr->target);
        if (const Drawing *read = drawingOfPart.value(drawingPath)) {
            ws.data().drawing = read->clone();
            continue;
        }
        const QString drawingRelsPath = RelationshipsPart::relsNameFor(drawingPath);
        const RelationshipsPart drawingRels = RelationshipsPart::fromXml(xmlPart(drawingRelsPath), drawingRelsPath);
        std::map<QString, MediaItem> media;
        for (const Relationship &r : drawingRels.relationships) {
            // An external image is a link to a place outside the package, so there are no bytes
            // here to load.
            if (r.type != relType::image || r.external)
                continue;
            const QString mediaPath = RelationshipsPart::resolve(drawingPath, r.target);
            // Keyed by relationship id, as the drawing's XML names its images. The suffix is
            // lowered, so "Logo.PNG" gives "png", the form write uses for file names and content
            // types.
            media[r.id] = {zip.entry(mediaPath), QFileInfo(mediaPath).suffix().toLower()};
        }
        ws.data().drawing = Drawing::fromXml(xmlPart(drawingPath), drawingPath, media);
        // Kept as XML until its shapes are looked at: a workbook of a thousand sheets
        // (a batch of insured) holds its drawings in a tenth of the memory.
        ws.data().drawing->compact();
        drawingOfPart.insert(drawingPath, ws.data().drawing.get());
    }

    for (const workbookPart::NameEntry &entry : info.names) {
        DefinedName n;
        n.name = entry.name;
        n.hidden = entry.hidden;
        // An index outside the sheet list, such as a negative one, sets no scope.
        if (entry.localSheet >= 0 && entry.localSheet < int(sheets.size()))
            n.scope = sheets[size_t(entry.localSheet)];
        QString sheetName;
        CellRect rect;
        // A single rectangle on a sheet of this book becomes a target and a rectangle; anything
        // else, such as a constant or a list of areas, stays as formula text. All sheets exist by
        // now, so a name may refer to any of them.
        if (parseReference(entry.formula, sheetName, rect) && book.findSheet(sheetName)) {
            n.target = book.findSheet(sheetName);
            n.rect = rect;
        } else {
            n.formula = entry.formula;
        }
        book.definedNames().push_back(n);
    }
    // An active tab outside the list is ignored instead of failing the read.
    if (info.activeTab >= 0 && info.activeTab < int(sheets.size()))
        book.setActiveSheet(*sheets[size_t(info.activeTab)]);
    // Set after all the filling, so that a book just read counts as having nothing to save.
    book.setSaved(true);
    return isTemplate;
}

} // namespace platform::excel::package
