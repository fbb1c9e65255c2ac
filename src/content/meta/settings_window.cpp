/*
 * Builds the settings window once, hidden, and wires the entry button to open and close it. The
 * volume slider is the shared state of the sound section: the switch moves the slider, and the
 * slider's change event repaints the switch. Language buttons are made from a table, each with a
 * component that knows its code. The window's close button and the entry button go through the
 * same toggle.
 */
#include "content/meta/settings_window.h"

#include "content/meta/meta_screen.h"
#include "content/services/help_page.h"
#include "engine/locale/localization.h"
#include "meta/widgets/settings_buttons.h"
#include "support/audio/audio_control.h"

namespace skidline {

using namespace kit;

namespace {

/// Each in its own tongue, so that a player lost in another language finds the way back.
constexpr std::array<std::pair<const char*, const char*>, 5> kLanguageNames{{
    {"en", "English"},
    {"ru", "Русский"},
    {"tr", "Türkçe"},
    {"pt", "Português"},
    {"es", "Español"},
}};

void AddSound(Node body) {
    AddCaption(body, TopStrip(0, 60, 10), "Sound", kBody.Sized(44).Left());
    Image& well = AddWell(body, "Sound settings", TopStrip(64, 150));

    Slider& slider = AddSlider(well, "Volume", Right(50, 0, 650, 80));
    slider.minValue = AudioControl::kSilent;
    slider.maxValue = AudioControl::kDefaultVolume;
    // Set before the handler below is subscribed, so the switch's first look comes from the
    // "sound_on" icon and green face given to it by hand. Those must match a full slider.
    slider.SetValue(slider.maxValue);
    slider.Object().Add<AudioUI>()._slider = slider;

    const ButtonParts mute =
        AddIconButton(well, "Sound switch", Left(20, 0, 130, 116), "sound_on", palette::kGreen);
    mute.button.onClick.Subscribe(&slider, [&slider] {
        // Exact comparison works here because silence is the slider's own minimum and is also set
        // from the same constant. Any level above it counts as on, so a click at half volume
        // mutes, and the next click goes to the default volume rather than back to half.
        const bool turnOn = slider.Value() == AudioControl::kSilent;
        AudioControl::Instance->SoundEnable(turnOn);
        slider.SetValue(turnOn ? AudioControl::kDefaultVolume : AudioControl::kSilent);
    });
    // The only place that repaints the switch, so dragging the slider to the bottom and pressing
    // the switch give the same look.
    slider.onValueChanged.Subscribe(&mute.button, [mute](float decibels) {
        const bool audible = decibels > AudioControl::kSilent;
        mute.icon->sprite = Sprite(audible ? "sound_on" : "sound_off");
        mute.face.color = audible ? palette::kGreen : palette::kGrey;
    });
}

void AddLanguages(Node body) {
    AddCaption(body, TopStrip(236, 60, 10), "Language", kBody.Sized(44).Left());
    RowLayout& row = AddRow(body, "Languages", TopStrip(300, 170), 10);
    // Read once while the row is built, so the highlighted button shows the language in use at
    // that moment.
    const std::string_view current = Localization::kLanguages.at(Localization::Current().LanguageIndex());
    for (const auto& [code, name] : kLanguageNames) {
        // Comparing with a string_view compares the text, not the pointers. Five buttons of 172
        // and four gaps of 10 make a row 900 wide.
        const ButtonParts button =
            MakeButton(AddGroup(row, name, Sized(172, 170)), code == current ? kSelectedTab : palette::kCard);
        AddIcon(button, Top(0, 16, 128, 90), std::string("flag_") + code);
        AddText(button, "Name", BottomStrip(20, 42, 12), name, kSmall.Dark());

        auto& language = button.Object().Add<SetLanguageButton>();
        language._button = button;
        language._language = code;
    }
}

}  // namespace

void AddSettings(MetaScreen& screen) {
    const Window window =
        AddWindow(screen.windows, "Settings window", {.title = "Settings", .size = {980, 770}});
    // The toggle switches this object, so it has to start inactive for the first press to open it.
    window.root.SetActive(false);
    AddSound(window.body);
    AddLanguages(window.body);
    OpenHelpPageWith(
        AddButton(window.body, "Help", Bottom(0, 0, 440, 126), "Help", palette::kBlue, "help").button);

    Button& entry = screen.settingsButton.button;
    auto& toggle = entry.Object().Add<ButtonSettingsGame>();
    toggle.settingsCanvas = window.root;
    entry.onClick.Subscribe(&toggle, &ButtonSettingsGame::ToggleSettings);
    window.close->onClick.Subscribe(&toggle, &ButtonSettingsGame::ToggleSettings);
    // The toggle only switches the object; the view makes it pop in each time.
    entry.onClick.Subscribe(&window.view, &View::HideAtOnce);
    // Hiding comes before showing, so that the view starts from its hidden state and has something
    // to animate.
    entry.onClick.Subscribe(&window.view, &View::Show);
}

}  // namespace skidline
