#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace platform::ui {

namespace {

struct Text
{
    const char *context;
    const char *source;
    const char16_t *japanese;
};

// Texts of Qt's dialogs that Qt's Japanese translation lacks (they came with
// Qt 6 and were left in English): the type of a folder in the save dialog's
// list, and the page range and two-sided choices of the print dialog.
const Text missingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", u"フォルダ"},
    {"QAbstractFileIconProvider", "Drive", u"ドライブ"},
    {"QAbstractFileIconProvider", "File", u"ファイル"},
    {"QAbstractFileIconProvider", "%1 File", u"%1 ファイル"},
    {"QPrintSettingsOutput", "Pages", u"ページ指定"},
    {"QPrintSettingsOutput", "Double Sided Printing", u"両面印刷"},
    {"QPrintSettingsOutput", "Off", u"片面"},
    {"QPrintSettingsOutput", "Long side binding", u"長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", u"短辺綴じ"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"印刷するページを「,」で区切って指定します。範囲は二つのページ番号を「-」でつなぎます。"
     u"例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
};

// Qt's Japanese texts, with the ones it lacks.
class JapaneseQtTranslator final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (context && sourceText) {
            for (const Text &t : missingTexts) {
                if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
                    return QString::fromUtf16(t.japanese);
            }
        }
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

} // namespace

QTranslator *installQtTranslations(QCoreApplication &app)
{
    auto *translator = new JapaneseQtTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        qWarning("Qt's Japanese texts (qtbase_ja.qm) are not in %s", qPrintable(folder));
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace platform::ui
