/*
 * Forwards each libzip call to a function pointer that was looked up in the library at run time.
 * The first call to reach zip() fills one table of pointers, shared by the whole process, and
 * later calls only read it. A failed load is remembered in the same table, so each later call
 * throws instead of going through a null pointer. Results of libzip itself pass through unchanged:
 * its error codes and null pointers are not turned into exceptions here, and the caller checks
 * them.
 */
#include "platform/excel/ZipCalls.h"

#include "platform/loader/LoadedLibrary.h"

namespace platform::excel {

namespace {

// The library's functions, looked up once.
struct Zip
{
    // The types come from the declarations in <zip.h>. Inside decltype the function is only named,
    // not used, so this needs no symbol of libzip at link time.
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_error_fini) errorFini = nullptr;
    decltype(&::zip_error_init) errorInit = nullptr;
    decltype(&::zip_error_set) errorSet = nullptr;
    decltype(&::zip_error_strerror) errorStrerror = nullptr;
    decltype(&::zip_error_to_data) errorToData = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    decltype(&::zip_file_add) fileAdd = nullptr;
    decltype(&::zip_file_set_mtime) fileSetMtime = nullptr;
    decltype(&::zip_fopen_index) fopenIndex = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_get_num_entries) getNumEntries = nullptr;
    decltype(&::zip_open_from_source) openFromSource = nullptr;
    decltype(&::zip_set_file_compression) setFileCompression = nullptr;
    decltype(&::zip_source_buffer) sourceBuffer = nullptr;
    decltype(&::zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&::zip_source_close) sourceClose = nullptr;
    decltype(&::zip_source_free) sourceFree = nullptr;
    decltype(&::zip_source_function) sourceFunction = nullptr;
    decltype(&::zip_source_keep) sourceKeep = nullptr;
    decltype(&::zip_source_open) sourceOpen = nullptr;
    decltype(&::zip_source_read) sourceRead = nullptr;
    decltype(&::zip_source_stat) sourceStat = nullptr;
    decltype(&::zip_stat_index) statIndex = nullptr;
    decltype(&::zip_stat_init) statInit = nullptr;
    // Empty when the table can be used; otherwise the text that zip() puts into its exception.
    QString failure;
};

Zip loaded()
{
    Zip z;
    // Kept loaded for the rest of the process, as a linked library is.
    platform::loader::LoadedLibrary library(PLENORA_LIBZIP_SONAME, u"the zip library");
    // Name and member are paired by hand. zip_error_init and zip_error_fini, for example, have the
    // same type, so the compiler would not notice the two being swapped.
    library.find("zip_close", z.close);
    library.find("zip_discard", z.discard);
    library.find("zip_error_fini", z.errorFini);
    library.find("zip_error_init", z.errorInit);
    library.find("zip_error_set", z.errorSet);
    library.find("zip_error_strerror", z.errorStrerror);
    library.find("zip_error_to_data", z.errorToData);
    library.find("zip_fclose", z.fclose);
    library.find("zip_file_add", z.fileAdd);
    library.find("zip_file_set_mtime", z.fileSetMtime);
    library.find("zip_fopen_index", z.fopenIndex);
    library.find("zip_fread", z.fread);
    library.find("zip_get_num_entries", z.getNumEntries);
    library.find("zip_open_from_source", z.openFromSource);
    library.find("zip_set_file_compression", z.setFileCompression);
    library.find("zip_source_buffer", z.sourceBuffer);
    library.find("zip_source_buffer_create", z.sourceBufferCreate);
    library.find("zip_source_close", z.sourceClose);
    library.find("zip_source_free", z.sourceFree);
    library.find("zip_source_function", z.sourceFunction);
    library.find("zip_source_keep", z.sourceKeep);
    library.find("zip_source_open", z.sourceOpen);
    library.find("zip_source_read", z.sourceRead);
    library.find("zip_source_stat", z.sourceStat);
    library.find("zip_stat_index", z.statIndex);
    library.find("zip_stat_init", z.statInit);
    // Read after the last lookup, so that a function not found counts as well as a library not
    // loaded.
    z.failure = library.failure();
    return z;
}

