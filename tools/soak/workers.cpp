/*
 * Runs jobs in forked children and brings their results back through shared memory. The parent
 * keeps up to `workers` children going and copies a job's bytes out only once its child has exited
 * with status 0, so whatever a failed child wrote is ignored.
 */
#include "workers.h"

#include <map>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace skidline::soak {
namespace {

[[noreturn]] void ThrowSystemError(const char* call) {
    // Reads errno, so nothing that may change it can come between the failed call and this one.
    throw std::system_error(errno, std::generic_category(), call);
}

[[noreturn]] void RunAndExit(const std::function<void()>& job) {
    bool succeeded = false;
    try {
        job();
        // This is where the test driver reports unexpected errors when no test is running.
        succeeded = !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // _exit skips the exit handlers inherited from the parent, but flushes no streams either.
    std::fflush(nullptr);
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

std::vector<std::vector<std::byte>> RunForked(size_t count, int workers, size_t resultSize,
                                              const std::function<void(size_t, std::byte*)>& job) {
    // mmap refuses a length of 0.
    if (count == 0) return {};
    const size_t size = count * resultSize;
    // Shared, because a child's writes to a private mapping would never reach the parent.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) ThrowSystemError("mmap");
    const std::shared_ptr<void> mapping(memory, [size](void* mapped) { munmap(mapped, size); });
    const auto slot = [&](size_t index) { return static_cast<std::byte*>(memory) + index * resultSize; };

    std::vector<std::vector<std::byte>> results(count);
    std::map<pid_t, size_t> running;
    for (size_t next = 0; next < count || !running.empty();) {
        // `workers` must be at least 1, or no child starts and the wait below fails.
        if (next < count && std::ssize(running) < workers) {
            std::fflush(nullptr);  // Or the child would print it again.
            const pid_t child = fork();
            if (child < 0) ThrowSystemError("fork");
            if (child == 0) RunAndExit([&] { job(next, slot(next)); });
            running[child] = next++;
            continue;
        }
        int status = 0;
        const pid_t child = wait(&status);
        if (child < 0) ThrowSystemError("wait");
        const auto ended = running.extract(child);
        if (ended && status == 0)
            results[ended.mapped()].assign(slot(ended.mapped()), slot(ended.mapped() + 1));
    }
    return results;
}

}  // namespace skidline::soak
