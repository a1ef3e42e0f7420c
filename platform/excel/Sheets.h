#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform::excel {

class Workbook;
class Worksheet;

// The sheets of a workbook in tab order: Workbook::Sheets() / Worksheets().
// Count and Item look at the workbook as it is now; iterating walks the sheets as they
// were when Sheets() was called (and keeps them alive), so deleting inside the loop is safe.
//
//   int n = wb.Sheets().Count();
//   for (Worksheet *ws : wb.Worksheets())
//       if (like(ws->Name(), QStringLiteral("Sheet*")))
//           ws->Delete();
class Sheets
{
public:
    int Count() const;
    // 1-based; 0, a negative index or one beyond Count raises IndexOutOfRange.
    Worksheet &Item(int index) const;
    // Ignoring case; a missing name raises SheetNotFound.
    Worksheet &Item(const QString &name) const;
    Worksheet &operator()(int index) const { return Item(index); }
    Worksheet &operator()(const QString &name) const { return Item(name); }

    struct Iterator
    {
        std::vector<std::shared_ptr<Worksheet>>::const_iterator it;
        Worksheet *operator*() const { return it->get(); }
        Iterator &operator++()
        {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator &o) const { return it != o.it; }
    };
    Iterator begin() const { return {m_snapshot.begin()}; }
    Iterator end() const { return {m_snapshot.end()}; }

private:
    friend class Workbook;
    Sheets(Workbook &book, std::vector<std::shared_ptr<Worksheet>> snapshot)
        : m_book(&book)
        , m_snapshot(std::move(snapshot))
    {
    }
    Workbook *m_book;
    std::vector<std::shared_ptr<Worksheet>> m_snapshot;
};

} // namespace platform::excel
