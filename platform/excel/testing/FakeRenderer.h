#pragma once

#include "platform/excel/SpreadsheetProgram.h"

#include <QFile>
#include <QTemporaryDir>

namespace platform::excel::testing {

// A stand-in for LibreOffice while it lives: its conversion writes an empty
// PDF at once, so that printing a workbook reaches the print sink without
// rendering it (for tests of print runs, not of what is printed).
class ScopedFakeRenderer
{
public:
    ScopedFakeRenderer()
    {
        const QString script = m_dir.filePath(QStringLiteral("soffice"));
        QFile f(script);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\nout=; for a; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; last=$a; done\n"
                    "name=$(basename \"$last\" .xlsx)\nprintf '%%PDF-1.4\\n%%%%EOF\\n' > \"$out/$name.pdf\"\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        SpreadsheetProgram::setExecutable(script);
    }
    ~ScopedFakeRenderer() { SpreadsheetProgram::setExecutable(QString()); }
    ScopedFakeRenderer(const ScopedFakeRenderer &) = delete;
    ScopedFakeRenderer &operator=(const ScopedFakeRenderer &) = delete;

private:
    QTemporaryDir m_dir;
};

} // namespace platform::excel::testing
