#pragma once

namespace platform::excel {

// The helper of the spreadsheet service (spreadsheet_service.py), built into
// the program so that it never runs a file another hand could have changed.
const char *spreadsheetServiceScript();

} // namespace platform::excel
