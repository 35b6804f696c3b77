// Any bytes as settings.ini. QSettings reads files, so the bytes go to one, under a
// name of its own for each input (QSettings caches what it read by file name). Nothing
// may crash, throw or leave the bounds; settings that read well are written again by
// QSettings and read back the same, from a copy QSettings has not seen, so that its
// text is parsed rather than taken from the cache.

#include "settings_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir;
    static unsigned long long input = 0;
    check(dir.isValid());
    const QString base = dir.path() + QStringLiteral("/settings-") + QString::number(++input);
    const QString path = base + QStringLiteral(".ini");
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }
    const read_result<kept_settings> read = read_settings_file(path);
    QFile::remove(path);
    const kept_settings* settings = std::get_if<kept_settings>(&read);
    if (settings == nullptr) return 0;

    const QString written = base + QStringLiteral("-written.ini");
    const QString copy = base + QStringLiteral("-copy.ini");
    check(write_settings_file(written, *settings).done);
    check(QFile::copy(written, copy));
    const read_result<kept_settings> again = read_settings_file(copy);
    QFile::remove(written);
    QFile::remove(copy);
    const kept_settings* back = std::get_if<kept_settings>(&again);
    check(back != nullptr && *back == *settings);
    return 0;
}