// code matters only when the table is unusable: it chooses the error thrown by this call and is
// not stored.
const Zip &zip(ExcelErrorCode code = ExcelErrorCode::FileWrite)
{
    // Initialized once, also when several threads arrive together. A failure stays too: loading is
    // not tried again in this process.
    static const Zip z = loaded();
    if (!z.failure.isEmpty())
        throw ExcelError(code, z.failure);
    return z;
}

} // namespace

namespace libzip {

// Wanted only for the throw. ZipArchive::fromBytes calls it before its first other call, which
// would report FileWrite for a package being read.
void load(ExcelErrorCode code) { zip(code); }

int zip_close(zip_t *archive) { return zip().close(archive); }

// ArchiveCloser calls this from a destructor, where a throw would end the program. It has an
// archive to discard only if the library was loaded, so zip() does not throw there.
void zip_discard(zip_t *archive) { zip().discard(archive); }

void zip_error_fini(zip_error_t *error) { zip().errorFini(error); }

void zip_error_init(zip_error_t *error) { zip().errorInit(error); }

void zip_error_set(zip_error_t *error, int ze, int se) { zip().errorSet(error, ze, se); }

const char *zip_error_strerror(zip_error_t *error) { return zip().errorStrerror(error); }

zip_int64_t zip_error_to_data(const zip_error_t *error, void *data, zip_uint64_t length)
{
    return zip().errorToData(error, data, length);
}

int zip_fclose(zip_file_t *file) { return zip().fclose(file); }

// On success the archive owns source; on a negative result it is still the caller's to free.
zip_int64_t zip_file_add(zip_t *archive, const char *name, zip_source_t *source, zip_flags_t flags)
{
    return zip().fileAdd(archive, name, source, flags);
}

int zip_file_set_mtime(zip_t *archive, zip_uint64_t index, time_t mtime, zip_flags_t flags)
{
    return zip().fileSetMtime(archive, index, mtime, flags);
}

zip_file_t *zip_fopen_index(zip_t *archive, zip_uint64_t index, zip_flags_t flags)
{
    return zip().fopenIndex(archive, index, flags);
}

zip_int64_t zip_fread(zip_file_t *file, void *buffer, zip_uint64_t length) { return zip().fread(file, buffer, length); }

zip_int64_t zip_get_num_entries(zip_t *archive, zip_flags_t flags) { return zip().getNumEntries(archive, flags); }

// Takes over source only when it succeeds. After a null result the caller still has to free it.
zip_t *zip_open_from_source(zip_source_t *source, int flags, zip_error_t *error)
{
    return zip().openFromSource(source, flags, error);
}

int zip_set_file_compression(zip_t *archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level)
{
    return zip().setFileCompression(archive, index, method, level);
}

// With freeData 0 the bytes stay the caller's and must live until the archive is closed, since
// libzip reads them only then.
zip_source_t *zip_source_buffer(zip_t *archive, const void *data, zip_uint64_t length, int freeData)
{
    return zip().sourceBuffer(archive, data, length, freeData);
}

zip_source_t *zip_source_buffer_create(const void *data, zip_uint64_t length, int freeData, zip_error_t *error)
{
    return zip().sourceBufferCreate(data, length, freeData, error);
}

int zip_source_close(zip_source_t *source) { return zip().sourceClose(source); }

void zip_source_free(zip_source_t *source) { zip().sourceFree(source); }

zip_source_t *zip_source_function(zip_t *archive, zip_source_callback callback, void *userdata)
{
    return zip().sourceFunction(archive, callback, userdata);
}

// Adds a reference, which needs a zip_source_free of its own. ZipArchive::toBytes relies on it to
// read the buffer after zip_close has dropped the archive's reference.
void zip_source_keep(zip_source_t *source) { zip().sourceKeep(source); }

int zip_source_open(zip_source_t *source) { return zip().sourceOpen(source); }

zip_int64_t zip_source_read(zip_source_t *source, void *data, zip_uint64_t length)
{
    return zip().sourceRead(source, data, length);
}

int zip_source_stat(zip_source_t *source, zip_stat_t *stat) { return zip().sourceStat(source, stat); }

int zip_stat_index(zip_t *archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t *stat)
{
    return zip().statIndex(archive, index, flags, stat);
}

void zip_stat_init(zip_stat_t *stat) { zip().statInit(stat); }

} // namespace libzip

} // namespace platform::excel
