#pragma once

#include "applications/toriho/TorihoFieldRules.h"

#include "platform/ui/ControlTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <QPixmap>
#include <QSize>

#include <functional>
#include <initializer_list>
#include <span>

class QFrame;
class QLabel;
class QWidget;

namespace platform::ui {
class CheckBox;
class ComboBox;
class Form;
class TextBox;
} // namespace platform::ui

// What the handling-report screens of both programs share on their widgets:
// the yes/no pairs, the range checks on leaving a box, the interview date,
// the FATCA list and the select-all on entering a box. Each screen keeps its
// own control table and calls these from its createControls:
//
//   toriho::connectPair(*this, ui.chkHuhoYes, ui.chkHuhoNo, [this] { EnableHuhoEtc(); });
//   toriho::attachRangeChecks(*this, myRangeRules);
//   toriho::attachInterviewDate(*this, ui.txtInterviewYY, ui.txtInterviewMM, ui.txtInterviewDD,
//                               toriho::EmptyMonth::ErasesTheDay);
namespace plenora::toriho {

// Short names for the rows of the screens' control tables.
namespace table {
// A place given in pixels of the original's 15-twip screen.
constexpr platform::ui::TwipsPlace px(int x, int y, int w, int h) { return {x * 15, y * 15, w * 15, h * 15}; }
inline constexpr auto Off = platform::ui::ImeMode::Off;
inline constexpr auto Hira = platform::ui::ImeMode::Hiragana;
inline constexpr auto Open = platform::ui::ControlState::Open;
inline constexpr auto Locked = platform::ui::ControlState::Locked;
inline constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr auto Text = platform::ui::ControlKind::TextBox;
inline constexpr auto Multi = platform::ui::ControlKind::MultiLineTextBox;
inline constexpr auto Check = platform::ui::ControlKind::CheckBox;
inline constexpr auto List = platform::ui::ControlKind::ComboBox;
inline constexpr auto Button = platform::ui::ControlKind::Button;
} // namespace table

// A yes/no pair: ticking one box unticks its partner (which runs the
// partner's Click); unticking leaves the partner alone, so both may stand
// unticked. `rule` (may be empty) runs after every Click of either box.
void connectPair(platform::ui::Form &form, platform::ui::CheckBox *yes, platform::ui::CheckBox *no,
                 const std::function<void()> &rule = {});

// The range check of every rule's box when the focus is about to leave it
// (checkRange): a refused text empties the box and keeps the focus there; a
// normalised number is written back.
void attachRangeChecks(platform::ui::Form &form, std::span<const RangeRule> rules);

// What leaving the month box does with a filled day while the month is empty.
enum class EmptyMonth {
    KeepsTheDay,  // the day may hold up to 31 (the main program's screen)
    ErasesTheDay, // no day fits an empty month: the day is emptied, the month box keeps the focus
};

// The interview date's three boxes (a 令和 year, a month, a day):
// - leaving the year: 1 to 99 (else emptied, focus kept); then a day above 28
//   of a February of a common year is emptied, the focus moving on;
// - leaving the month: 1 to 12 (else emptied, focus kept, the rest run on the
//   empty month); a filled day beyond the month's days (February 29) is
//   emptied and the focus goes to the day box; then a day beyond the month's
//   limit in that year is emptied and the month box keeps the focus;
// - leaving the day: 1 to the limit of the month in that year (31 while the
//   month is empty), else emptied, focus kept.
void attachInterviewDate(platform::ui::Form &form, platform::ui::TextBox *year, platform::ui::TextBox *month,
                         platform::ui::TextBox *day, EmptyMonth emptyMonth);

// The FATCA list: an empty first entry, then the seven statuses with their
// codes ("1.非該当" … "9.確認拒否"). The report keeps the position as text.
const QStringList &fatcaEntries();
// Fills `list` with fatcaEntries().
void fillFatcaList(platform::ui::ComboBox &list);
// Puts `list` on the stored position; an empty text, or one that is no
// position of the list, gives the empty entry.
void restoreFatca(platform::ui::ComboBox &list, const QString &stored);

// The face the screens share: the form's font ("ＭＳ Ｐゴシック" at
// `fontSize`) and its light blue background, key preview on; the page
// indicator `pageLabel` and the two red notes lblOsirese1 and lblOsirese2
// bold; the FATCA labels `fatcaLabels` wrapped, dark blue on white.
void dressScreen(platform::ui::Form &form, QLabel *pageLabel, double fontSize,
                 std::initializer_list<QStringView> fatcaLabels);

// Lays the picture of each page (`picture` for the page's index and its
// panel's size) under the controls of its panel in `pages`.
void layPagePictures(std::span<QFrame *const> pages, const std::function<QPixmap(int, QSize)> &picture);

// Shows page `page` (only that panel visible and enabled) and "page / count" in `pageLabel`.
void showPage(std::span<QFrame *const> pages, int page, QLabel *pageLabel);

// The text of a one-line or multi-line text box, and its setter (other
// controls: empty, nothing set).
QString textOf(const QWidget *box);
void setTextOf(QWidget *box, const QString &text);

// Every text box of `form` (one or more lines) selects its whole text when it
// gets the focus, but the boxes named in `except`.
void selectAllOnEntry(platform::ui::Form &form, std::initializer_list<QStringView> except);

} // namespace plenora::toriho
