#include "state_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool something_at(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

read_result<QByteArray> read_bounded(const QString& path, qint64 max_bytes)
{
    const QFileInfo info(path);
    if (!info.isFile()) return file_fault::unreadable;
    if (info.size() > max_bytes) return file_fault::too_large;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file_fault::unreadable;
    // One byte more than allowed tells a file that grew since it was measured.
    QByteArray bytes = file.read(max_bytes + 1);
    if (file.error() != QFileDevice::NoError) return file_fault::unreadable;
    if (bytes.size() > max_bytes) return file_fault::too_large;
    return bytes;
}

std::optional<QString> set_aside(const QString& path)
{
    return set_aside(path, QStringLiteral(".bad-"));
}

std::optional<QString> set_aside(const QString& path, const QString& mark)
{
    // A bounded number of names: a directory full of set-aside files is no reason to
    // keep trying.
    constexpr int max_attempts = 100;
    const QString base = path + mark +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (int attempt = 1; attempt <= max_attempts; ++attempt) {
        const QString candidate = attempt == 1 ? base : base + QLatin1Char('-') + QString::number(attempt);
        if (something_at(candidate)) continue;
        // QDir::rename moves directories too, and refuses to replace what is there.
        if (QDir().rename(path, candidate)) return candidate;
        if (!something_at(candidate)) return std::nullopt;  // it failed for another reason
    }
    return std::nullopt;
}

write_outcome write_whole_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();  // the temporary file goes; the old file was never touched
        return {false, error};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

write_outcome remove_file(const QString& path)
{
    if (!something_at(path)) return {true, {}};
    QFile file(path);
    if (!file.remove()) return {false, file.errorString()};
    return {true, {}};
}

write_outcome make_directory(const QString& path)
{
    if (QDir().mkpath(path)) return {true, {}};
    const QFileInfo info(path);
    return {false, info.exists() && !info.isDir() ? QStringLiteral("同名的文件挡住了目录")
                                                  : QStringLiteral("无法创建目录")};
}
