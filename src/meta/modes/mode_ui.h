#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "support/appearing_disappearing.h"
#include "support/date_time.h"
#include "support/time_units.h"

namespace skidline {

class Button;
class Canvas;
class CupsConfig;
class LevelWindow;
class LocalizedText;
class RecordFields;

/// Keyed by game-mode name; the empty name holds the first entry that was made.
template <class T>
using ByModeName = std::map<std::string, T, std::less<>>;

/// "9h 59m". The last minute reads as one minute, and no time left as "0h 0m".
std::string RefillCountdownText(std::optional<Ticks> remaining, const TimeUnits& units);

/// The card of a mode whose attempts cost tickets: shows its lock or its tickets, spends them and refills
/// them. Its object must stay active while its window is shut.
class ModeUI : public Component {
public:
    /// The running refill period, stored in the preferences under the mode's name.
    struct TimerData {
        std::string lastTickTimeString;  ///< Its start in the round-trip form; empty while unset.
        std::function<int()> linkedValueGetter;

        /// Unset when the text is empty or unreadable.
        LocalDateTime lastTickTime() const;
        void SetLastTickTime(LocalDateTime start) { lastTickTimeString = start.ToRoundTrip(); }
        int GetLinkedValue() const { return linkedValueGetter(); }
        void InitKey(std::function<int()> getter) { linkedValueGetter = std::move(getter); }

        void Describe(RecordFields& field);
    };

    // Filled as the cards are created, so before anything in their scene starts; emptied when they go.
    static ByModeName<Sprite>& modeNamesSprites();
    static ByModeName<Ref<LocalizedText>>& modeNamesLocalizedTexts();
    /// Whether each unlocked mode can be entered, by a ticket or by an ad.
    static ByModeName<bool>& hasTickets();

    Ref<SceneObject> _modeAvailablePin;
    Ref<Image> _modeImage;
    const CupsConfig* _cupsConfig = nullptr;  ///< Must hold a step that unlocks the mode.
    Ref<LevelWindow> _levelWindow;
    Ref<Button> _startButton;
    Ref<SceneObject> _timerObject, _ticketsObject, _reachCupsObject;
    Ref<Label> _reachCupsCountText, _timerText;
    std::string _modeName;       ///< One of `kTicketedModes`.
    float HOURS_INTERVAL = 10;   ///< The refill period.
    int _plusOnPeriodEnd = 2;    ///< Tickets that a refill brings; above 0.
    Template _modeWindowPrefab;  ///< Has a `ModeWindow`.
    Ref<LocalizedText> _modeTitleLabel;
    Ref<AppearingDisappearing> _theDayAttemptsAreExhausted;

    /// Opens the mode's popup, or says for a moment that no attempt is left.
    void TryShowModeWindow();
    /// Spends a ticket and loads the mode's track; nothing without a ticket, or while a scene loads.
    void StartRace();

    /// An absent or unreadable record gives an unset period.
    static TimerData LoadTimer(const std::string& key, std::function<int()> getter);
    void SaveTimer(const TimerData& timer) const;
    /// Nothing while no period runs.
    std::optional<Ticks> TimeRemaining(const TimerData& timer) const;

    /// Does not save.
    void SetModTicketsWithThePoliceTo0();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetLocalizedHMS();
    void LoadAll();
    void CheckTickets();
    void ShowReachState();
    void ShowTimerState();
    Sequence RefreshLayout();

    void UpdateTimer(TimerData& timer, const std::function<void()>& refill);
    void UpdateTimerText();
    void StartPeriod(TimerData& timer) const;

    bool IsPlayable() const;
    void ShowModeWindow();
    Sequence ShowAttemptsExhausted();

    Ref<Canvas> _canvas;
    Ref<AppearingDisappearing> _appearingDisappearing;
    TimerData _timer;
    TimeUnits units;
    std::function<void()> _onIntervalAction, _spendTicket, _adsCountTo1, _showAdsAction;
    std::function<int()> _adsCount;
    SequenceHandle exhaustedNotice;
};

/// Enters a mode's value, and makes it the empty name's too if it is the first.
template <class T>
void RegisterMode(ByModeName<T>& map, const std::string& modeName, const T& value) {
    map.try_emplace(modeName, value);
    map.try_emplace("", value);
}

}  // namespace skidline
