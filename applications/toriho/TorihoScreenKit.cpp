/*
 * Ties widget events to the field rules that the handling-report screens share, and dresses and
 * switches their pages. The controls must exist before these functions are called, since they
 * connect to them or look them up by name. The handlers then act on their own: a Click keeps a
 * pair exclusive, and leaving a box may empty or rewrite its text and set cancel to hold the
 * focus. The values stay in the widgets; the only data kept here is the constant FATCA list.
 */
#include "applications/toriho/TorihoScreenKit.h"

#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/PagePicture.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace plenora::toriho {

using platform::ui::CheckBox;
using platform::ui::ComboBox;
using platform::ui::Form;
using platform::ui::MultiLineTextBox;
using platform::ui::TextBox;

void connectPair(Form &form, CheckBox *yes, CheckBox *no, const std::function<void()> &rule)
{
    // Copies rule, since the caller's function may be a temporary. When ticking one box clears the
    // other, the partner's Click runs first, finds its own value 0, goes no further round and
    // calls rule; then rule runs again for the ticked box, so it has to bear repeated calls.
    const auto pairUp = [rule](CheckBox *ticked, CheckBox *partner) {
        return [ticked, partner, rule] {
            if (ticked->value() != 0)
                partner->setValue(0);
            if (rule)
                rule();
        };
    };
    QObject::connect(yes, &CheckBox::Click, &form, pairUp(yes, no));
    QObject::connect(no, &CheckBox::Click, &form, pairUp(no, yes));
}

void attachRangeChecks(Form &form, std::span<const RangeRule> rules)
{
    for (const RangeRule &rule : rules) {
        auto *box = form.findChild<TextBox *>(rule.box.toString());
        form.onValidate(box, [box, rule](bool &cancel) {
            // No value means the text is refused; otherwise the result is the text to keep,
            // written back only where it differs. The rule is captured as a copy, so the span need
            // not outlive the call.
            const std::optional<QString> kept = checkRange(rule, box->text());
            if (!kept) {
                box->setText(QString());
                cancel = true;
            } else if (*kept != box->text()) {
                box->setText(*kept);
            }
        });
    }
}

void attachInterviewDate(Form &form, TextBox *year, TextBox *month, TextBox *day, EmptyMonth emptyMonth)
{
    form.onValidate(year, [year, month, day](bool &cancel) {
        if (!F_ChkNumRange(year->text(), 1, 99)) {
            year->setText(QString());
            cancel = true;
            return;
        }
        // A common year has no 29 February; the year box lets the focus go all the same.
        if (readsFebruary(month->text()) && !day->text().isEmpty() && !year->text().isEmpty()
            && !isLeapEraYear(year->text().toInt()) && day->text().toInt() > 28)
            day->setText(QString());
    });
    form.onValidate(month, [month, year, day, emptyMonth](bool &cancel) {
        if (!F_ChkNumRange(month->text(), 1, 12)) {
            month->setText(QString());
            cancel = true;
        }
        // Two checks follow, first without the year, then with it. Day 31 with month 4 exceeds 30,
        // so it is emptied and the focus goes on to the day box. Day 29 with month 2 passes the
        // first check and the focus moves, but in a common year the limit of 28 then empties the
        // day and calls the focus back.
        bool movedToDay = false;
        if (!month->text().isEmpty() && !day->text().isEmpty()) {
            if (F_ChkNumeric(day->text()) && day->text().toInt() > daysOfMonth(month->text().toInt()))
                day->setText(QString());
            if (!cancel) {
                day->setFocus();
                movedToDay = true;
            }
        }
        // A limit of 0 makes the range 1 to 0, which no day meets, so a filled day is refused
        // while the month is empty.
        const int limit = month->text().isEmpty() && emptyMonth == EmptyMonth::ErasesTheDay
                              ? 0
                              : dayLimit(year->text(), month->text());
        if (!day->text().isEmpty() && !F_ChkNumRange(day->text(), 1, limit)) {
            day->setText(QString());
            // Both moved the focus to the day box and refused the day: the month box keeps it.
            if (movedToDay)
                month->setFocus();
            cancel = true;
        }
    });
    form.onValidate(day, [day, year, month](bool &cancel) {
        if (!F_ChkNumRange(day->text(), 1, dayLimit(year->text(), month->text()))) {
            day->setText(QString());
            cancel = true;
        }
    });
}

