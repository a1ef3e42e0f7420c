// The list box: a list of a hundred thousand lines filled and shown in the
// time of the lines in view, and the selection, current line and clicks as
// a form reads them.
#include "platform/ui/ListBox.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::ListBox;

namespace {

// Counts how often the view measures and draws a line.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++drawn;
        QStyledItemDelegate::paint(painter, option, index);
    }
    mutable int measured = 0;
    mutable int drawn = 0;
};

QStringList numberedLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("設計%1  R08/06/15  山ｘ太ｘ  男性").arg(i, 6, 10, QLatin1Char('0'));
    return lines;
}

} // namespace

// A store of 100,000 designs lists them all: shown, scrolled to its last
// line and back, the list measures a line a few times and draws only the
// lines in view, where measuring each line took seconds.
TEST(ListBox, ShowsAHundredThousandLinesByTheLinesInView)
{
    ListBox list;
    CountingDelegate delegate;
    list.setItemDelegate(&delegate);
    list.resize(400, 200);
    list.setLines(numberedLines(100000));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(99999);
    QApplication::processEvents();
    list.repaint();
    EXPECT_EQ(list.count(), 100000);
    EXPECT_EQ(list.line(99999).left(8), QStringLiteral("設計099999"));
    EXPECT_TRUE(list.viewport()->rect().intersects(list.lineRect(99999))) << "scrolled to the current line";
    list.setCurrentRow(0);
    list.repaint();
    EXPECT_LT(delegate.measured, 50);
    EXPECT_GT(delegate.drawn, 0);
    EXPECT_LT(delegate.drawn, 200);
}

// What the form reads of the list: the selected and current line, the
// signals of a click, a double-click and a move, and what setting new lines
// or a row outside the list leaves.
TEST(ListBox, SelectsOneLineAndTellsClicksByTheirRow)
{
    ListBox list;
    list.resize(300, 200);
    list.setLines(numberedLines(5));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy moved(&list, &ListBox::currentRowChanged);
    QSignalSpy clicked(&list, &ListBox::lineClicked);
    QSignalSpy doubleClicked(&list, &ListBox::lineDoubleClicked);
    // The focus makes a line current, none selected.
    EXPECT_EQ(list.selectedRow(), -1);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(2).center());
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(list.currentRow(), 2);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);

    // A double-click: the press that makes it, then the second press.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, list.lineRect(3).center());
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, list.lineRect(3).center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(3).center());
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 3);
    EXPECT_EQ(list.selectedRow(), 3);

    // One line at a time, by keys as by code.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedRow(), 4);
    list.setCurrentRow(1);
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 1);
    list.setCurrentRow(7);
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(moved.last().at(0).toInt(), -1);

    // New lines: nothing selected or current, and the form is told.
    list.setCurrentRow(0);
    moved.clear();
    list.setLines(numberedLines(3));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(list.currentRow(), -1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), -1);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.line(0), QString());
    EXPECT_TRUE(list.lineRect(0).isNull());
}

// Lines added after the first ones (the rest of a listing read meanwhile)
// leave what the user did with the first ones as it was: the selected and
// current line, the scroll position, and no move told to the form; the
// added lines can be scrolled to and selected as any other.
TEST(ListBox, AddedLinesKeepTheSelectionAndTheScrollPosition)
{
    ListBox list;
    list.resize(300, 120);
    const QStringList all = numberedLines(100000);
    list.setLines(all.mid(0, 64));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(40);
    QApplication::processEvents();
    const int scrolled = list.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const QRect shown = list.lineRect(40);
    QSignalSpy moved(&list, &ListBox::currentRowChanged);

    list.addLines(all.mid(64));
    list.addLines({});
    QApplication::processEvents();
    EXPECT_EQ(list.lines(), all);
    EXPECT_EQ(list.selectedRow(), 40);
    EXPECT_EQ(list.currentRow(), 40);
    EXPECT_EQ(list.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(list.lineRect(40), shown);
    EXPECT_EQ(moved.count(), 0);
    list.setCurrentRow(99999);
    EXPECT_EQ(list.selectedRow(), 99999);
    EXPECT_TRUE(list.viewport()->rect().intersects(list.lineRect(99999)));
}
