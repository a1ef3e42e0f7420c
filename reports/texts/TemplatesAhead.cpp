#include "reports/texts/TemplatesAhead.h"

#include "writers/kit/TemplateFolder.h"

#include "platform/excel/ParsedAhead.h"
#include "platform/excel/Workbooks.h"

#include <QDir>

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
    // of a template it opens later. Each by the name its writer opens, the
    // old one (".xls", ".xlt"), whose file the folder holds under the new
    // name: the sheets of a name's other kind (the sum table's ".xltx" beside
    // the value table's ".xlsx") are no part of these runs.
    QStringList names{u"意向把握確認.xls"_s};
    if (offered.landscape) {
        names << u"横設計書_表紙.xls"_s;
    } else {
        names << u"設計書_表紙.xls"_s << u"設計書_個別設計書19.xls"_s << u"設計書_個別設計書.xls"_s;
        if (offered.paidUp)
            names << u"設計書_払済試算書.xlt"_s;
        if (offered.paymentChange)
            names << u"設計書_払方変更.xlt"_s;
    }
    QStringList paths;
    const QDir dir(*folder);
    for (const QString &name : names) {
        if (const QString path = platform::excel::Workbooks::packageFileOf(dir.filePath(name)); !path.isEmpty())
            paths << path;
    }
    platform::excel::parseAhead(paths);
}

void finishIllustrationTemplatesAhead() { platform::excel::finishParsingAhead(); }

} // namespace plenora::reports
