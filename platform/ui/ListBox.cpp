/*
 * Shows a string list through a small read-only model, which hands the view a line's text only
 * when asked. ListBox passes changes to that model, whose reset and insert notices keep the view
 * in step, and turns Qt's index signals into row numbers. Selection and current line live in the
 * view's selection model, not here.
 */
#include "platform/ui/ListBox.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

namespace platform::ui {

// The lines as a read-only model of one column.
class ListBox::Lines : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // The lines hang under the invalid root index; a line itself has no children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(text.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= text.size())
            return {};
        return text.at(index.row());
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }
    void set(const QStringList &lines)
    {
        beginResetModel();
        text = lines;
        endResetModel();
    }

    void add(const QStringList &lines)
    {
        if (lines.isEmpty())
            return;
        const int first = int(text.size());
        // Qt takes the last row inclusively: three lines added to five are rows 5 to 7. An empty
        // addition would put the last row before the first, hence the return above.
        beginInsertRows(QModelIndex(), first, first + int(lines.size()) - 1);
        text += lines;
        endInsertRows();
    }

    QStringList text;
};

ListBox::ListBox(QWidget *parent)
    : QListView(parent)
    , m_lines(new Lines(this))
{
    setModel(m_lines);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit lineClicked(index.row()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit lineDoubleClicked(index.row()); });
}

ListBox::~ListBox() = default;

void ListBox::setLines(const QStringList &lines)
{
    // Read before the reset, which drops the current index.
    const bool hadCurrent = currentIndex().isValid();
    m_lines->set(lines);
    // A reset forgets the current line without telling.
    if (hadCurrent)
        emit currentRowChanged(-1);
}

void ListBox::addLines(const QStringList &lines) { m_lines->add(lines); }

const QStringList &ListBox::lines() const { return m_lines->text; }

QString ListBox::line(int row) const { return m_lines->text.value(row); }

int ListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Single selection leaves at most one index here.
    return selected.isEmpty() ? -1 : selected.first().row();
}

int ListBox::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void ListBox::setCurrentRow(int row)
{
    // A row outside the list, -1 included, gives an invalid index.
    const QModelIndex index = m_lines->index(row, 0);
    if (!index.isValid()) {
        // Clearing a current line also sends currentRowChanged(-1) through the connection above.
        selectionModel()->clear();
        return;
    }
    // Choosing the row that is already current selects it again but sends no currentRowChanged.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

QRect ListBox::lineRect(int row) const
{
    const QModelIndex index = m_lines->index(row, 0);
    return index.isValid() ? visualRect(index) : QRect();
}

} // namespace platform::ui
