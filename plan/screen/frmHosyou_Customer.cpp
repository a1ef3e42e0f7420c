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
    for (platform::ui::TextBox *box : {txtOkyakuName, txtOkyakuNameKana, txtCalDate, txtName, txtNameKana, txtZeiRitu,
                                       txtYear, txtMonth, txtDay, txtYears, txtBeforeCnt})
        selectAllOnFocus(box);
    for (int row = 0; row < RowCount; ++row)
        selectAllOnFocus(txtHokenSum(row));

    for (platform::ui::TextBox *box : {txtOkyakuName, txtOkyakuNameKana, txtName, txtNameKana})
        onLostFocus(box, [] { hosyouGlobals().markDesignChanged(); });
    connect(chkCredit, &platform::ui::CheckBox::Click, this, [] { hosyouGlobals().markDesignChanged(); });

    connect(cbYear, &platform::ui::ComboBox::Click, this, &frmHosyou::cbYear_Click);
    onLostFocus(txtYear, [this] { txtYear_LostFocus(); });
    onLostFocus(txtMonth, [this] { txtMonth_LostFocus(); });
    onLostFocus(txtDay, [this] { txtDay_LostFocus(); });
    onLostFocus(txtYears, [this] { txtYears_LostFocus(); });
    onLostFocus(txtCalDate, [this] { txtCalDate_LostFocus(); });
    onLostFocus(txtZeiRitu, [this] { txtZeiRitu_LostFocus(); });
    onLostFocus(txtBeforeCnt, [this] { txtBeforeCnt_LostFocus(); });
    txtCalDate->installEventFilter(new ClickFilter(txtCalDate, [this] { txtCalDate_Click(); }));

    onKeyUp(txtCalDate, [this](QKeyEvent &event) { return isEnterKey(event) && txtCalDate_Enter(); });
    onKeyUp(txtYears, [this](QKeyEvent &event) { return isEnterKey(event) && txtYears_Enter(); });
    onKeyUp(txtZeiRitu, [this](QKeyEvent &event) { return isEnterKey(event) && txtZeiRitu_Enter(); });
}

void frmHosyou::F_YearCheck()
{
    hosyouGlobals().markDesignChanged();
    const QDate today = platform::ui::seams().clock().today();
    const BirthDateCheck check =
        checkBirthDate({cbYear->text(), txtYear->text(), txtMonth->text(), txtDay->text(), m_Nengou}, today);
    putText(txtYear, check.boxes.year);
    putText(txtMonth, check.boxes.month);
    putText(txtDay, check.boxes.day);
    m_Nengou = check.boxes.yearEra;
    if (check.ageCleared)
        txtYears->clear();
    if (!check.birthDate.isValid())
        return;

    // A complete date: it becomes the insured's birth date and gives the age.
    hosyouGlobals().g_HihoBirthday = F_GetWarekiDate(
        QStringLiteral("%1/%2/%3").arg(check.birthDate.year()).arg(check.birthDate.month()).arg(check.birthDate.day()),
        QString());
    F_SetYearsOld();
    m_Year = txtYear->text();
    m_Month = txtMonth->text();
    m_Day = txtDay->text();
    m_Years = txtYears->text();
    F_ClearKingaku();
}

void frmHosyou::F_ToSeirekiChange()
{
    if (!txtYear->text().isEmpty())
        putText(txtYear, yearToWestern(txtYear->text(), m_Nengou));
}

void frmHosyou::F_ToWarekiChange() { putText(txtYear, yearToEra(txtYear->text(), cbYear->text())); }

void frmHosyou::cbYear_Click() { F_YearCheck(); }

void frmHosyou::txtYear_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> year = birthYearOnLeaving(txtYear->text(), cbYear->text());
    if (!year) {
        txtYear->clear();
        return;
    }
    putText(txtYear, *year);
    F_YearCheck();
}

void frmHosyou::txtMonth_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> month = birthMonthOnLeaving(txtMonth->text());
    if (!month) {
        txtMonth->clear();
        return;
    }
    putText(txtMonth, *month);
    F_YearCheck();
}

void frmHosyou::txtDay_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> day = birthDayOnLeaving(txtDay->text());
    if (!day) {
        txtDay->clear();
        return;
    }
    putText(txtDay, *day);
    F_YearCheck();
}

void frmHosyou::txtYears_LostFocus()
{
    hosyouGlobals().markDesignChanged();
    const std::optional<QString> age = ageOnLeaving(txtYears->text());
    if (!age) {
        txtYears->clear();
        return;
    }
    putText(txtYears, *age);
    // An age that is not the one the accepted birth date gave was typed by
    // the operator: it replaces the birth date.
    const bool typed = txtYear->text() != m_Year || txtMonth->text() != m_Month || txtDay->text() != m_Day
                       || txtYears->text() != m_Years;
    if (!typed)
        return;
    txtYear->clear();
    txtMonth->clear();
    txtDay->clear();
    hosyouGlobals().g_HihoBirthday.clear();
    F_ClearKingaku();
}

void frmHosyou::txtCalDate_Click()
{
    // The era form is hard to edit: the operator edits the date as yyyy/m/d.
    putText(txtCalDate, calculationDateForEditing(txtCalDate->text()));
}

void frmHosyou::txtCalDate_LostFocus() { F_ContentChange(QStringLiteral("計算基準日"), -1); }

void frmHosyou::txtZeiRitu_LostFocus() { F_ContentChange(QStringLiteral("実効税率"), -1); }

void frmHosyou::txtBeforeCnt_LostFocus()
{
    // A count of advance payments: a whole number, 0 for anything else.
    putText(txtBeforeCnt, formatSuchi(txtBeforeCnt->text(), QStringLiteral("ZERO")).toString());
    F_ClearKingaku();
}

bool frmHosyou::txtCalDate_Enter()
{
    // On to the insured's name, or the tax rate, or the chosen sex, whichever
    // the relationship shows.
    QWidget *next = nullptr;
    if (!txtName->isHidden())
        next = txtName;
    else if (!txtZeiRitu->isHidden())
        next = txtZeiRitu;
    else
        next = optMale->value() ? static_cast<QWidget *>(optMale) : optFemale;
    return moveFocusTo(next);
}

bool frmHosyou::txtYears_Enter() { return moveFocusTo(cbHokenSyu(0)); }

bool frmHosyou::txtZeiRitu_Enter() { return moveFocusTo(txtOkyakuName); }

bool frmHosyou::moveFocusTo(QWidget *target)
{
    // A target that cannot take the focus leaves it where it is.
    if (!target || !target->isEnabled() || target->isHidden())
        return false;
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace plenora
