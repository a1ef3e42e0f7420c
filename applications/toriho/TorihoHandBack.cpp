#include "applications/toriho/TorihoHandBack.h"

#include <QHash>

namespace plenora::TorihoHandBack {

namespace {

QHash<QString, Receiver> &receivers()
{
    static QHash<QString, Receiver> table;
    return table;
}

} // namespace

const QStringList &productNames()
{
    // clang-format off
    static const QStringList names = {
        QStringLiteral("ガン収入保障保険"),
        QStringLiteral("ガン治療保険"),
        QStringLiteral("終身医療(09)(CV有) <ルミエルプラス>"),
        QStringLiteral("無解約終身医療(09)(CV無) <ルミエル>"),
        QStringLiteral("無解約終身医療(12) <ヴェルナ>"),
        QStringLiteral("入院保障保険（終身型 09）"),
        QStringLiteral("低払いもどし金型定期保険<LTTP>"),
        QStringLiteral("初期低払いもどし金型逓増定期保険"),
        QStringLiteral("限定告知型終身医療 <ピオニア(60日)>"),
        QStringLiteral("生活障害保障型定期保険"),
        QStringLiteral("限定告知型定期保険<ｸﾚｱﾄ>"),
        QStringLiteral("無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"),
    };
    // clang-format on
    return names;
}

bool registerForm(const QString &name, Receiver receiver)
{
    if (!productNames().contains(name))
        return false;
    if (receiver)
        receivers().insert(name, std::move(receiver));
    else
        receivers().remove(name);
    return true;
}

bool handBack(const QString &name, const std::shared_ptr<CLS_TORIHO> &report)
{
    const auto it = receivers().constFind(name);
    if (it == receivers().constEnd())
        return false;
    (*it)(report);
    return true;
}

void reset() { receivers().clear(); }

} // namespace plenora::TorihoHandBack
