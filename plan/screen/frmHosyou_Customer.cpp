// The customer, date and tax fields of the coverage screen: the birth date as
// era or Western year with the age it gives, the age typed instead, the
// calculation date, the tax rate, the advance payments and the names.
#include "plan/screen/frmHosyou.h"

#include "plan/rules/BirthDateEntry.h"
#include "plan/screen/HosyouGlobals.h"

#include "shell/A_CommonFunction.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>

namespace plenora {

namespace {

bool isEnterKey(const QKeyEvent &event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// Writes a box only when its text changes, so that the caret stays where the
// operator left it otherwise.
void putText(platform::ui::TextBox *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

// A mouse click on a text box: the box reacts after the press and release
// with the left button inside it.
class ClickFilter : public QObject
{
public:
    ClickFilter(QObject *owner, std::function<void()> click)
        : QObject(owner)
        , m_click(std::move(click))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            auto *widget = qobject_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint()))
                m_click();
        }
        return false;
    }

private:
    std::function<void()> m_click;
};

} // namespace

void frmHosyou::connectCustomerFields()
{
    // A screen that is loaded again starts with no birth date entered.
    m_Nengou.clear();
    m_Year.clear();
    m_Month.clear();
    m_Day.clear();
    m_Years.clear();

    // Boxes select their whole text when they get the focus.
    for (platform::ui::TextBox *box :
         {ui.txtOkyakuName, ui.txtOkyakuNameKana, ui.txtCalDate, ui.txtName, ui.txtNameKana, ui.txtZeiRitu, ui.txtYear,
          ui.txtMonth, ui.txtDay, ui.txtYears, ui.txtBeforeCnt})
        selectAllOnFocus(box);
    for (int row = 0; row < RowCount; ++row)
        selectAllOnFocus(ui.txtHokenSum(row));

    for (platform::ui::TextBox *box : {ui.txtOkyakuName, ui.txtOkyakuNameKana, ui.txtName, ui.txtNameKana})
        onLostFocus(box, [] { hosyouGlobals().markDesignChanged(); });
    connect(ui.chkCredit, &platform::ui::CheckBox::Click, this, [] { hosyouGlobals().markDesignChanged(); });

    connect(ui.cbYear, &platform::ui::ComboBox::Click, this, &frmHosyou::cbYear_Click);
    onLostFocus(ui.txtYear, [this] { txtYear_LostFocus(); });
    onLostFocus(ui.txtMonth, [this] { txtMonth_LostFocus(); });
    onLostFocus(ui.txtDay, [this] { txtDay_LostFocus(); });
    onLostFocus(ui.txtYears, [this] { txtYears_LostFocus(); });
    onLostFocus(ui.txtCalDate, [this] { txtCalDate_LostFocus(); });
    onLostFocus(ui.txtZeiRitu, [this] { txtZeiRitu_LostFocus(); });
    onLostFocus(ui.txtBeforeCnt, [this] { txtBeforeCnt_LostFocus(); });
    ui.txtCalDate->installEventFilter(new ClickFilter(ui.txtCalDate, [this] { txtCalDate_Click(); }));

    onKeyUp(ui.txtCalDate, [this](QKeyEvent &event) { return isEnterKey(event) && txtCalDate_Enter(); });
    onKeyUp(ui.txtYears, [this](QKeyEvent &event) { return isEnterKey(event) && txtYears_Enter(); });
    onKeyUp(ui.txtZeiRitu, [this](QKeyEvent &event) { return isEnterKey(event) && txtZeiRitu_Enter(); });
}

void frmHosyou::F_YearCheck()
{
    hosyouGlobals().markDesignChanged();
    const QDate today = platform::ui::seams().clock().today();
    const BirthDateCheck check = checkBirthDate(
        {ui.cbYear->text(), ui.txtYear->text(), ui.txtMonth->text(), ui.txtDay->text(), m_Nengou}, today);
    putText(ui.txtYear, check.boxes.year);
    putText(ui.txtMonth, check.boxes.month);
    putText(ui.txtDay, check.boxes.day);
    m_Nengou = check.boxes.yearEra;
    if (check.ageCleared)
        ui.txtYears->clear();
    if (!check.birthDate.isValid())
        return;

    // A complete date: it becomes the insured's birth date and gives the age.
    hosyouGlobals().g_HihoBirthday = F_GetWarekiDate(
        QStringLiteral("%1/%2/%3").arg(check.birthDate.year()).arg(check.birthDate.month()).arg(check.birthDate.day()),
        QString());
    F_SetYearsOld();
    m_Year = ui.txtYear->text();
    m_Month = ui.txtMonth->text();
    m_Day = ui.txtDay->text();
    m_Years = ui.txtYears->text();
    F_ClearKingaku();
}

