/*
 * Runs the refill clock of a ticketed mode on wall-clock time. A period is just a saved start, so
 * time spent away from the game counts too. While the linked value is 0, `UpdateTimer` begins a
 * period, waits it out and then refills.
 */
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "meta/modes/mode_ui.h"
#include "platform/preferences.h"
#include "support/record_json.h"

namespace skidline {

std::string RefillCountdownText(std::optional<Ticks> remaining, const TimeUnits& units) {
    using namespace std::chrono_literals;
    // An empty optional compares below 0s, so no period and an overdue one both give 0. 30 seconds
    // is raised to 1 minute; 9 h 59 min 30 s gives 599, shown as 9 and 59.
    const std::int64_t minutes = remaining > 0s ? std::max<std::int64_t>(*remaining / 1min, 1) : 0;
    return fmt::format("{0}{1} {2}{3}", minutes / 60, units.h, minutes % 60, units.m);
}

LocalDateTime ModeUI::TimerData::lastTickTime() const {
    return LocalDateTime::Parse(lastTickTimeString).value_or(LocalDateTime());
}

void ModeUI::TimerData::Describe(RecordFields& field) {
    field("lastTickTimeString", lastTickTimeString);
}

ModeUI::TimerData ModeUI::LoadTimer(const std::string& key, std::function<int()> getter) {
    TimerData timer;
    if (const Preferences& preferences = Provided<Preferences>(); preferences.HasKey(key)) {
        const auto stored = FromJson<TimerData>(preferences.GetString(key));
        if (stored &&
            (stored->lastTickTimeString.empty() || LocalDateTime::Parse(stored->lastTickTimeString))) {
            timer = *stored;
        } else {
            Log::Warning("The refill timer of '{}' is unreadable, and counts as unset", key);
        }
    }
    // The getter is not part of the record, so it is attached last; assigning `*stored` would
    // overwrite it.
    timer.linkedValueGetter = std::move(getter);
    return timer;
}

void ModeUI::SaveTimer(const TimerData& timer) const {
    Provided<Preferences>().SetString(_modeName, ToJson(timer));
}

std::optional<Ticks> ModeUI::TimeRemaining(const TimerData& timer) const {
    const LocalDateTime start = timer.lastTickTime();
    if (start.IsUnset() || timer.GetLinkedValue() == kModeLocked) return {};
    // With 10 hours and a start 3 hours ago this gives 7 hours. It goes negative once overdue,
    // which `UpdateTimer` takes as the signal to refill.
    return FromSeconds(HOURS_INTERVAL * 3600.0) - (LocalDateTime::Now() - start);
}

void ModeUI::StartPeriod(TimerData& timer) const {
    timer.SetLastTickTime(LocalDateTime::Now());
    SaveTimer(timer);
}

void ModeUI::UpdateTimer(TimerData& timer, const std::function<void()>& refill) {
    if (timer.GetLinkedValue() != 0) {
        // With the start cleared, a later drop to 0 on this same timer begins a full period.
        timer.lastTickTimeString.clear();
        _timerObject->SetActive(false);
        return;
    }
    const std::optional<Ticks> remaining = TimeRemaining(timer);
    if (!remaining) return StartPeriod(timer);
    // A start more than a whole period ahead was set by a clock that has since been put back, and would hold
    // the refill for as long as the clock was wrong; the period starts again now. A smaller step back only
    // lengthens the wait by as much.
    if (timer.lastTickTime() - LocalDateTime::Now() > FromSeconds(HOURS_INTERVAL * 3600.0))
        return StartPeriod(timer);
    if (*remaining > Ticks::zero()) return;

    refill();
    _adsCountTo1();
    SaveTimer(timer);
    // Saved before the listeners are told, so they react to a refill that is already stored.
    DataController::instance->Save();
    DataController::instance->DataChangedInvoke();
}

void ModeUI::UpdateTimerText() {
    _timerText->text = RefillCountdownText(TimeRemaining(_timer), units);
}

}  // namespace skidline
