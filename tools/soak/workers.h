#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace skidline::soak {

/// Runs `job(index, result)` for each index in a process of its own, at most `workers` at a time. Returns
/// each result's `resultSize` bytes, or none for a job that crashed, threw or logged an unexpected error.
std::vector<std::vector<std::byte>> RunForked(size_t count, int workers, size_t resultSize,
                                              const std::function<void(size_t, std::byte*)>& job);

/// Spreads jobs over forked processes, since a process holds one world at a time. A result is plain data, and
/// empty where the job failed. The caller must not have started a game itself: threads do not survive a fork.
template <class Job, class Result = std::invoke_result_t<Job, size_t>>
std::vector<std::optional<Result>> Spread(size_t count, int workers, const Job& job) {
    static_assert(std::is_trivially_copyable_v<Result>);
    const auto run = [&](size_t index, std::byte* out) {
        const Result result = job(index);
        std::memcpy(out, &result, sizeof result);
    };
    std::vector<std::optional<Result>> results;
    for (const std::vector<std::byte>& bytes : RunForked(count, workers, sizeof(Result), run)) {
        std::optional<Result>& result = results.emplace_back();
        if (!bytes.empty()) std::memcpy(&result.emplace(), bytes.data(), bytes.size());
    }
    return results;
}

}  // namespace skidline::soak
