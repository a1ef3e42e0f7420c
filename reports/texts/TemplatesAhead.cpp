#include "reports/texts/TemplatesAhead.h"

#include "writers/kit/TemplateFolder.h"

#include "platform/excel/ParsedAhead.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace plenora::reports {

using namespace Qt::StringLiterals;

void parseIllustrationTemplatesAhead(const TemplatesAhead &offered)
{
    const std::optional<QString> folder = kit::templateFolder();
    if (!folder)
        return;
    // In the order a run opens them (both writers begin with the
    // intention-grasp sheet), so that a run made at once waits for no parse
    // of a template it opens later.
    QStringList names{u"意向把握確認"_s};
    if (offered.landscape) {
        names << u"横設計書_表紙"_s;
    } else {
        names << u"設計書_表紙"_s << u"設計書_個別設計書19"_s << u"設計書_個別設計書"_s;
        if (offered.paidUp)
            names << u"設計書_払済試算書"_s;
        if (offered.paymentChange)
            names << u"設計書_払方変更"_s;
    }
    // The writers name the files by their old names (".xls", ".xlt"); the
    // folder holds them under the new ones.
    QStringList paths;
    const QDir dir(*folder);
    for (const QString &name : names) {
        for (const QString &suffix : {u".xlsx"_s, u".xltx"_s}) {
            const QString path = dir.filePath(name + suffix);
            if (QFileInfo(path).isFile())
                paths << path;
        }
    }
    platform::excel::parseAhead(paths);
}

void finishIllustrationTemplatesAhead() { platform::excel::finishParsingAhead(); }

} // namespace plenora::reports
