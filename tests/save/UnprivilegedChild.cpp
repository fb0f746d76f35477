#include "UnprivilegedChild.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "PlanError.h"

namespace testing_support {

namespace {

// One write may take just part of the text, so it goes on from where the last one stopped, and
// gives up at an error.
void Send(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

// Groups are dropped before the user, since after setuid the right to change them is gone. Leaving
// by _exit skips the exit handlers and output buffers copied from the parent.
[[noreturn]] void RunChild(int fd, const std::function<void()>& save) {
    if (RunningAsRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedId) != 0 ||
                            ::setuid(UnprivilegedId) != 0)) {
        Send(fd, std::string("cannot drop to the unprivileged user: ") + std::strerror(errno));
        ::_exit(2);
    }
    std::string outcome = "saved";
    try {
        save();
    } catch (const flightplans::PlanError& error) {
        outcome = error.what();
    } catch (const std::exception& error) {
        outcome = std::string("unexpected exception: ") + error.what();
    }
    Send(fd, outcome);
    ::_exit(0);
}

}  // namespace

bool RunningAsRoot() { return ::geteuid() == 0; }

std::string SaveInUnprivilegedChild(const std::function<void()>& save) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::close(channel[0]);
        RunChild(channel[1], save);
    }
    ::close(channel[1]);
    std::string outcome;
    char buffer[512];
    ssize_t got;
    // Ends when the last write end is closed, which is why the parent closes its own first.
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        outcome.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the unprivileged child failed: " + outcome);
    }
    return outcome;
}

}  // namespace testing_support
