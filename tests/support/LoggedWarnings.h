#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace plenora::testing {

// The warnings logged while it lives, in their order: the message texts, and
// beside them the categories they were logged in. One at a time; the handler
// before it is put back when it goes.
//     LoggedWarnings log;
//     EXPECT_FALSE(writer.run());
//     EXPECT_EQ(log.categories(), QStringList({u"plenora.applications.di"_s}));
class LoggedWarnings
{
public:
    LoggedWarnings() { m_previous = qInstallMessageHandler(&LoggedWarnings::record); }
    ~LoggedWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_lines.clear();
        s_categories.clear();
    }
    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;

    const QStringList &lines() const { return s_lines; }
    const QStringList &categories() const { return s_categories; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type != QtWarningMsg)
            return;
        s_lines << text;
        s_categories << QString::fromUtf8(context.category ? context.category : "default");
    }
    static inline QStringList s_lines;
    static inline QStringList s_categories;
    QtMessageHandler m_previous = nullptr;
};

} // namespace plenora::testing
