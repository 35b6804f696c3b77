#include "settings_file.h"

#include "kept_limits.h"

#include <QSettings>
#include <QVariant>

#include <optional>

namespace {

const QString version_key = QStringLiteral("format/version");
const QString angle_unit_key = QStringLiteral("calculator/angle_unit");
const QString fe_key = QStringLiteral("calculator/fe_form");
const QString keep_history_key = QStringLiteral("history/keep");
const QString history_shown_key = QStringLiteral("history/shown");
const QString notepad_shown_key = QStringLiteral("notepad/shown");
const QString x_key = QStringLiteral("window/x");
const QString y_key = QStringLiteral("window/y");

// Far beyond any desktop, and well inside an int.
constexpr int max_coordinate = 1'000'000;

QString angle_unit_name(kept_angle_unit unit)
{
    switch (unit) {
    case kept_angle_unit::degrees: return QStringLiteral("degrees");
    case kept_angle_unit::radians: return QStringLiteral("radians");
    case kept_angle_unit::gradians: return QStringLiteral("gradians");
    }
    return {};
}

std::optional<kept_angle_unit> angle_unit_named(const QString& name)
{
    for (const kept_angle_unit unit : {kept_angle_unit::degrees, kept_angle_unit::radians, kept_angle_unit::gradians}) {
        if (name == angle_unit_name(unit)) return unit;
    }
    return std::nullopt;
}

// A key's text: nothing when the key is missing, a fault when it holds anything but
// one value (QSettings reads "1,2" as a list). A file read from the disk holds strings;
// QSettings hands a file this process wrote back from its cache, with the types written.
read_result<std::optional<QString>> text_of(const QSettings& ini, const QString& key)
{
    const QVariant value = ini.value(key);
    if (!value.isValid()) return std::optional<QString>{};
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int: return std::optional<QString>{value.toString()};
    default: return file_fault::bad_field;
    }
}

// Reads the keys after the version into settings; the first fault found, or none.
class settings_reader {
public:
    explicit settings_reader(const QSettings& ini) : ini_(ini) {}

    void read_flag(const QString& key, bool& flag)
    {
        const std::optional<QString> value = text_at(key);
        if (!value) return;
        if (*value == QLatin1String("true") || *value == QLatin1String("false")) {
            flag = *value == QLatin1String("true");
        } else {
            fault_ = file_fault::bad_field;
        }
    }

    void read_angle_unit(kept_angle_unit& unit)
    {
        const std::optional<QString> name = text_at(angle_unit_key);
        if (!name) return;
        const std::optional<kept_angle_unit> named = angle_unit_named(*name);
        if (named) {
            unit = *named;
        } else {
            fault_ = file_fault::bad_field;
        }
    }

    void read_position(std::optional<QPoint>& position)
    {
        const std::optional<int> x = coordinate(x_key);
        const std::optional<int> y = coordinate(y_key);
        if (x && y) {
            position = QPoint(*x, *y);
        } else if (x || y) {
            fault_ = file_fault::bad_field;  // half a position
        }
    }

    [[nodiscard]] file_fault fault() const noexcept { return fault_; }

private:
    std::optional<QString> text_at(const QString& key)
    {
        read_result<std::optional<QString>> value = text_of(ini_, key);
        if (const file_fault* fault = std::get_if<file_fault>(&value)) {
            fault_ = *fault;
            return std::nullopt;
        }
        return std::get<std::optional<QString>>(value);
    }

    std::optional<int> coordinate(const QString& key)
    {
        const std::optional<QString> value = text_at(key);
        if (!value) return std::nullopt;
        bool ok = false;
        const int number = value->toInt(&ok);
        if (ok && number >= -max_coordinate && number <= max_coordinate) return number;
        fault_ = file_fault::bad_field;
        return std::nullopt;
    }

    const QSettings& ini_;
    file_fault fault_ = file_fault::none;
};

}  // namespace

read_result<kept_settings> read_settings_file(const QString& path)
{
    const read_result<QByteArray> bytes = read_bounded(path, kept_limits::settings_file_bytes);
    if (const file_fault* fault = std::get_if<file_fault>(&bytes)) return *fault;
    // QSettings reads a value that starts with "@" as a serialised QVariant, trusting the
    // counts inside it; a backslash escape can spell such a value. The program writes
    // neither, so a file that holds one was not written by it and is not read.
    const QByteArray& content = std::get<QByteArray>(bytes);
    if (content.contains('@') || content.contains('\\')) return file_fault::bad_field;

    const QSettings ini(path, QSettings::IniFormat);
    switch (ini.status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError: return file_fault::unreadable;
    case QSettings::FormatError: return file_fault::malformed;
    }
    const read_result<std::optional<QString>> version = text_of(ini, version_key);
    const auto* version_text = std::get_if<std::optional<QString>>(&version);
    if (version_text == nullptr || !*version_text) return file_fault::malformed;
    bool is_number = false;
    const int version_number = (*version_text)->toInt(&is_number);
    if (!is_number) return file_fault::malformed;
    if (version_number != kept_format_version) return file_fault::wrong_version;

    kept_settings settings;
    settings_reader reader(ini);
    reader.read_angle_unit(settings.angle_unit);
    reader.read_flag(fe_key, settings.fe_mode);
    reader.read_flag(keep_history_key, settings.keep_history);
    reader.read_flag(history_shown_key, settings.history_shown);
    reader.read_flag(notepad_shown_key, settings.notepad_shown);
    reader.read_position(settings.window_position);
    if (reader.fault() != file_fault::none) return reader.fault();
    return settings;
}

write_outcome write_settings_file(const QString& path, const kept_settings& settings)
{
    QSettings ini(path, QSettings::IniFormat);
    // Every key is this window's: what another window wrote before goes, also a
    // position that this window does not have.
    ini.clear();
    ini.setValue(version_key, kept_format_version);
    ini.setValue(angle_unit_key, angle_unit_name(settings.angle_unit));
    ini.setValue(fe_key, settings.fe_mode);
    ini.setValue(keep_history_key, settings.keep_history);
    ini.setValue(history_shown_key, settings.history_shown);
    ini.setValue(notepad_shown_key, settings.notepad_shown);
    if (settings.window_position) {
        ini.setValue(x_key, settings.window_position->x());
        ini.setValue(y_key, settings.window_position->y());
    }
    ini.sync();
    switch (ini.status()) {
    case QSettings::NoError: return {true, {}};
    case QSettings::AccessError: return {false, QStringLiteral("无法写入文件")};
    case QSettings::FormatError: return {false, QStringLiteral("无法写成 INI 格式")};
    }
    return {false, {}};
}
