/*
 * Forks a child that appends the text with a single write and reports through its exit status,
 * which the parent collects.
 */
#include "ConcurrentWriter.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

bool AppendInChildProcess(const std::string& path, const std::string& text) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // Without O_CREAT a missing file isn't created: open fails and the child exits with 1.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const bool whole =
            fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(whole && ::close(fd) == 0 ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
