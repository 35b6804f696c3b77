// The kept files follow the XDG directories: moving XDG_CONFIG_HOME and XDG_DATA_HOME
// moves everything, and nothing lands in the home directory.

#include "kept_state/kept_state_test_support.h"
#include "state_loader.h"
#include "state_places.h"
#include "state_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

// Sets an environment variable for one test and puts the old value back.
class environment_variable {
public:
    // had_ records whether the variable was set at all, so an empty value and an unset variable
    // are restored differently.
    environment_variable(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        // QFile::encodeName gives the path as bytes in the local 8-bit file name encoding.
        qputenv(name_, QFile::encodeName(value));
    }
    // Puts the old bytes back, or unsets the variable if it was not set.
    ~environment_variable()
    {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    // Not copyable, because two copies would each restore the value.
    environment_variable(const environment_variable&) = delete;
    environment_variable& operator=(const environment_variable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Every file below dir, hidden ones included, as sorted paths relative to dir; directories
// themselves are not listed.
QStringList files_below(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

TEST(state_places, moving_the_xdg_directories_moves_every_file)
{
    const QTemporaryDir config;
    const QTemporaryDir data;
    // HOME is moved too, so any file that fell back to the home directory would show up in an
    // empty folder.
    const QTemporaryDir home;
    const environment_variable config_home("XDG_CONFIG_HOME", config.path());
    const environment_variable data_home("XDG_DATA_HOME", data.path());
    const environment_variable home_dir("HOME", home.path());

    const state_places places = standard_state_places(QStringLiteral("cad-calculator"));
    EXPECT_EQ(places.config_dir, config.path() + QStringLiteral("/cad-calculator"));
    EXPECT_EQ(places.data_dir, data.path() + QStringLiteral("/cad-calculator"));

    fake_source source;
    source.state = sample_state();
    // No parts left out and no problem callback.
    state_writer writer(places, source, {}, {});
    for (const kept_part part : all_kept_parts) writer.mark(part);
    writer.flush();

    // Only the settings file goes to the config directory, and the other four go to the data
    // directory.
    EXPECT_EQ(files_below(config.path()), QStringList{QStringLiteral("cad-calculator/settings.ini")});
    EXPECT_EQ(files_below(data.path()),
              (QStringList{QStringLiteral("cad-calculator/history.json"), QStringLiteral("cad-calculator/memory.json"),
                           QStringLiteral("cad-calculator/notepad.txt"), QStringLiteral("cad-calculator/statistics.txt")}));
    EXPECT_TRUE(files_below(home.path()).isEmpty());
    // standard_state_places is called again, so the loader follows the same variables.
    expect_same_state(load_state(standard_state_places(QStringLiteral("cad-calculator"))).state, source.state);
}

TEST(state_places, without_xdg_variables_the_files_go_below_home)
{
    const QTemporaryDir home;
    const environment_variable home_dir("HOME", home.path());
    // Saved before unsetting; qgetenv gives a null array for a variable that is not set.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    const state_places places = standard_state_places(QStringLiteral("cad-calculator"));
    // Restored right after the call, before any expectation can fail, and only if they were set.
    if (!config.isNull()) qputenv("XDG_CONFIG_HOME", config);
    if (!data.isNull()) qputenv("XDG_DATA_HOME", data);

    // The defaults below HOME: .config and .local/share.
    EXPECT_EQ(places.config_dir, home.path() + QStringLiteral("/.config/cad-calculator"));
    EXPECT_EQ(places.data_dir, home.path() + QStringLiteral("/.local/share/cad-calculator"));
}

}  // namespace
