#pragma once

#include <QString>

namespace install {

// The table of the demo products as docs/rates.md shows it: one Markdown row
// per product of the catalogue (code, display name, list, katas, terms, ages
// and sum limits), main products first, then the riders with the main
// products they attach to. Generated from demoProducts(), so the document
// follows the data; a test compares the two.
QString catalogueMarkdown();

} // namespace install
