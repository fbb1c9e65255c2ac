#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/base/errors.h"
#include "platform/data_files.h"

namespace skidline {

/// Another game holds the data folder.
class FolderInUse : public FatalError {
public:
    using FatalError::FatalError;
};

/// Data files in a folder of the computer, which one game at a time may use.
///
/// A commit of more than one file first writes all of them into one journal, `progress.journal`, then each
/// file in its place, and then removes the journal. A start that finds a journal writes it out again first,
/// so that a kill at any moment leaves every file of a commit as it was before it or as it is after it. A
/// build that knows no journal finds each file whole.
class FolderFiles : public DataFiles {
public:
    static constexpr std::string_view kJournalName = "progress.journal";
    static constexpr std::string_view kLockName = "game.lock";

    /// Makes the folder, takes its lock and completes a commit that a kill interrupted. Throws a `FatalError`
    /// when it cannot make the folder, and a `FolderInUse` when another game holds it.
    explicit FolderFiles(std::filesystem::path dataFolder);
    /// Waits for the files still being written, and lets the folder go.
    ~FolderFiles() override;
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    std::optional<std::string> Read(std::string_view name) const override;
    void Write(std::string_view name, std::string_view text) override;
    void WriteBehind(std::string_view name, std::string text) override;
    void Commit() override;
    void WaitForWrites() override;
    void Append(std::string_view name, std::string_view text) override;
    std::string KeepCopy(std::string_view name) override;
    SavingTrouble Trouble() const override;
    void ReportTrouble(SavingTrouble trouble) override;
    std::filesystem::path CacheFolder() const override { return std::filesystem::absolute(folder / "cache"); }

    /// Called before each commit that holds anything, so that others can add what they hold back to it.
    std::function<void()> beforeCommit;

private:
    class Writer;
    using Texts = std::map<std::string, std::string, std::less<>>;

    void Lock();
    void CompleteJournal();
    void Replace(std::string_view name, std::string_view text) const;
    /// Writes the texts so that they land together. Only the writer's thread calls it.
    void ReplaceTogether(Texts texts);
    void WaitFor(std::string_view name) const;

    std::filesystem::path folder;
    int lockFile = -1;
    Texts staged;               ///< Handed to `WriteBehind` since the last commit.
    Texts unfinished;           ///< Of a commit that failed, which the next one writes again.
    bool journalLeft = false;   ///< Whether a journal may be in the folder.
    std::string loggedFailure;  ///< The last failure of a commit, logged once while it lasts.
    std::atomic<SavingTrouble> lastFailure{SavingTrouble::None};  ///< Of the last commit.
    SavingTrouble lasting = SavingTrouble::None;                  ///< Reported, for the rest of the run.
    std::unique_ptr<Writer> writer;  ///< Started by the first commit, and last, so that it goes first.
};

}  // namespace skidline