void frmHosyou::F_ToSeirekiChange()
{
    if (!ui.txtYear->text().isEmpty())
        putText(ui.txtYear, yearToWestern(ui.txtYear->text(), m_Nengou));
}

void frmHosyou::F_ToWarekiChange() { putText(ui.txtYear, yearToEra(ui.txtYear->text(), ui.cbYear->text())); }

void frmHosyou::cbYear_Click() { F_YearCheck(); }

void frmHosyou::txtYear_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> year = birthYearOnLeaving(ui.txtYear->text(), ui.cbYear->text());
    if (!year) {
        ui.txtYear->clear();
        return;
    }
    putText(ui.txtYear, *year);
    F_YearCheck();
}

void frmHosyou::txtMonth_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> month = birthMonthOnLeaving(ui.txtMonth->text());
    if (!month) {
        ui.txtMonth->clear();
        return;
    }
    putText(ui.txtMonth, *month);
    F_YearCheck();
}

void frmHosyou::txtDay_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> day = birthDayOnLeaving(ui.txtDay->text());
    if (!day) {
        ui.txtDay->clear();
        return;
    }
    putText(ui.txtDay, *day);
    F_YearCheck();
}

void frmHosyou::txtYears_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> age = ageOnLeaving(ui.txtYears->text());
    if (!age) {
        ui.txtYears->clear();
        return;
    }
    putText(ui.txtYears, *age);
    // An age that is not the one the accepted birth date gave was typed by
    // the operator: it replaces the birth date.
    const bool typed = ui.txtYear->text() != m_Year || ui.txtMonth->text() != m_Month || ui.txtDay->text() != m_Day
                       || ui.txtYears->text() != m_Years;
    if (!typed)
        return;
    ui.txtYear->clear();
    ui.txtMonth->clear();
    ui.txtDay->clear();
    hosyouGlobals().g_HihoBirthday.clear();
    F_ClearKingaku();
}

void frmHosyou::txtCalDate_Click()
{
    // The era form is hard to edit: the operator edits the date as yyyy/m/d.
    putText(ui.txtCalDate, calculationDateForEditing(ui.txtCalDate->text()));
}

void frmHosyou::txtCalDate_LostFocus() { F_ContentChange(QStringLiteral("計算基準日"), -1); }

void frmHosyou::txtZeiRitu_LostFocus() { F_ContentChange(QStringLiteral("実効税率"), -1); }

void frmHosyou::txtBeforeCnt_LostFocus()
{
    // A count of advance payments: a whole number, 0 for anything else.
    putText(ui.txtBeforeCnt, formatSuchi(ui.txtBeforeCnt->text(), QStringLiteral("ZERO")).toString());
    F_ClearKingaku();
}

bool frmHosyou::txtCalDate_Enter()
{
    // On to the insured's name, or the tax rate, or the chosen sex, whichever
    // the relationship shows.
    QWidget *next = nullptr;
    if (!ui.txtName->isHidden())
        next = ui.txtName;
    else if (!ui.txtZeiRitu->isHidden())
        next = ui.txtZeiRitu;
    else
        next = ui.optMale->value() ? static_cast<QWidget *>(ui.optMale) : ui.optFemale;
    return moveFocusTo(next);
}

bool frmHosyou::txtYears_Enter() { return moveFocusTo(ui.cbHokenSyu(0)); }

bool frmHosyou::txtZeiRitu_Enter() { return moveFocusTo(ui.txtOkyakuName); }

bool frmHosyou::moveFocusTo(QWidget *target)
{
    // A target that cannot take the focus leaves it where it is.
    if (!target || !target->isEnabled() || target->isHidden())
        return false;
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace plenora
