/*
 * Keeps two separate tables of callbacks by name, one showing forms, one releasing saved entries;
 * registering a name again replaces its callback.
 */
#include "plan/design/HosyouForms.h"

#include <QHash>

namespace plenora::HosyouForms {

namespace {

QHash<QString, Show> &forms()
{
    // Built on first use, so registrations made during static initialization find it ready.
    static QHash<QString, Show> registered;
    return registered;
}

QHash<QString, Release> &savedEntries()
{
    static QHash<QString, Release> registered;
    return registered;
}

} // namespace

void registerForm(const QString &name, Show showForm)
{
    if (showForm)
        forms().insert(name, std::move(showForm));
    else
        forms().remove(name);
}

bool isRegistered(const QString &name) { return forms().contains(name); }

bool show(const QString &name, QWidget *owner)
{
    // A copy: the form may register or remove forms while it is open.
    const Show showForm = forms().value(name);
    // An unknown name gives an empty function.
    if (!showForm)
        return false;
    showForm(owner);
    return true;
}

void registerSavedEntries(const QString &name, Release release)
{
    if (release)
        savedEntries().insert(name, std::move(release));
    else
        savedEntries().remove(name);
}

bool hasSavedEntries(const QString &name) { return savedEntries().contains(name); }

void releaseSavedEntries()
{
    // Copied out first, so a callback may change the table during the loop; the order is
    // unspecified.
    const QList<Release> releases = savedEntries().values();
    for (const Release &release : releases)
        release();
}

} // namespace plenora::HosyouForms
