// Bad kept files beyond wrong bytes: files too large to read, things that are no file
// at all, a bad file that cannot be moved, several bad files at once, and a history file
// that is not read because the history is not kept.

#include "kept_limits.h"
#include "kept_state/kept_state_test_support.h"
#include "state_loader.h"
#include "state_writer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <vector>

namespace {

// Maps each part to its byte bound from kept_limits; a value outside the enum falls past the
// switch and gets 0.
qint64 bound_of(kept_part part)
{
    switch (part) {
    case kept_part::settings: return kept_limits::settings_file_bytes;
    case kept_part::memory: return kept_limits::memory_file_bytes;
    case kept_part::history: return kept_limits::history_file_bytes;
    case kept_part::statistics: return kept_limits::statistics_file_bytes;
    case kept_part::notepad: return kept_limits::notepad_file_bytes;
    }
    return 0;
}

// Keeps just the fault of each problem, in the loader's order, so a test can compare the whole
// list with one EXPECT_EQ.
std::vector<file_fault> faults_of(const loaded_state& loaded)
{
    std::vector<file_fault> faults;
    for (const state_problem& problem : loaded.problems) faults.push_back(problem.fault);
    return faults;
}

TEST(odd_kept_files, a_file_larger_than_its_bound_is_set_aside_unread)
{
    // A fresh temporary_places for each part, so each load sees exactly one oversized file and the
    // expected list holds a single fault.
    for (const kept_part part : all_kept_parts) {
        SCOPED_TRACE(kept_file_name(part).toStdString());
        temporary_places places;
        const QString path = places.path(part);
        // Creates the directory and an empty file that resize can then grow.
        write_bytes(path, {});
        // A sparse file: its size costs no disk, and reading it would cost the bound.
        QFile file(path);
        // One byte over the bound, the smallest size that must be refused.
        ASSERT_TRUE(file.resize(bound_of(part) + 1));

        const loaded_state loaded = load_state(places.places());
        EXPECT_EQ(faults_of(loaded), std::vector{file_fault::too_large});
        // The oversized file is moved aside rather than left in place for the next start to meet
        // again.
        EXPECT_EQ(set_aside_copies(path).size(), 1);
    }
}

TEST(odd_kept_files, no_regular_file_is_read)
{
    // A directory cannot be read; a pipe would block the start until someone writes.
    temporary_places places;
    // A directory where the history file belongs.
    ASSERT_TRUE(QDir().mkpath(places.path(kept_part::history)));
    // The settings link is made in the config directory, which must exist before QFile::link can
    // create an entry there.
    ASSERT_TRUE(QDir().mkpath(places.places().config_dir));
    // A named pipe where the notepad file belongs; a loader that opened it for reading would hang
    // this test.
    ASSERT_EQ(mkfifo(QFile::encodeName(places.path(kept_part::notepad)).constData(), 0600), 0);
    // A dangling symbolic link, because its target below the root is never created.
    ASSERT_TRUE(QFile::link(places.root() + QStringLiteral("/nowhere"), places.path(kept_part::settings)));

    const loaded_state loaded = load_state(places.places());
    // Three unreadable faults, one for each odd entry; memory and statistics have no file, and a
    // missing file is no fault.
    EXPECT_EQ(faults_of(loaded), (std::vector{file_fault::unreadable, file_fault::unreadable, file_fault::unreadable}));
    for (const kept_part part : {kept_part::settings, kept_part::history, kept_part::notepad}) {
        EXPECT_EQ(set_aside_copies(places.path(part)).size(), 1) << kept_file_name(part).toStdString();
        // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is checked
        // too: the link itself must be gone.
        EXPECT_FALSE(QFileInfo::exists(places.path(part)) || QFileInfo(places.path(part)).isSymLink());
    }
}

TEST(odd_kept_files, every_bad_file_is_reported_once)
{
    temporary_places places;
    write_bytes(places.path(kept_part::memory), "not json");
    write_bytes(places.path(kept_part::notepad), "no header");
    const loaded_state loaded = load_state(places.places());
    // Exactly one problem for each bad file.
    ASSERT_EQ(loaded.problems.size(), 2U);
    EXPECT_EQ(loaded.problems[0].part, kept_part::memory);
    EXPECT_EQ(loaded.problems[1].part, kept_part::notepad);
    // Loading again finds them gone: nothing to report twice.
    EXPECT_TRUE(load_state(places.places()).problems.empty());
}

TEST(odd_kept_files, a_bad_file_that_cannot_be_moved_is_never_written_over)
{
    temporary_places places;
    const QString path = places.path(kept_part::memory);
    write_bytes(path, "not json");
    // Every name it could be moved to is taken, for this second and the next few.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Five seconds from now on, in case the load starts a second or more later; for each second,
    // the plain name and the suffixes -2 to -100, 500 names in all.
    for (int second = 0; second < 5; ++second) {
        const QString base = path + QStringLiteral(".bad-") +
                             now.addSecs(second).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        write_bytes(base, {});
        for (int attempt = 2; attempt <= 100; ++attempt) write_bytes(base + QLatin1Char('-') + QString::number(attempt), {});
    }

    const loaded_state loaded = load_state(places.places());
    ASSERT_EQ(loaded.problems.size(), 1U);
    // bad_file_in_place: the file stays where it is, and its part goes into not_to_write.
    EXPECT_EQ(loaded.problems.front().kind, problem_kind::bad_file_in_place);
    EXPECT_TRUE(loaded.not_to_write.contains(kept_part::memory));
    // Even this case gives a notice that can be shown to the user.
    EXPECT_FALSE(problem_notice(loaded.problems.front()).isEmpty());

    fake_source source;
    source.state.memory = {5.0L, true};
    // The writer gets the load's not_to_write and no problem callback.
    state_writer writer(places.places(), source, loaded.not_to_write, {});
    writer.mark(kept_part::memory);
    writer.mark(kept_part::notepad);
    writer.flush();
    // The bytes are unchanged: the writer skipped memory although it was marked.
    EXPECT_EQ(read_bytes(path), QByteArray("not json"));
    EXPECT_EQ(writer.files_written(kept_part::memory), 0U);
    EXPECT_EQ(writer.files_written(kept_part::notepad), 1U) << "the other parts are written as usual";
}

TEST(odd_kept_files, the_history_file_is_not_read_while_history_is_not_kept)
{
    temporary_places places;
    // keep=false under [history] turns off keeping the history.
    write_bytes(places.path(kept_part::settings), "[format]\nversion=1\n[history]\nkeep=false\n");
    write_bytes(places.path(kept_part::history), "not json");
    const loaded_state loaded = load_state(places.places());
    // No problem is reported although the history file is malformed, because it was never parsed.
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_TRUE(loaded.state.history.empty());
    EXPECT_FALSE(loaded.state.settings.keep_history);
    EXPECT_TRUE(QFile::exists(places.path(kept_part::history))) << "removing it is the writer's business";
}

TEST(odd_kept_files, a_settings_file_may_leave_keys_out)
{
    // A file a person wrote: the keys it names count, the others keep their defaults.
    temporary_places places;
    write_bytes(places.path(kept_part::settings), "[format]\nversion=1\n\n[calculator]\nangle_unit=radians\n");
    const loaded_state loaded = load_state(places.places());
    EXPECT_TRUE(loaded.problems.empty());
    // Defaults for every field except the one key the file names.
    kept_settings expected;
    expected.angle_unit = kept_angle_unit::radians;
    EXPECT_EQ(loaded.state.settings, expected);
}

TEST(odd_kept_files, every_notice_names_its_part)
{
    // Each part paired with the name its notice must contain.
    const std::vector<std::pair<kept_part, QString>> names = {
        {kept_part::settings, QStringLiteral("设置")},         {kept_part::memory, QStringLiteral("记忆")},
        {kept_part::history, QStringLiteral("历史记录")},     {kept_part::statistics, QStringLiteral("统计数据")},
        {kept_part::notepad, QStringLiteral("记事本")},
    };
    for (const problem_kind kind : {problem_kind::bad_file_set_aside, problem_kind::bad_file_in_place,
                                    problem_kind::cannot_write, problem_kind::too_large_to_keep}) {
        for (const auto& [part, name] : names) {
            // Every field but the kind and the part is fixed text, so only those two vary across
            // the twenty notices.
            const state_problem problem{kind, part, QStringLiteral("data/file"), file_fault::malformed,
                                        QStringLiteral("data/file.bad-1"), QStringLiteral("disk full")};
            const QString notice = problem_notice(problem);
            EXPECT_TRUE(notice.contains(name)) << notice.toStdString();
        }
    }
}

}  // namespace
