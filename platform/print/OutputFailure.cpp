#include "platform/print/OutputFailure.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace platform::print {

using namespace Qt::StringLiterals;

QString describe(OutputFailure failure)
{
    switch (failure) {
    case OutputFailure::NoPrinter:
        return u"使用できるプリンタがありません。プリンタを追加するか、通常使うプリンタを設定してから、もう一度印刷してください。"_s;
    case OutputFailure::PrinterUnavailable:
        return u"指定されたプリンタが見つからないか、使用できません。印刷ダイアログでプリンタを選び直してから、もう一度印刷してください。"_s;
    case OutputFailure::PrintServiceDown:
        return u"印刷サービスが応答しません。印刷サービスが動いているか確認してから、もう一度印刷してください。"_s;
    case OutputFailure::JobRejected:
        return u"プリンタが印刷を受け付けませんでした。プリンタの状態を確認してから、もう一度印刷してください。"_s;
    case OutputFailure::SpreadsheetMissing:
        return u"帳票を作成する表計算ソフト（LibreOffice）が見つかりません。インストールされているか確認してください。"_s;
    case OutputFailure::SpreadsheetTimedOut:
        return u"表計算ソフトが時間内に帳票の作成を終えませんでした。しばらく待ってから、もう一度実行してください。"_s;
    case OutputFailure::SpreadsheetFailed:
        return u"表計算ソフトが帳票を作成できませんでした。もう一度実行してください。"_s;
    case OutputFailure::DiskFull:
        return u"ディスクの空き容量が足りません。不要なファイルを削除してから、もう一度実行してください。"_s;
    case OutputFailure::FileLocked:
        return u"出力先のファイルが他のプログラムで開かれているか、読み取り専用です。ファイルを閉じるか、別の名前で保存してください。"_s;
    case OutputFailure::Cancelled: return u"印刷を中止しました。"_s;
    case OutputFailure::NotRegularFile:
        return u"出力先のファイルはシンボリックリンクか通常のファイルでないため、書き込んでいません。リンクを取り除くか、別の名前で保存してください。"_s;
    }
    return {};
}

std::optional<OutputFailure> fileWriteFailure(const QString &path, qint64 bytes)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Room is looked at first: a full disk also makes every write fail.
    const QStorageInfo storage(folder.exists() ? folder.absoluteFilePath() : QString());
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < qMax<qint64>(bytes, 1))
        return OutputFailure::DiskFull;
    // Read-only by its mode even where the user could write it anyway.
    const auto writable = [](const QFileInfo &info) {
        return info.isWritable()
               && (info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    };
    if (file.exists() ? !writable(file) : (folder.exists() && !writable(folder)))
        return OutputFailure::FileLocked;
    if (storage.isValid() && storage.isReadOnly())
        return OutputFailure::FileLocked;
    return std::nullopt;
}

} // namespace platform::print
