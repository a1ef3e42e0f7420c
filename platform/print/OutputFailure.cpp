/*
 * Puts a failed output into words for the user and works out from the file system why a file could
 * not be written. describe() looks a failure up in a constant table, while fileWriteFailure()
 * probes disk space and permissions and returns a failure that describe() can turn into text. No
 * state is kept between calls, so the functions can be called in any order.
 */
#include "platform/print/OutputFailure.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace platform::print {

using namespace Qt::StringLiterals;

namespace {

struct Description
{
    OutputFailure failure;
    const char16_t *text;
};

// What the user is told for each failure: what happened, then what to do.
// One row a failure; a new failure adds its row at the end.
constexpr Description kDescriptions[] = {
    {OutputFailure::NoPrinter,
     u"使用できるプリンタがありません。プリンタを追加するか、通常使うプリンタを設定してから、もう一度印刷してください。"},
    {OutputFailure::PrinterUnavailable,
     u"指定されたプリンタが見つからないか、使用できません。印刷ダイアログでプリンタを選び直してから、もう一度印刷してください。"},
    {OutputFailure::PrintServiceDown,
     u"印刷サービスが応答しません。印刷サービスが動いているか確認してから、もう一度印刷してください。"},
    {OutputFailure::JobRejected,
     u"プリンタが印刷を受け付けませんでした。プリンタの状態を確認してから、もう一度印刷してください。"},
    {OutputFailure::SpreadsheetMissing,
     u"帳票を作成する表計算ソフト（LibreOffice）が見つかりません。インストールされているか確認してください。"},
    {OutputFailure::SpreadsheetTimedOut,
     u"表計算ソフトが時間内に帳票の作成を終えませんでした。しばらく待ってから、もう一度実行してください。"},
    {OutputFailure::SpreadsheetFailed, u"表計算ソフトが帳票を作成できませんでした。もう一度実行してください。"},
    {OutputFailure::DiskFull,
     u"ディスクの空き容量が足りません。不要なファイルを削除してから、もう一度実行してください。"},
    {OutputFailure::FileLocked,
     u"出力先のファイルが他のプログラムで開かれているか、読み取り専用です。ファイルを閉じるか、別の名前で保存してください。"},
    {OutputFailure::Cancelled, u"印刷を中止しました。"},
    {OutputFailure::InvalidInput,
     u"入力された値に、数値でないものか範囲を超えるものがあります。入力内容を確認してから、もう一度実行してください。"},
    {OutputFailure::DataUnavailable,
     u"帳票に必要なデータを読み込めませんでした。しばらく待ってから、もう一度実行してください。解決しない場合は、システム管理者に連絡してください。"},
    {OutputFailure::BuildFailed,
     u"帳票を作成できませんでした。入力内容を確認してから、もう一度実行してください。解決しない場合は、システム管理者に連絡してください。"},
    {OutputFailure::WriteFailed,
     u"ファイルを保存できませんでした。保存先のフォルダがあるか確認してから、もう一度実行してください。"},
    {OutputFailure::NotRegularFile,
     u"出力先のファイルはシンボリックリンクか通常のファイルでないため、書き込んでいません。リンクを取り除くか、別の名前で保存してください。"},
    {OutputFailure::TemplateMissing,
     u"帳票のひな形ファイルが見つかりません。インストールされているか、システム管理者に確認してください。"},
    {OutputFailure::TemplateUnreadable,
     u"帳票のひな形ファイルが壊れているか、読み込める大きさを超えています。正しいファイルに戻すよう、システム管理者に連絡してください。"},
};

} // namespace

QString describe(OutputFailure failure)
{
    // A linear search by value, so the order of the rows does not affect the result.
    for (const Description &row : kDescriptions) {
        if (row.failure == failure)
            return QString::fromUtf16(row.text);
    }
    // A failure without a row gives a null string rather than an error, so a forgotten row shows
    // up only as missing text.
    return {};
}

QString stoppedQueueNote(const QString &printer)
{
    return u"プリンタ「%1」が停止しているため、印刷は待ち行列で待機しています。プリンタを再開すると印刷されます。"_s
        .arg(printer);
}

std::optional<OutputFailure> fileWriteFailure(const QString &path, qint64 bytes)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Room is looked at first: a full disk also makes every write fail.
    const QStorageInfo storage(folder.exists() ? folder.absoluteFilePath() : QString());
    // A negative size means the free space is unknown, and the test is then skipped. The minimum
    // of 1 reports a full disk even for an empty write: with 0 bytes free and bytes = 0, 0 < 1
    // holds. Exactly enough room passes: 500 free for 500 bytes is not DiskFull.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < qMax<qint64>(bytes, 1))
        return OutputFailure::DiskFull;
    // Read-only by its mode even where the user could write it anyway.
    const auto writable = [](const QFileInfo &info) {
        // Both must hold: access for this user and at least one write bit in the mode. A file with
        // mode 0444 has none, so it counts as locked even for root.
        return info.isWritable()
               && (info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    };
    // An existing file is judged by its own permissions and a new one by its folder's. A missing
    // folder is not reported as locked.
    if (file.exists() ? !writable(file) : (folder.exists() && !writable(folder)))
        return OutputFailure::FileLocked;
    if (storage.isValid() && storage.isReadOnly())
        return OutputFailure::FileLocked;
    return std::nullopt;
}

} // namespace platform::print
