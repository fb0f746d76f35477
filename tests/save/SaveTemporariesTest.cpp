/*
 * Checks which leftover temporary files a save clears away and which it must leave alone. Child
 * processes hold real staged saves, so that one can be killed while another stays alive; other
 * leftovers are written by hand under matching and nearly matching names. A leftover that cannot
 * be locked, listed, opened or removed must not stop the save. Two pipes keep parent and child in
 * step: one reports that staging is done, the other holds the child until it is released.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "BlockList.h"
#include "FaultyFileSystem.h"
#include "PlanFileWriter.h"
#include "SaveChecks.h"
#include "TempFolder.h"
#include "UnprivilegedChild.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using flightplans::WritePlanFile;
using Strings = std::vector<std::string>;

const std::string Content = std::string(300000, 'x') + "\r\n";

// A child process that stages a save of the path, as a run about to
// rename would, and holds it until it is released or killed.
class StagingChild {
  public:
    explicit StagingChild(const std::string& path) {
        // The child writes one byte to ready once its file is staged; it then waits on hold until
        // the parent closes the writing end.
        int ready[2];
        int hold[2];
        // On failure pid_ stays -1 and staged_ false, so Staged() reports it and the destructor
        // has nothing to kill.
        if (::pipe(ready) != 0 || ::pipe(hold) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::alarm(60);  // never outlives a test that lost track of it
            ::close(ready[0]);
            ::close(hold[1]);
            const flightplans::BlockList blocks{Content};
            {
                // The inner scope matters: _exit runs no destructors, so the staged file has to be
                // destroyed before it for a released child to discard its temporary.
                flightplans::StagedFile staged(path, blocks);
                char byte = 's';
                if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
                // Nothing is ever sent here; read returns 0 once the writing end is closed. That
                // is why the child closed its own copy of hold[1] first.
                while (::read(hold[0], &byte, 1) > 0) {
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        char byte = 0;
        // Blocks until the child reports. If the child dies before that, read returns 0, because
        // the parent has already closed its own copy of the writing end.
        staged_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    // A copy would signal the same child and close the same descriptor a second time.
    StagingChild(const StagingChild&) = delete;
    StagingChild& operator=(const StagingChild&) = delete;
    ~StagingChild() {
        if (pid_ > 0) Kill();
    }

    bool Staged() const { return staged_; }

    // Kill -9 while it holds its temporary file; returns once it is gone.
    void Kill() {
        ::kill(pid_, SIGKILL);
        Reap();
    }

    // Lets it give up its save; true when it ended by itself.
    bool Release() {
        ::close(hold_);
        // Tells Reap that the descriptor is already closed, so it is not closed twice.
        hold_ = -1;
        const int status = Reap();
        // A child ended by its alarm or by a failed write to the pipe counts as false: the first
        // ends by a signal, the second exits with 2.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    int Reap() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once reaped, the process number may be reused, so it is cleared to keep the destructor
        // from killing a stranger.
        pid_ = -1;
        if (hold_ >= 0) ::close(hold_);
        hold_ = -1;
        return status;
    }

    pid_t pid_ = -1;
    int hold_ = -1;
    bool staged_ = false;
};

// Returns the names that are in after but not in before, in the order of after. The test uses it
// to tell the second child's temporary from the first's.
Strings Added(const Strings& before, const Strings& after) {
    Strings added;
    for (const auto& name : after) {
        if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
    }
    return added;
}

TEST(SaveTemporariesTest, LeftoverOfAKilledSaveIsRemovedOneOfALiveSaveStays) {
    TempFolder folder;
    const std::string path = folder.Write("plans.txt", "old\r\n");

    // The live one first: the killed one's staging leaves it alone too.
    StagingChild live(path);
    ASSERT_TRUE(live.Staged());
    const Strings liveTemporary = StrayTemporaries(folder.Root());
    ASSERT_EQ(liveTemporary.size(), 1u);

    StagingChild killed(path);
    ASSERT_TRUE(killed.Staged());
    const Strings killedTemporary = Added(liveTemporary, StrayTemporaries(folder.Root()));
    ASSERT_EQ(killedTemporary.size(), 1u);
    EXPECT_EQ(StrayTemporaries(folder.Root()).size(), 2u);
    killed.Kill();
    // Staging had finished before the kill, so the leftover is complete, and it differs from the
    // live one just in having no process behind it.
    EXPECT_EQ(fs::file_size(killedTemporary.front()), Content.size());

    WritePlanFile({"new\r\n"}, path);
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    EXPECT_EQ(StrayTemporaries(folder.Root()), liveTemporary);
    // Being listed is not enough: the live save's bytes must be untouched as well.
    EXPECT_EQ(ReadBytes(liveTemporary.front()), Content);

    // Works only after the other child is gone. That one was forked while this hold pipe was open
    // and inherited its writing end, so while it lived, closing the parent's end would not have
    // woken this child.
    EXPECT_TRUE(live.Release());
    EXPECT_EQ(StrayTemporaries(folder.Root()), Strings{});
}

TEST(SaveTemporariesTest, OnlyTheTargetsOwnTemporaryNamesAreRemoved) {
    TempFolder folder;
    const std::string path = folder.Write("plans.txt", "old\r\n");
    const std::string leftover = folder.Write("plans.txt.fpbatch-0123abcd", Content);
    // Each name misses the pattern in one point. A match needs the target's exact file name, then
    // .fpbatch- and exactly eight lower-case hexadecimal digits.
    const Strings kept = {
        folder.Write("plans.txt.fpbatch-0123ABCD", "upper-case digits"),
        folder.Write("plans.txt.fpbatch-0123abc", "seven digits"),
        folder.Write("plans.txt.fpbatch-0123abcde", "nine digits"),
        folder.Write("plans.txt.fpbatch-0123abcg", "not a digit"),
        folder.Write("other.txt.fpbatch-0123abcd", "another target's"),
        folder.Write("xplans.txt.fpbatch-0123abcd", "another target's"),
    };
    // This name and the next do fit the pattern, but a folder and a link are not regular files and
    // must stay.
    fs::create_directory(folder.Path("plans.txt.fpbatch-aaaaaaaa"));
    fs::create_symlink(leftover, folder.Path("plans.txt.fpbatch-bbbbbbbb"));

    WritePlanFile({"new\r\n"}, path);

    EXPECT_FALSE(fs::exists(leftover));
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_TRUE(fs::is_directory(folder.Path("plans.txt.fpbatch-aaaaaaaa")));
    // The link dangles by now, since the leftover it named is gone; is_symlink looks at the link
    // itself, where exists would report false.
    EXPECT_TRUE(fs::is_symlink(folder.Path("plans.txt.fpbatch-bbbbbbbb")));
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

TEST(SaveTemporariesTest, ALeftoverThatCannotBeLockedOrRemovedStaysAndTheSaveGoesOn) {
    struct Case {
        const char* what;
        Fault fault;
    };
    const Case cases[] = {
        {"a file system without locks", {Call::TryLock, 0, Effect::Fail, ENOLCK}},
        {"the removal refused", {Call::Unlink, 1, Effect::Fail, EPERM}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.Write("plans.txt", "old\r\n");
        const std::string leftover = folder.Write("plans.txt.fpbatch-0123abcd", Content);
        {
            // The block ends the faults before the checks run, so they look at the folder
            // undisturbed.
            FaultyFileSystem faulty({c.fault});
            WritePlanFile({"new\r\n"}, path);
        }
        EXPECT_EQ(ReadBytes(path), "new\r\n");
        // The save's own temporary became the target by the rename, so the old leftover is the
        // single one expected.
        EXPECT_EQ(StrayTemporaries(folder.Root()), Strings{leftover});
    }
}

TEST(SaveTemporariesTest, AFolderThatCannotBeListedKeepsItsLeftoversAndTheSaveGoesOn) {
    TempFolder folder;
    const std::string drop = folder.Path("drop");
    ASSERT_EQ(::mkdir(drop.c_str(), 0755), 0);
    const std::string path = drop + "/plans.txt";
    WriteBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const std::string leftover = drop + "/plans.txt.fpbatch-0123abcd";
    WriteBytes(leftover, Content);
    // Leftover and target are writable by anyone, so the folder's mode is the one thing that can
    // keep the leftover in place.
    ASSERT_EQ(::chmod(leftover.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(drop.c_str(), 0333), 0);  // names may be added and removed, not listed
    // Such a folder cannot be opened to be synced either, as the save says.
    EXPECT_EQ(SaveInUnprivilegedChild([&] { WritePlanFile({"new\r\n"}, path); }),
              "The flight plans file " + path +
                  " was saved, but not confirmed on disk: Permission denied");
    // Read permission has to come back before the folder can be listed for the last check.
    ASSERT_EQ(::chmod(drop.c_str(), 0755), 0);
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    EXPECT_EQ(StrayTemporaries(drop), Strings{leftover});
}

TEST(SaveTemporariesTest, AnotherUsersLeftoverInAStickyFolderStaysAndTheSaveGoesOn) {
    if (!RunningAsRoot()) {
        std::cerr << "WARNING: AnotherUsersLeftoverInAStickyFolderStaysAndTheSaveGoesOn needs "
                     "root to leave a file of another user; NOT RUN\n";
        GTEST_SKIP() << "needs root to leave a file of another user";
    }
    // Root's leftovers, one the unprivileged user may not even open, one it
    // may open and lock but, the folder being sticky, not remove.
    TempFolder folder;
    const std::string shared = folder.Path("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    // Set separately because the umask would cut the mode given to mkdir.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string path = shared + "/plans.txt";
    WriteBytes(path, "old\r\n");
    // In a sticky folder a user may rename over a file only when owning the file or the folder, so
    // the target must belong to the unprivileged user for the save to succeed.
    ASSERT_EQ(::chown(path.c_str(), UnprivilegedId, UnprivilegedId), 0);
    const Strings leftovers = {shared + "/plans.txt.fpbatch-0000aaaa",
                               shared + "/plans.txt.fpbatch-0000bbbb"};
    WriteBytes(leftovers[0], Content);
    ASSERT_EQ(::chmod(leftovers[0].c_str(), 0600), 0);
    WriteBytes(leftovers[1], Content);
    ASSERT_EQ(::chmod(leftovers[1].c_str(), 0644), 0);
    EXPECT_EQ(SaveInUnprivilegedChild([&] { WritePlanFile({"new\r\n"}, path); }), "saved");
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    Strings left = StrayTemporaries(shared);
    // Folder listings come in no fixed order; the expected names are already written in sorted
    // order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, leftovers);
}

}  // namespace
}  // namespace testing_support
