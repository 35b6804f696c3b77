/*
 * Builds the config and data directories from QStandardPaths' generic writable locations, each
 * with the caller's folder below it. It also maps each kept_part to a file name and a directory;
 * kept_file_path joins the two, settings under config_dir and every other part under data_dir.
 */
#include "state_places.h"

#include <QStandardPaths>

state_places standard_state_places(const QString& application_folder)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {config + QLatin1Char('/') + application_folder, data + QLatin1Char('/') + application_folder};
}

QString kept_file_name(kept_part part)
{
    switch (part) {
    case kept_part::settings: return QStringLiteral("settings.ini");
    case kept_part::memory: return QStringLiteral("memory.json");
    case kept_part::history: return QStringLiteral("history.json");
    case kept_part::statistics: return QStringLiteral("statistics.txt");
    case kept_part::notepad: return QStringLiteral("notepad.txt");
    }
    // Reached only for a value outside the enumerators, which gives an empty name.
    return {};
}

QString kept_file_dir(const state_places& places, kept_part part)
{
    return part == kept_part::settings ? places.config_dir : places.data_dir;
}

QString kept_file_path(const state_places& places, kept_part part)
{
    // Example: kept_part::notepad gives data_dir + "/notepad.txt", and kept_part::settings gives
    // config_dir + "/settings.ini".
    return kept_file_dir(places, part) + QLatin1Char('/') + kept_file_name(part);
}
