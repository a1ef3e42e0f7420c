#pragma once

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ControlTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <span>

namespace platform::ui::doubles {

// What of a built form does not match its control table: one line per
// control that is missing, of another kind, under another parent, at
// another place, or with another limit, input mode or state. Empty when
// every row stands where its table puts it. A form's test calls it with the
// form's table:
//     EXPECT_EQ(tableMismatches(form, frmX::controlTable()), QStringList());
inline QStringList tableMismatches(const QWidget &form, std::span<const ControlSpec> table)
{
    QStringList problems;
    const auto kindMatches = [](ControlKind kind, QWidget *w) -> bool {
        switch (kind) {
        case ControlKind::Label: return qobject_cast<QLabel *>(w) && !qobject_cast<Label *>(w);
        case ControlKind::ClickLabel: return qobject_cast<Label *>(w) != nullptr;
        case ControlKind::Frame: return qobject_cast<QGroupBox *>(w) != nullptr;
        case ControlKind::Panel: return w->metaObject() == &QFrame::staticMetaObject;
        case ControlKind::TextBox: return qobject_cast<TextBox *>(w) != nullptr;
        case ControlKind::MultiLineTextBox: return qobject_cast<MultiLineTextBox *>(w) != nullptr;
        case ControlKind::ComboBox: return qobject_cast<ComboBox *>(w) != nullptr;
        case ControlKind::CheckBox: return qobject_cast<CheckBox *>(w) != nullptr;
        case ControlKind::OptionButton: return qobject_cast<OptionButton *>(w) != nullptr;
        case ControlKind::Button: return qobject_cast<QPushButton *>(w) != nullptr;
        case ControlKind::ListBox: return qobject_cast<ListBox *>(w) != nullptr;
        }
        return false;
    };
    for (const ControlSpec &row : table) {
        const QString name = row.name.toString();
        QWidget *w = findControl(&form, name);
        if (!w) {
            problems << name + QStringLiteral(": missing");
            continue;
        }
        if (!kindMatches(row.kind, w))
            problems << name + QStringLiteral(": another kind (") + QString::fromLatin1(w->metaObject()->className())
                            + u')';
        const QWidget *parent = row.parent.isEmpty() ? &form : findControl(&form, row.parent.toString());
        if (w->parentWidget() != parent)
            problems << name + QStringLiteral(": another parent");
        const QRect place = twipsRect(row.place.left, row.place.top, row.place.width, row.place.height);
        if (w->geometry() != place)
            problems << name + QStringLiteral(": placed elsewhere");
        if (auto *box = qobject_cast<TextBox *>(w); box && box->maxLength() != row.limit)
            problems << name + QStringLiteral(": another limit");
        if (auto *box = qobject_cast<MultiLineTextBox *>(w); box && box->maxLength() != row.limit)
            problems << name + QStringLiteral(": another limit");
        if (row.input != ImeMode::NoControl && imeMode(w) != row.input)
            problems << name + QStringLiteral(": another input mode");
        const bool disabled = hasState(row.state, ControlState::Locked) || hasState(row.state, ControlState::Disabled);
        if (w->isEnabledTo(w->parentWidget()) == disabled)
            problems << name + (disabled ? QStringLiteral(": enabled") : QStringLiteral(": disabled"));
        if (w->isHidden() != hasState(row.state, ControlState::Hidden))
            problems << name + (w->isHidden() ? QStringLiteral(": hidden") : QStringLiteral(": shown"));
    }
    return problems;
}

} // namespace platform::ui::doubles
