/*
 * Tests the preferences store against a real file in a temporary folder: committed values with
 * their kinds, corrupt files, a second opener, missing permissions, a full disk and a killed
 * process. Opening takes the file for as long as the object lives, so stores are kept in short
 * scopes and reopened to see what really reached the disk. Cases that need another user or a
 * sudden death run in child processes.
 */
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/platform/store_file.h"
#include "engine/platform/temporary_folder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Contents(const std::string& path) {
    // A file that is missing or empty yields an empty string, not an error.
    std::ostringstream contents;
    contents << std::ifstream(path).rdbuf();
    return contents.str();
}

class PreferencesTest : public testing::Test {
protected:
    // The store is closed on return, so the file is free for the next opener.
    void SaveCoins(int coins) {
        Preferences store(path);
        store.SetInt("coins", coins);
        store.Commit();
    }

    // Must stay above path, whose initialiser asks the folder for its name.
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/preferences.db";
};

TEST_F(PreferencesTest, KeepsWhatWasCommittedWithItsKind) {
    // The length is explicit because the text holds a zero byte: 2 + 1 + 2 bytes for the letters,
    // then the quote, the zero and 0xff make 8.
    const std::string awkward("Ünï'\0\xff", 8);
    {
        Preferences store(path);
        store.SetInt("number", -7);
        store.SetString("digits", "12");
        store.SetString("awkward", awkward);
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        store.Commit();
        store.DeleteKey("deleted");
        store.Commit();
        store.SetInt("uncommitted", 1);
    }
    const Preferences store(path);
    EXPECT_EQ(store.GetInt("number"), -7);
    // A value of the other kind gives the fallback instead of being converted, here and for
    // "digits" below. An empty string is a stored value and gives no fallback.
    EXPECT_EQ(store.GetString("number", "fallback"), "fallback");
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetString("awkward"), awkward);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_FALSE(store.HasKey("uncommitted"));
}

TEST_F(PreferencesTest, SetsEachCorruptFileAsideUntouchedAndStartsAfresh) {
    SaveCoins(5);
    const std::string sound = Contents(path);
    const std::size_t half = sound.size() / 2;
    // Plain text, a file cut in half, and one whose second half is overwritten, so that its
    // beginning still looks right.
    const std::string corruptions[] = {"not a database at all", sound.substr(0, half),
                                       sound.substr(0, half) + std::string(half, '\x55')};

    for (const std::string& corrupt : corruptions) {
        // The temporary stream is closed at the end of this statement, before the store opens the
        // file. It also replaces the good file that the previous round saved.
        std::ofstream(path) << corrupt;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Preferences(path).HasKey("coins"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("starts afresh"));
        SaveCoins(6);
        EXPECT_EQ(Preferences(path).GetInt("coins"), 6);
    }
    for (int i = 0; i < std::ssize(corruptions); ++i)
        EXPECT_EQ(Contents(path + ".corrupt-" + std::to_string(i + 1)), corruptions[i]);
}

TEST_F(PreferencesTest, TurnsASecondCopyAway) {
    SaveCoins(5);
    {
        const Preferences first(path);
        // The first store is still open here. Once it closes, the file must open again with its
        // content unharmed.
        EXPECT_THAT([&] { Preferences second(path); }, ThrowsMessage<StoreError>(HasSubstr("other copy")));
    }
    EXPECT_EQ(Preferences(path).GetInt("coins"), 5);
}

/// For a child process. Root may open anything, so it becomes another user first.
[[noreturn]] void OpenUnprivileged(const std::string& path) {
    constexpr uid_t nobody = 65534;
    if (geteuid() == 0 && setuid(nobody) != 0)
        _exit(2);
    try {
        Preferences store(path);
    } catch (const StoreError& error) {
        std::fputs(error.what(), stderr);
        _exit(1);
    }
    // Leaves without running the exit handlers or destructors that the child inherited from the
    // test process.
    _exit(0);
}

