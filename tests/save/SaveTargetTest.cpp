/*
 * Saves onto paths that hold something other than a plain file and checks that the right thing is
 * refused or replaced. Pipes, folders, sockets and devices are refused for both kinds of target
 * and stay as they were. Symbolic links are treated by kind: the flight plans file is looked up
 * through its link, while the removed-lines file takes the place of the link itself. The tests
 * record the node types before a save and compare them afterwards, using a lookup that does not
 * follow links.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PlanError.h"
#include "PlanFileWriter.h"
#include "SaveChecks.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using flightplans::PlanError;
using flightplans::SaveTarget;
using ::testing::ThrowsMessage;

enum class Node { NamedPipe, Folder, Socket, CharacterDevice };

const char* NameOf(Node node) {
    switch (node) {
        case Node::NamedPipe:
            return "NamedPipe";
        case Node::Folder:
            return "Folder";
        case Node::Socket:
            return "Socket";
        case Node::CharacterDevice:
            return "CharacterDevice";
    }
    // Reached just for a value outside the enumerators; it also keeps the function from ending
    // without a return.
    return "";
}

// Makes the node; false when this machine cannot (a device needs root).
bool Make(Node node, const std::string& path) {
    switch (node) {
        case Node::NamedPipe:
            return ::mkfifo(path.c_str(), 0666) == 0;
        case Node::Folder:
            return ::mkdir(path.c_str(), 0777) == 0;
        case Node::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // strcpy also copies the closing zero, so the path must be shorter than the array:
            // with 108 bytes of room, 107 characters fit and 108 do not.
            if (path.size() >= sizeof address.sun_path) return false;
            std::strcpy(address.sun_path, path.c_str());
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Binding is what creates the socket's node in the folder. The node outlives the
            // descriptor, so closing it below leaves the path occupied for the test.
            const bool bound =
                fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (fd >= 0) ::close(fd);
            return bound;
        }
        case Node::CharacterDevice:
            // The null device's numbers, made in the test folder.
            return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    }
    return false;
}

mode_t TypeOf(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself and not at what it names. A result of 0 means that nothing
    // could be found there, and it matches no file type, so a missing path can be compared like
    // the rest.
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// The two values are combined freely, so four nodes and two targets give eight tests.
class SaveOverNodeTest : public ::testing::TestWithParam<std::tuple<Node, SaveTarget>> {};

// Renaming over a pipe or a device would drop it for a plain file and tell
// the user it was saved; nothing is even opened, so a pipe cannot block.
TEST_P(SaveOverNodeTest, TargetThatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    const auto [node, target] = GetParam();
    TempFolder folder;
    const std::string path = folder.Path("plans.txt");
    if (!Make(node, path)) {
        std::cerr << "WARNING: cannot make a " << NameOf(node) << " here (" << std::strerror(errno)
                  << "; a device node needs root); NOT RUN\n";
        // A node that cannot be made here counts as skipped, not failed, and the warning keeps the
        // gap visible in the output.
        GTEST_SKIP() << "cannot make the node";
    }
    const mode_t type = TypeOf(path);
    const auto save = [&] {
        if (target == SaveTarget::FlightPlans) {
            flightplans::WritePlanFile({"AC#1,new\r\n"}, path);
        } else {
            SaveRemovedLines(path, "AC#1,removed\r\n");
        }
    };
    // The two messages differ at the end: just the one for the removed-lines file adds that the
    // flight plans file is unchanged.
    EXPECT_THAT(save,
                ThrowsMessage<PlanError>(
                    target == SaveTarget::FlightPlans
                        ? "Cannot save the flight plans file " + path + ": it is not a regular file"
                        : "Cannot save the removed flight plans file " + path +
                              ": it is not a regular file; the flight plans file is unchanged"));
    // Both the node and its folder must come through the refusal as they were, with no temporary
    // left beside it.
    EXPECT_EQ(TypeOf(path), type);
    EXPECT_EQ(StrayTemporaries(folder.Root()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachNode, SaveOverNodeTest,
                         ::testing::Combine(::testing::Values(Node::NamedPipe, Node::Folder,
                                                              Node::Socket, Node::CharacterDevice),
                                            ::testing::Values(SaveTarget::FlightPlans,
                                                              SaveTarget::RemovedFlightPlans)),
                         [](const auto& info) {
                             // Joins both parts into one name, such as NamedPipeAsFlightPlans,
                             // with letters only, since GoogleTest accepts no spaces or
                             // punctuation in it.
                             return std::string(NameOf(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) == SaveTarget::FlightPlans
                                         ? "AsFlightPlans"
                                         : "AsRemovedFile");
                         });

// The link is followed for this target, so the pipe behind it decides the refusal. Neither the
// link nor the pipe may be replaced.
TEST(SaveOverNodeTest, FlightPlansLinkToAPipeIsRefused) {
    TempFolder folder;
    const std::string pipe = folder.Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string link = folder.Path("plans.txt");
    fs::create_symlink(pipe, link);
    EXPECT_THROW(flightplans::WritePlanFile({"AC#1,new\r\n"}, link), PlanError);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(TypeOf(pipe), S_IFIFO);
}

// The maker is a plain function pointer, which the lambdas in the table can convert to because
// they capture nothing.
struct LinkCase {
    const char* name;
    // Makes what the link names, in another folder; returns its path.
    std::string (*make)(const TempFolder& folder);
};

const LinkCase LinkCases[] = {
    {"FileInAnotherFolder",
     [](const TempFolder& folder) { return folder.Write("elsewhere/plans.rem", "older\r\n"); }},
    {"ReadOnlyFile",
     [](const TempFolder& folder) {
         // The 0444 mode set on this file must not stop the save, because the link is replaced and
         // the file behind it is never written.
         const std::string path = folder.Write("elsewhere/plans.rem", "older\r\n");
         ::chmod(path.c_str(), 0444);
         return path;
     }},
    {"NamedPipe",
     [](const TempFolder& folder) {
         const std::string path = folder.Path("elsewhere/pipe");
         ::mkfifo(path.c_str(), 0666);
         return path;
     }},
    {"Nothing", [](const TempFolder& folder) { return folder.Path("elsewhere/gone.rem"); }},
};

class RemovedFileLinkTest : public ::testing::TestWithParam<LinkCase> {};

// The link is what stands under the path, so the link is what is replaced.
TEST_P(RemovedFileLinkTest, LinkIsReplacedByTheFileAndWhatItNamedIsLeftAlone) {
    TempFolder folder;
    // Has to exist before the maker runs, since mkfifo does not create parent folders.
    fs::create_directory(folder.Root() / "elsewhere");
    const std::string named = GetParam().make(folder);
    const mode_t namedType = TypeOf(named);
    // Only a regular file is read: opening a pipe for reading would block until a writer came.
    const std::string namedBytes = namedType == S_IFREG ? ReadBytes(named) : "";
    fs::create_directory(folder.Root() / "here");
    const std::string removed = folder.Path("here/plans.rem");
    // A link may name a path that does not exist, which is what the Nothing case relies on.
    fs::create_symlink(named, removed);

    SaveRemovedLines(removed, "AC#1,removed\r\n");

    EXPECT_EQ(TypeOf(removed), S_IFREG);
    EXPECT_EQ(ReadBytes(removed), "AC#1,removed\r\n");
    // For the Nothing case both values are 0, so this also shows that the save did not create the
    // missing file through the link.
    EXPECT_EQ(TypeOf(named), namedType);
    if (namedType == S_IFREG) {
        EXPECT_EQ(ReadBytes(named), namedBytes);
    }
    // Both folders are searched, because a temporary could have been staged beside the link or
    // beside the file it names.
    EXPECT_EQ(StrayTemporaries(folder.Root() / "here"), std::vector<std::string>{});
    EXPECT_EQ(StrayTemporaries(folder.Root() / "elsewhere"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachLinkTarget, RemovedFileLinkTest, ::testing::ValuesIn(LinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
