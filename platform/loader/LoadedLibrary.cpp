/*
 * Opens the library in the constructor, resolves names on it afterwards and keeps the first
 * failure as text.
 */
#include "platform/loader/LoadedLibrary.h"

#include <dlfcn.h>

namespace platform::loader {

LoadedLibrary::LoadedLibrary(const char *soname, QStringView what)
    : m_soname(soname)
    , m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle) {
        // Read once into a variable, because dlerror() clears the pending message and a second
        // call would return null.
        const char *why = ::dlerror();
        m_failure = QStringLiteral("%1 %2 cannot be loaded: %3")
                        .arg(what, QLatin1StringView(soname), QString::fromLocal8Bit(why ? why : ""));
    }
}

void *LoadedLibrary::symbol(const char *name)
{
    if (!m_handle)
        return nullptr;
    void *found = ::dlsym(m_handle, name);
    if (!found && m_failure.isEmpty())
        m_failure = QStringLiteral("%1 lacks %2").arg(QLatin1StringView(m_soname), QLatin1StringView(name));
    return found;
}

} // namespace platform::loader
