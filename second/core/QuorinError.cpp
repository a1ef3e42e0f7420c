/*
 * Builds the errors of the second program, passing LayerError a short reason, the context and the
 * same context as a standard string.
 */
#include "second/core/QuorinError.h"

namespace quorin {

namespace {

QString reasonOf(QuorinError::Code code)
{
    switch (code) {
    case QuorinError::Code::IniReadFailed: return QStringLiteral("cannot read INI file");
    case QuorinError::Code::BadNumber: return QStringLiteral("not a number");
    case QuorinError::Code::OutOfRange: return QStringLiteral("out of range");
    case QuorinError::Code::MissingPath: return QStringLiteral("path does not resolve");
    case QuorinError::Code::TemplateFailed: return QStringLiteral("template failed");
    }
    // Reached only by a value that matches no enumerator; the switch has no default label.
    return QStringLiteral("error");
}

} // namespace

QuorinError::QuorinError(Code code, const QString &context)
    : LayerError(reasonOf(code), context, context.toStdString())
    , m_code(code)
{
}

EntryRefused::EntryRefused(const QString &message)
    : LayerError(QStringLiteral("entry refused"), message, message.toStdString())
{
}

// The place is appended to the fixed text, and EntryRefused makes the whole message both the
// context and the what() text.
EntriesNotSaved::EntriesNotSaved(const QString &place)
    : EntryRefused(QStringLiteral("入力内容を申込書INIファイル[QUORINWORK.ini]に保存できませんでした。\r保存先：")
                   + place)
{
}

} // namespace quorin
