#pragma once

#include "platform/excel/CellFormat.h"

#include <QHash>

#include <vector>

namespace platform::excel {

// The distinct cell formats of one workbook; a cell refers to its format by index.
// Index 0 is the workbook's normal format (its font is the workbook's default font).
class StyleTable
{
public:
    StyleTable();

    // The index of format, adding it when it is new.
    int intern(const CellFormat &format);
    // The same for a format whose number format and font name have the ids
    // textId(format.numberFormat) and textId(format.font.name), without reading those
    // texts again: the reader of a file's formats works out each number format's and
    // font's id once, however many formats share it.
    int intern(const CellFormat &format, int numberFormatId, int fontNameId);
    // The id of a text of the formats (a number format, a font name) in this table,
    // adding it when it is new; equal texts have the same id.
    int textId(const QString &text);
    // The ids of the number format and of the font name of the format at index.
    int numberFormatIdAt(int index) const;
    int fontNameIdAt(int index) const;
    // The same for the format at index of another table (a sheet copied between
    // workbooks).
    int intern(const StyleTable &other, int index);
    // The format at index; the normal format for an index out of range.
    const CellFormat &at(int index) const;
    int size() const { return int(m_formats.size()); }

    // Replaces the normal format (index 0), for a workbook read from a file or a template.
    void setNormal(const CellFormat &format);

    // The sheets' column unit: the default font's digit width in twips (FontMetrics.h).
    int digitTwips() const;

private:
    mutable int m_digitTwips = 0; // 0: not measured yet
    std::vector<CellFormat> m_formats;
    std::vector<QString> m_keys;       // CellFormat::key of each format
    std::vector<int> m_numberFormatOf; // textId of each format's number format
    std::vector<int> m_fontNameOf;     // textId of each format's font name
    QHash<QString, int> m_textIds;
    QHash<QString, int> m_index;
};

} // namespace platform::excel
