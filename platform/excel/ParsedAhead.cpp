#include "platform/excel/ParsedAhead.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"

#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

#include <exception>
#include <future>
#include <mutex>

namespace platform::excel {

namespace {

Q_LOGGING_CATEGORY(lcParsedAhead, "plenora.excel.ahead")

// A parsed workbook and the application it was parsed in (kept with it).
struct Parsed : ParsedWorkbook
{
    std::shared_ptr<Application> app;
};

// The files parsed or being parsed, by absolute path. Never destroyed: the
// process's last openings may come during its end.
struct Store
{
    std::mutex lock;
    QHash<QString, std::shared_future<std::shared_ptr<const Parsed>>> files;
    std::future<void> thread;
};

Store &store()
{
    static Store *s = new Store;
    return *s;
}

std::shared_ptr<const Parsed> parse(const QString &path)
{
    try {
        auto app = std::make_shared<Application>();
        QString found;
        bool encrypted = false;
        const QByteArray bytes = app->Workbooks().readPackageFile(path, QString(), found, encrypted);
        if (encrypted)
            return nullptr;
        const Workbook &book = app->Workbooks().OpenBytes(bytes, found);
        // The digit width of its default font, which the run's sheets take for
        // their columns, measured here too: the first measure of a process
        // loads the font configuration.
        book.styles().digitTwips();
        auto parsed = std::make_shared<Parsed>();
        parsed->bytes = bytes;
        parsed->isTemplate = book.Path().isEmpty();
        parsed->book = book.copyAs(book.Name());
        parsed->app = std::move(app);
        return parsed;
    } catch (const std::exception &error) {
        qCInfo(lcParsedAhead) << "not parsed ahead:" << path << error.what();
        return nullptr;
    }
}

} // namespace

void parseAhead(const QStringList &paths)
{
    Store &s = store();
    const std::lock_guard<std::mutex> hold(s.lock);
    std::vector<std::pair<QString, std::promise<std::shared_ptr<const Parsed>>>> todo;
    for (const QString &path : paths) {
        const QString fullPath = QFileInfo(path).absoluteFilePath();
        if (s.files.contains(fullPath))
            continue;
        std::promise<std::shared_ptr<const Parsed>> promise;
        s.files.insert(fullPath, promise.get_future().share());
        todo.emplace_back(fullPath, std::move(promise));
    }
    if (todo.empty())
        return;
    if (s.thread.valid())
        s.thread.get();
    s.thread = std::async(std::launch::async, [todo = std::move(todo)]() mutable {
        for (auto &[path, promise] : todo)
            promise.set_value(parse(path));
    });
}

void finishParsingAhead()
{
    Store &s = store();
    const std::lock_guard<std::mutex> hold(s.lock);
    if (s.thread.valid())
        s.thread.get();
}

std::shared_ptr<const ParsedWorkbook> parsedAhead(const QString &fullPath, const QByteArray &bytes)
{
    Store &s = store();
    std::shared_future<std::shared_ptr<const Parsed>> file;
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        const auto it = s.files.constFind(fullPath);
        if (it == s.files.constEnd())
            return nullptr;
        file = *it;
    }
    const std::shared_ptr<const Parsed> parsed = file.get();
    if (!parsed || parsed->bytes != bytes) {
        // Changed since (or never parsed): the next parseAhead reads it again.
        const std::lock_guard<std::mutex> hold(s.lock);
        s.files.remove(fullPath);
        return nullptr;
    }
    return parsed;
}

} // namespace platform::excel