// A report stores the position in this list, not the printed code: position 3 is code 4, and
// position 7 is code 9. Inserting or reordering entries would change what stored reports mean.
const QStringList &fatcaEntries()
{
    // clang-format off
    static const QStringList entries = {
        QString(),
        QStringLiteral("1.非該当"),
        QStringLiteral("2.W9提出"),
        QStringLiteral("4.W8BEN提出"),
        QStringLiteral("6.報告書取付中"),
        QStringLiteral("7.W9提出拒否"),
        QStringLiteral("8.W8BEN提出拒否"),
        QStringLiteral("9.確認拒否"),
    };
    // clang-format on
    return entries;
}

void fillFatcaList(ComboBox &list)
{
    list.clear();
    list.addItems(fatcaEntries());
}

void restoreFatca(ComboBox &list, const QString &stored)
{
    bool ok = false;
    const int position = stored.toInt(&ok);
    // Text that is no number leaves ok false. With eight entries, "7" selects the last one, while
    // "8" or "-1" falls back to the blank one.
    list.setListIndex(ok && position >= 0 && position < list.listCount() ? position : 0);
}

void dressScreen(Form &form, QLabel *pageLabel, double fontSize, std::initializer_list<QStringView> fatcaLabels)
{
    using platform::ui::VbColor;
    form.setFont(platform::ui::formFont(fontSize));
    // VB colours put blue in the high byte (0x00BBGGRR), so 0x000000FF below is red and 0x00400000
    // a dark blue.
    platform::ui::setBackColor(&form, VbColor::fromValue(0x00FECCCCu));
    form.setKeyPreview(true);
    const QFont bold = platform::ui::formFont(fontSize, true);
    pageLabel->setFont(bold);
    for (const char16_t *note : {u"lblOsirese1", u"lblOsirese2"}) {
        auto *label = form.findChild<QLabel *>(QString::fromUtf16(note));
        label->setFont(bold);
        platform::ui::setForeColor(label, VbColor::fromValue(0x000000FFu));
    }
    for (QStringView name : fatcaLabels) {
        auto *label = form.findChild<QLabel *>(name.toString());
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        platform::ui::setBackColor(label, VbColor::fromValue(0x00FFFFFFu));
        platform::ui::setForeColor(label, VbColor::fromValue(0x00400000u));
    }
}

void layPagePictures(std::span<QFrame *const> pages, const std::function<QPixmap(int, QSize)> &picture)
{
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // Object names count from 1, the picture function from 0. The panel's size is read here,
        // so it must already be final.
        QFrame *frame = pages[page];
        platform::ui::layPagePicture(*frame, QStringLiteral("imgPage%1").arg(page + 1),
                                     picture(int(page), frame->size()));
    }
}

void showPage(std::span<QFrame *const> pages, int page, QLabel *pageLabel)
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->setEnabled(int(i) == page);
        pages[i]->setVisible(int(i) == page);
    }
    pageLabel->setText(QStringLiteral("%1 / %2").arg(page + 1).arg(pages.size()));
}

QString textOf(const QWidget *box)
{
    // qobject_cast passes null through, so a null box reads as empty text.
    if (const auto *line = qobject_cast<const TextBox *>(box))
        return line->text();
    if (const auto *multi = qobject_cast<const MultiLineTextBox *>(box))
        return multi->text();
    return {};
}

void setTextOf(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<TextBox *>(box))
        line->setText(text);
    else if (auto *multi = qobject_cast<MultiLineTextBox *>(box))
        multi->setText(text);
}

void selectAllOnEntry(Form &form, std::initializer_list<QStringView> except)
{
    for (QWidget *box : form.findChildren<QWidget *>()) {
        if (!qobject_cast<TextBox *>(box) && !qobject_cast<MultiLineTextBox *>(box))
            continue;
        const QString name = box->objectName();
        if (std::none_of(except.begin(), except.end(), [&name](QStringView n) { return n == name; }))
            form.selectAllOnFocus(box);
    }
}

} // namespace plenora::toriho
