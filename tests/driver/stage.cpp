/*
 * Runs one app session frame by frame on a clock that only the test moves, and fails the test over
 * errors in the log that nobody announced. Actions change the clock or send an input event and
 * then go through `Step`, which moves the clock and runs the frames. One listener collects log
 * lines for the stage's whole life, across restarts. They are judged in the destructor, after the
 * session has ended.
 */
#include "driver/stage.h"

#include "driver/data_folder.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/stand_ins/ad_card.h"
#include "platform/desktop/stand_ins/local_notifications.h"

namespace skidline::test {
namespace {

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

}  // namespace

Stage::Stage(std::uint64_t seed, std::filesystem::path folder)
    : logListener([this](Log::Level level, std::string_view text) {
          // Listens before the first session exists, so that errors logged while it starts are
          // collected too.
          log.push_back({level, std::string(text)});
      }),
      ownsFolder(folder.empty()),
      dataFolder(ownsFolder ? MakeFolder() : std::move(folder)),
      nextSeed(seed) {
    // A virtual call from a constructor never reaches an override in a derived class; the
    // qualified name says so.
    Stage::Restart();
}

Stage::~Stage() {
    // The session ends before the check, so that what it logs on its way out still counts, and
    // before its folder is removed.
    session.reset();
    CheckErrors();
    std::error_code ignored;
    if (ownsFolder) std::filesystem::remove_all(dataFolder, ignored);
}

void Stage::Restart() {
    session.reset();
    // Each start takes the next seed: a stage made with seed 1 runs its first session on 1 and the
    // one after a restart on 2. Clock, device, log and noted notifications carry over.
    session.emplace(dataFolder, clock, nextSeed++);
    // The device and the callback are handed to the session's own world, so each new session needs
    // them again.
    session->world.Provide<Device>(device);
    session->world.Local<LocalNotifications>().show = [this](const NotificationService::Notification& due) {
        shownNotifications.push_back(due.title);
    };
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so the frame already sees the time at its end.
        clock.now += std::chrono::round<Ticks>(std::chrono::duration<double>(frameSeconds));
        session->world.RunFrame(frameSeconds);
    }
}

void Stage::Wait(float seconds) {
    // Rounds to the nearest frame: 0.5 s at 60 frames a second is 30 frames, and less than half a
    // frame runs none.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

void Stage::WaitUntil(const std::function<bool()>& condition, float atMostSeconds) {
    // The condition is tested before any frame runs, so one that already holds costs no time. The
    // limit counts the frames' simulated seconds, not real ones.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited > atMostSeconds) {
            throw std::runtime_error(fmt::format("Still waiting after {} s, in the scene \"{}\"",
                                                 atMostSeconds, Scenes::Current().ActiveName()));
        }
        Step();
    }
}

void Stage::MoveClock(Ticks by) {
    clock.now += by;
    Step();
}

void Stage::Press(Key key) {
    Hold(key);
    Release(key);
}

void Stage::Hold(Key key) {
    Input::Current().Send(Input::KeyEvent{key, true});
    Step();
}

void Stage::Release(Key key) {
    Input::Current().Send(Input::KeyEvent{key, false});
    Step();
}

void Stage::SetFocus(bool hasFocus) {
    session->world.SetFocus(hasFocus);
    Step();
}

void Stage::WatchAd() {
    Wait(kTestAdSeconds + 0.1f);
    CloseAd();
}

void Stage::CloseAd() {
    Tap("Close ad");
    Step(2);
}

void Stage::ExpectError(std::string text) {
    expectedErrors.push_back(std::move(text));
}

void Stage::AllowError(std::string text) {
    allowedErrors.push_back(std::move(text));
}

int Stage::CountLogged(std::string_view text) const {
    // It logs its failures from its own thread; waiting for it changes nothing that the stage shows.
    if (session) const_cast<FolderFiles&>(session->platform.files).WaitForWrites();
    // Counts lines of every level since the stage was made; a line that holds the text twice
    // counts once.
    return static_cast<int>(
        std::ranges::count_if(log, [&](const LogLine& line) { return Contains(line.text, text); }));
}

void Stage::CheckErrors() const {
    // Equal texts are grouped, so that an error repeated in every frame gives one failure with its
    // count.
    std::map<std::string, int> errors;
    for (const LogLine& line : log) {
        if (line.level == Log::Level::Error) ++errors[line.text];
    }
    for (const auto& error : errors) {
        const auto contained = [&](const auto& piece) { return Contains(error.first, piece); };
        if (std::ranges::none_of(expectedErrors, contained) &&
            std::ranges::none_of(allowedErrors, contained)) {
            ADD_FAILURE() << "Unexpected error, logged " << error.second << " times: " << error.first;
        }
    }
    // One logged error can satisfy several expected pieces. `ADD_FAILURE` records and carries on,
    // which suits a check called from a destructor, where an exception would end the program.
    for (const std::string& piece : expectedErrors) {
        if (std::ranges::none_of(errors, [&](const auto& error) { return Contains(error.first, piece); })) {
            ADD_FAILURE() << "No error was logged that contains: " << piece;
        }
    }
}

}  // namespace skidline::test
