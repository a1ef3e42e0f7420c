/*
 * Translates between a Workbook and the XML of its workbook part. toXml writes the sheet list,
 * active tab and defined names from an open book; fromXml collects the same facts in an Info
 * without building a Workbook. Sheets are tied to their own parts by relationship ids, while the
 * active tab and the scope of a name are 0-based positions in the sheet list, so the order of that
 * list carries meaning.
 */
#include "platform/excel/WorkbookPart.h"

#include "platform/excel/ExcelError.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/excel/XmlUtil.h"

#include <cstring>

namespace platform::excel::workbookPart {

// sheetRelIds needs one entry for each sheet, in the order of sheetList(), because it is indexed
// by the same i with no size check.
QByteArray toXml(const Workbook &book, const std::vector<QString> &sheetRelIds)
{
    pugi::xml_document doc;
    pugi::xml_node wb = doc.append_child("workbook");
    wb.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    wb.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const auto &sheets = book.sheetList();
    int active = 0;
    // Sheets are compared by address; the casts are needed because ActiveSheet() has no const
    // form.
    for (size_t i = 0; i < sheets.size(); ++i)
        if (const_cast<Workbook &>(book).sheetList()[i].get() == &const_cast<Workbook &>(book).ActiveSheet())
            active = int(i);
    // The spreadsheetml schema fixes the order of these children: bookViews, sheets, definedNames,
    // calcPr.
    pugi::xml_node view = wb.append_child("bookViews").append_child("workbookView");
    view.append_attribute("activeTab") = active;
    pugi::xml_node list = wb.append_child("sheets");
    for (size_t i = 0; i < sheets.size(); ++i) {
        pugi::xml_node s = list.append_child("sheet");
        s.append_attribute("name") = xml::utf8(sheets[i]->Name()).c_str();
        // Numbered afresh from the position at each write, the first sheet getting 1, so it does
        // not identify a sheet across saves.
        s.append_attribute("sheetId") = int(i + 1);
        if (sheets[i]->data().visibility == SheetVisibility::Hidden)
            s.append_attribute("state") = "hidden";
        else if (sheets[i]->data().visibility == SheetVisibility::VeryHidden)
            s.append_attribute("state") = "veryHidden";
        s.append_attribute("r:id") = xml::utf8(sheetRelIds[i]).c_str();
    }
    if (!book.definedNames().empty()) {
        pugi::xml_node names = wb.append_child("definedNames");
        for (const DefinedName &n : book.definedNames()) {
            pugi::xml_node dn = names.append_child("definedName");
            dn.append_attribute("name") = xml::utf8(n.name).c_str();
            // localSheetId counts from 0: a scope whose Index() is 3 is written as 2. A
            // workbook-wide name has no such attribute, which fromXml reads back as -1.
            if (n.scope)
                dn.append_attribute("localSheetId") = n.scope->Index() - 1;
            if (n.hidden)
                dn.append_attribute("hidden") = 1;
            xml::setEscapedText(dn, n.refersTo());
        }
    }
    wb.append_child("calcPr").append_attribute("calcId") = 0;
    return xml::serialize(doc);
}

Info fromXml(const QByteArray &bytes, const QString &partName)
{
    pugi::xml_document doc;
    xml::parse(doc, bytes, partName);
    const pugi::xml_node wb = xml::child(doc, "workbook");
    Info info;
    for (pugi::xml_node s = xml::child(xml::child(wb, "sheets"), "sheet"); s; s = s.next_sibling()) {
        const QString state = xml::text(s.attribute("state"));
        // The id goes through xml::attribute because pugixml's own attribute() compares the whole
        // qualified name, and "id" would not match the "r:id" that toXml writes. A missing or
        // unknown state counts as Visible.
        info.sheets.push_back({xml::text(s.attribute("name")), xml::text(xml::attribute(s, "id")),
                               state == QLatin1String("hidden")       ? SheetVisibility::Hidden
                               : state == QLatin1String("veryHidden") ? SheetVisibility::VeryHidden
                                                                      : SheetVisibility::Visible});
    }
    if (info.sheets.empty())
        throw ExcelError(ExcelErrorCode::BadPackage, partName + QStringLiteral(": no sheet"));
    for (pugi::xml_node n = xml::child(xml::child(wb, "definedNames"), "definedName"); n; n = n.next_sibling()) {
        NameEntry e;
        e.name = xml::text(n.attribute("name"));
        // The attribute is tested first because as_int() gives 0 for a missing one, which would
        // scope the name to the first sheet.
        e.localSheet = n.attribute("localSheetId") ? n.attribute("localSheetId").as_int() : -1;
        e.formula = xml::escapedText(n);
        e.hidden = n.attribute("hidden").as_bool();
        info.names.push_back(e);
    }
    // Falls back to the first tab when the view or its attribute is absent. The number is passed
    // on as read, not compared with the count of sheets.
    info.activeTab = xml::child(xml::child(wb, "bookViews"), "workbookView").attribute("activeTab").as_int(0);
    return info;
}

} // namespace platform::excel::workbookPart
