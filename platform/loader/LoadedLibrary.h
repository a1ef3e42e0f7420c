#pragma once

#include <QString>

// A shared library loaded at its first use instead of at the program's start,
// by its soname, and its functions looked up by name:
//
//   static const Zip z = [] {
//       Zip z;
//       platform::loader::LoadedLibrary library(PLENORA_LIBZIP_SONAME, u"the zip library");
//       library.find("zip_close", z.close);
//       ...
//       z.failure = library.failure();
//       return z;
//   }();
//
// The library stays loaded for the rest of the process, as a linked one does;
// its symbols are not made visible to other libraries (RTLD_LOCAL).
namespace platform::loader {

class LoadedLibrary
{
public:
    // Loads `soname` (a soname, or the path of a module of the programs' own)
    // with every symbol resolved now; `what` names the library in the failure
    // ("the zip library"). `soname` must outlive the lookups.
    LoadedLibrary(const char *soname, QStringView what);

    // Sets `function` to the library's function `name`, or to null; the first
    // function missing is said in failure(). Nothing is looked up in a library
    // that could not be loaded.
    template <typename F>
    void find(const char *name, F &function)
    {
        function = reinterpret_cast<F>(symbol(name));
    }

    // Empty when the library was loaded and had every function asked for;
    // otherwise "<what> <soname> cannot be loaded: <why>" or "<soname> lacks <name>".
    const QString &failure() const { return m_failure; }

private:
    void *symbol(const char *name);

    const char *m_soname;
    void *m_handle = nullptr;
    QString m_failure;
};

} // namespace platform::loader
