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
    // The same for the format at index of another table (a sheet copied between
    // workbooks), without working out its key again.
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
    std::vector<QString> m_keys; // CellFormat::key of each format
    QHash<QString, int> m_index;

    int intern(const CellFormat &format, const QString &key);
};

} // namespace platform::excel