TEST_F(PreferencesTest, NeverMistakesAForbiddenFileForAnEmptyOne) {
    SaveCoins(5);
    // The other user must be able to enter the folder, so that the refusal comes from the file
    // itself.
    fs::permissions(folder.Path(), fs::perms::all);

    fs::permissions(path, fs::perms::none);
    EXPECT_EXIT(OpenUnprivileged(path), ExitedWithCode(1), "Permission denied");
    fs::permissions(path, fs::perms::owner_read | fs::perms::others_read | fs::perms::group_read);
    EXPECT_EXIT(OpenUnprivileged(path), ExitedWithCode(1), "read-only");

    fs::permissions(path, fs::perms::owner_all);
    EXPECT_EQ(Preferences(path).GetInt("coins"), 5);
}

TEST_F(PreferencesTest, ReportsAFullDiskOnceAndCatchesUpWhenThereIsRoom) {
    constexpr rlim_t room = 64'000;
    const std::string tooLarge(2 * room, 'x');
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
    // afterwards.
    const rlimit tight{room, usual.rlim_max};
    {
        Preferences store(path);
        store.SetString("garage", tooLarge);

        testing::internal::CaptureStderr();
        // By default this signal ends the process. Ignored, it lets the oversized write fail with
        // an error, much as on a full disk.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        store.Commit();
        // The second failure must stay silent: the pattern matches the whole output and allows a
        // single line.
        store.Commit();
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Progress is not being saved[^\n]*\n"));

        // Nothing is set again, so the store must have kept the value from the failed commits.
        store.Commit();
    }
    EXPECT_EQ(Preferences(path).GetString("garage"), tooLarge);
}

/// Long enough to span pages, so that a frame is many writes and the log is often checkpointed.
std::string PayloadOf(int frame) {
    // Neighbouring frames use different letters, so a payload left over from the frame before is
    // noticed.
    return std::string(20'000, static_cast<char>('a' + frame % 26));
}

/// For a child process: saves frame after frame, and reports each to the pipe once it is committed.
[[noreturn]] void SaveForever(const std::string& path, int pipe) noexcept {
    Preferences store(path);
    // Carries on from the stored frame, so the count grows across successive children on the same
    // file.
    for (int frame = store.GetInt("frame") + 1;; ++frame) {
        store.SetInt("coins", -frame);
        store.SetInt("frame", frame);
        store.SetString("payload", PayloadOf(frame));
        store.Commit();
        // Reported only after the commit. A kill between the two leaves the file one frame ahead
        // of the last report.
        if (write(pipe, &frame, sizeof frame) != sizeof frame)
            _exit(1);
    }
}

/// Kills a saving child some time after its first frame, and returns the last frame that it reported.
int KillWhileSaving(const std::string& path, int microseconds) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category());
    if (child == 0)
        SaveForever(path, ends[1]);
    // With the parent's writing end closed, reading ends once the child is dead. Otherwise the
    // draining loop below would wait forever.
    close(ends[1]);

    int frame = 0;
    const auto readFrame = [&] { return read(ends[0], &frame, sizeof frame) == sizeof frame; };
    // Waiting for the first report puts the kill after the store has opened and committed once.
    EXPECT_TRUE(readFrame());
    usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status));
    // Drains the reports still in the pipe. At its end read returns 0 and leaves the last frame
    // number in place.
    while (readFrame()) {
    }
    close(ends[0]);
    return frame;
}

// Set CRATERTIDE_KILLS for a longer run.
TEST_F(PreferencesTest, AKilledProcessLeavesTheEndOfAFrame) {
    const char* wanted = std::getenv("CRATERTIDE_KILLS");
    RandomGenerator random(1);
    for (int kills = wanted ? std::stoi(wanted) : 20; kills > 0; --kills) {
        const int reported = KillWhileSaving(path, random.Int(0, 30'000));

        const Preferences store(path);
        const int frame = store.GetInt("frame");
        // Both are right: the child may die before or after it reports its latest commit. The
        // coins and the payload must then belong to that very frame.
        ASSERT_THAT(frame, testing::AnyOf(reported, reported + 1));
        ASSERT_EQ(store.GetInt("coins"), -frame);
        // A plain comparison, so that a failure does not print 20,000 characters.
        ASSERT_TRUE(store.GetString("payload") == PayloadOf(frame));
    }
}

} // namespace
} // namespace engine
