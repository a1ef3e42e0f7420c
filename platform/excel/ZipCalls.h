#pragma once

// The calls of the workbook engine into the zip library (libzip), which is
// loaded at the first workbook read or written instead of with the program.
//
// Linked with the program, libzip and what it brings (the bzip2 library, and
// the shared crypto library, which the program links as an archive instead)
// were loaded and linked at every start before main() ran, for a library
// that only a workbook's package uses. The functions below have the names and the
// signatures of those of <zip.h> that ZipArchive calls, in the namespace
// libzip (libzip::zip_open_from_source(...)). Each loads libzip (by its
// soname, once a process) at its first call and calls the library's own. A
// library that cannot be loaded throws ExcelError(FileWrite), naming it;
// load() lets a reader throw its own code first.
//
// ZipArchive includes this header in place of <zip.h> and calls libzip
// through it only (the program does not link libzip).
#include "platform/excel/ExcelError.h"

#include <zip.h>

namespace platform::excel::libzip {

// Loads the library now; throws ExcelError(`code`) naming it when it cannot be
// loaded or lacks one of the functions below.
void load(ExcelErrorCode code);

int zip_close(zip_t *archive);
void zip_discard(zip_t *archive);
void zip_error_fini(zip_error_t *error);
void zip_error_init(zip_error_t *error);
void zip_error_set(zip_error_t *error, int ze, int se);
const char *zip_error_strerror(zip_error_t *error);
zip_int64_t zip_error_to_data(const zip_error_t *error, void *data, zip_uint64_t length);
int zip_fclose(zip_file_t *file);
zip_int64_t zip_file_add(zip_t *archive, const char *name, zip_source_t *source, zip_flags_t flags);
int zip_file_set_mtime(zip_t *archive, zip_uint64_t index, time_t mtime, zip_flags_t flags);
zip_file_t *zip_fopen_index(zip_t *archive, zip_uint64_t index, zip_flags_t flags);
zip_int64_t zip_fread(zip_file_t *file, void *buffer, zip_uint64_t length);
zip_int64_t zip_get_num_entries(zip_t *archive, zip_flags_t flags);
zip_t *zip_open_from_source(zip_source_t *source, int flags, zip_error_t *error);
int zip_set_file_compression(zip_t *archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level);
zip_source_t *zip_source_buffer(zip_t *archive, const void *data, zip_uint64_t length, int freeData);
zip_source_t *zip_source_buffer_create(const void *data, zip_uint64_t length, int freeData, zip_error_t *error);
int zip_source_close(zip_source_t *source);
void zip_source_free(zip_source_t *source);
zip_source_t *zip_source_function(zip_t *archive, zip_source_callback callback, void *userdata);
void zip_source_keep(zip_source_t *source);
int zip_source_open(zip_source_t *source);
zip_int64_t zip_source_read(zip_source_t *source, void *data, zip_uint64_t length);
int zip_source_stat(zip_source_t *source, zip_stat_t *stat);
int zip_stat_index(zip_t *archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t *stat);
void zip_stat_init(zip_stat_t *stat);

} // namespace platform::excel::libzip
