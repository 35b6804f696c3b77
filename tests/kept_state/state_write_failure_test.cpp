// Places that cannot be written: a file in the way of a directory, a read-only
// directory, a full disk. The state stays in memory, the failure is reported once, the
// writer tries again only with the next write, and an old file stays whole; also when a
// write is cut off half-way.

#include "kept_state/kept_state_test_support.h"
#include "state_files.h"
#include "state_loader.h"
#include "state_writer.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void write_all(state_writer& writer)
{
    for (const kept_part part : all_kept_parts) writer.mark(part);
    writer.flush();
}

struct blocked_case {
    std::string_view name;
    bool config_blocked;  // else the data directory
};

void PrintTo(const blocked_case& row, std::ostream* os)
{
    *os << row.name;
}

constexpr blocked_case blocked_cases[] = {{"configuration_directory", true}, {"data_directory", false}};

class file_in_the_way : public ::testing::TestWithParam<blocked_case> {};

TEST_P(file_in_the_way, is_reported_once_and_the_writer_goes_on_when_it_is_gone)
{
    temporary_places places;
    fake_source source;
    source.state = sample_state();
    const QString blocked = GetParam().config_blocked ? places.places().config_dir : places.places().data_dir;
    write_bytes(blocked, "a file where the directory goes");

    std::vector<state_problem> problems;
    state_writer writer(places.places(), source, {}, [&](const state_problem& problem) { problems.push_back(problem); });
    write_all(writer);
    write_all(writer);
    ASSERT_EQ(problems.size(), 1U) << "reported once, however often it is tried";
    EXPECT_EQ(problems.front().kind, problem_kind::cannot_write);
    EXPECT_EQ(problems.front().path, blocked);
    EXPECT_TRUE(writer.pending()) << "the state is still to be written";
    // The other directory is written as usual.
    const kept_part other = GetParam().config_blocked ? kept_part::notepad : kept_part::settings;
    EXPECT_EQ(writer.files_written(other), 2U);

    // Once the way is free the next write succeeds, and a new failure is news again.
    ASSERT_TRUE(QFile::remove(blocked));
    writer.flush();
    EXPECT_FALSE(writer.pending());
    expect_same_state(load_state(places.places()).state, source.state);
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    write_bytes(blocked, "in the way again");
    write_all(writer);
    EXPECT_EQ(problems.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(directories, file_in_the_way, ::testing::ValuesIn(blocked_cases), row_name);

// A directory no one may write into: its permissions for an ordinary user, and for
// root, whom permissions do not bind, the file system's immutable flag as well.
class read_only_directory {
public:
    explicit read_only_directory(std::string path) : path_(std::move(path))
    {
        chmod(path_.c_str(), 0555);
        if (blocks_writing()) return;
        const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
    }
    ~read_only_directory() { release(); }
    read_only_directory(const read_only_directory&) = delete;
    read_only_directory& operator=(const read_only_directory&) = delete;

    [[nodiscard]] bool holds() const { return blocks_writing(); }

    void release()
    {
        if (immutable_) {
            const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) close(fd);
            immutable_ = false;
        }
        chmod(path_.c_str(), 0755);
    }

private:
    [[nodiscard]] bool blocks_writing() const
    {
        const std::string probe = path_ + "/probe";
        const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return true;
        close(fd);
        unlink(probe.c_str());
        return false;
    }

    std::string path_;
    bool immutable_ = false;
};

TEST(unwritable_place, a_read_only_directory_keeps_its_old_files)
{
    temporary_places places;
    fake_source source;
    source.state.notepad = "old";
    state_writer writer(places.places(), source, {}, {});
    write_all(writer);
    const QString dir = places.places().data_dir;
    read_only_directory read_only(QFile::encodeName(dir).toStdString());
    ASSERT_TRUE(read_only.holds()) << "neither permissions nor the immutable flag keep this process out";

    std::vector<state_problem> problems;
    state_writer blocked(places.places(), source, {}, [&](const state_problem& problem) { problems.push_back(problem); });
    source.state.notepad = "new";
    write_all(blocked);
    read_only.release();
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems.front().kind, problem_kind::cannot_write);
    EXPECT_EQ(load_state(places.places()).state.notepad, "old");
}

// A full disk, made with a file-size limit for this process: root cannot write past it
// either. Writes past the limit fail with EFBIG instead of raising SIGXFSZ.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes)
    {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;
    [[nodiscard]] bool ok() const noexcept { return ok_; }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
    bool ok_ = false;
};

TEST(unwritable_place, a_full_disk_leaves_the_old_file_whole)
{
    temporary_places places;
    fake_source source;
    source.state.statistics = {"1", "2", "3"};
    state_writer writer(places.places(), source, {}, {});
    write_all(writer);
    const QByteArray old_file = read_bytes(places.path(kept_part::statistics));

    std::vector<state_problem> problems;
    state_writer full(places.places(), source, {}, [&](const state_problem& problem) { problems.push_back(problem); });
    source.state.statistics.assign(50'000, "123456789.123456789");
    {
        const file_size_limit limit(64 * 1024);
        ASSERT_TRUE(limit.ok());
        full.mark(kept_part::statistics);
        full.flush();
    }
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems.front().kind, problem_kind::cannot_write);
    EXPECT_EQ(problems.front().part, kept_part::statistics);
    EXPECT_FALSE(problems.front().detail.isEmpty()) << "the system's reason goes into the notice";
    EXPECT_EQ(read_bytes(places.path(kept_part::statistics)), old_file);
    const QStringList kept_files{QStringLiteral("history.json"), QStringLiteral("memory.json"),
                                 QStringLiteral("notepad.txt"), QStringLiteral("statistics.txt")};
    EXPECT_EQ(QDir(places.places().data_dir).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept_files)
        << "no half-written temporary file is left behind";

    // With room again, the same writer writes the list it still holds.
    full.flush();
    EXPECT_EQ(load_state(places.places()).state.statistics, source.state.statistics);
}

TEST(interrupted_write, a_write_cut_off_half_way_leaves_the_old_file)
{
    temporary_places places;
    const QString path = places.path(kept_part::notepad);
    fake_source source;
    source.state.notepad = "the old notes";
    state_writer writer(places.places(), source, {}, {});
    write_all(writer);

    {
        // What a crash in the middle of a write leaves: new content that was never
        // committed.
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cad-calculator notepad version=1 bytes=900\nthe new no");
    }
    EXPECT_EQ(load_state(places.places()).state.notepad, "the old notes");
}

TEST(interrupted_write, a_write_replaces_the_file_rather_than_rewriting_it)
{
    // Rewriting the file where it lies would leave it torn if cut off; a new file renamed
    // over it has another inode, and the old one stays whole until then.
    temporary_places places;
    const QString path = places.path(kept_part::memory);
    write_bytes(path, "old");
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
    ASSERT_TRUE(write_whole_file(path, "new").done);
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(read_bytes(path), QByteArray("new"));
}

TEST(interrupted_write, nothing_replaces_a_directory_in_the_files_place)
{
    temporary_places places;
    const QString path = places.path(kept_part::memory);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(write_whole_file(path, "new").done);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
