/*
 * Points the process's standard error at /dev/null while the object lives, and keeps a duplicate
 * of the old descriptor to put back afterwards.
 */
#include "engine/platform/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedStderr::MutedStderr() : original(dup(STDERR_FILENO)) {
    if (original < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStderr::~MutedStderr() {
    if (original < 0)
        return;
    dup2(original, STDERR_FILENO);
    close(original);
}

} // namespace engine
