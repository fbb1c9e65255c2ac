/*
 * Turns a text recipe into 16-bit samples. ReadFile hands each line to Run, whose commands change
 * the state of one Recipe: tempo, tape, instruments and phrases. Sounds are mixed as their lines
 * are read, so order counts: the tempo comes before the length and notes it governs, instruments
 * and phrases before the `play` that names them, and `length` or `loop` before any sound. The peak
 * is applied once, at the end.
 */
#include "recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "synth.h"

namespace skidline::baker {
namespace {

using Words = std::istringstream;

const std::map<std::string, Tone::Wave> kWaves{{"sine", Tone::Wave::Sine},
                                               {"triangle", Tone::Wave::Triangle},
                                               {"square", Tone::Wave::Square},
                                               {"saw", Tone::Wave::Saw},
                                               {"noise", Tone::Wave::Noise}};
const std::map<std::string, float Tone::*> kNumbers{{"at", &Tone::at},           {"for", &Tone::seconds},
                                                    {"attack", &Tone::attack},   {"decay", &Tone::decay},
                                                    {"gain", &Tone::gain},       {"release", &Tone::release},
                                                    {"drive", &Tone::drive},     {"q", &Tone::q},
                                                    {"times", &Tone::times},     {"every", &Tone::every},
                                                    {"scatter", &Tone::scatter}, {"fade", &Tone::fade}};
const std::map<std::string, Glide Tone::*> kGlides{
    {"hz", &Tone::hz}, {"low", &Tone::low}, {"high", &Tone::high}, {"band", &Tone::band}};
const std::map<std::string, Wobble Tone::*> kWobbles{
    {"vibrato", &Tone::vibrato}, {"tremolo", &Tone::tremolo}, {"fm", &Tone::fm}};

template <class Table>
auto& Lookup(Table& table, const std::string& name) {
    // Uses find because operator[] would turn a misspelt name into a new, empty entry.
    const auto entry = table.find(name);
    if (entry == table.end()) throw std::runtime_error("unknown name \"" + name + "\"");
    return entry->second;
}

template <class T>
T Next(Words& words) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("a value is missing or malformed");
    return value;
}

Tone ReadTone(const std::string& waveName, Words& words) {
    Tone tone{.wave = Lookup(kWaves, waveName)};
    for (std::string setting; words >> setting;) {
        // Without a "=" both the name and the value are the whole word, as npos + 1 is 0. Such a
        // word ends in an error, either as a malformed number or as an unknown name.
        const std::string name = setting.substr(0, setting.find('='));
        Words values(setting.substr(setting.find('=') + 1));
        const auto first = Next<float>(values);
        // ignore() skips the one character after the first number. In "hz=440-220" that is the
        // dash, and the pair is 440 and 220. In "hz=440" the stream is already at its end, so
        // ignore() fails and both are 440.
        const float second = values.ignore().good() ? Next<float>(values) : first;
        if (kGlides.contains(name)) {
            tone.*kGlides.at(name) = {first, second};
        } else if (kWobbles.contains(name)) {
            tone.*kWobbles.at(name) = {first, second};
        } else {
            tone.*Lookup(kNumbers, name) = first;
        }
    }
    return tone;
}

/// The pitch of a note such as "F#3" in Hz, or 1 for the drum hit "x".
float PitchOf(const std::string& note) {
    if (note == "x") return 1;
    // The position in the string is the semitone above C, with spaces for the black keys: F is 5,
    // A is 9.
    const size_t semitone = std::string("C D EF G A B").find(note.at(0));
    if (semitone == std::string::npos || !std::isdigit(note.back()))
        throw std::runtime_error("bad note " + note);
    // The first character is a letter and the last a digit by now, so there is a second one to
    // look at.
    const int shift = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // "F#3" gives 5 + 1 - 12 - 9 = -15 semitones from A4, or about 185 Hz. The octave is a single
    // digit.
    const int fromA4 = static_cast<int>(semitone) + shift + 12 * (note.back() - '4') - 9;
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

class Recipe {
public:
    void ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read " + path.string());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            // Blank lines and comments count too, so the number in an error matches the file.
            ++number;
            try {
                Words words(line);
                if (std::string command; words >> command && command[0] != '#') Run(command, words, path);
            } catch (const std::exception& error) {
                // An error in an included file gains a prefix at each level, the outermost file
                // first.
                throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
            }
        }
    }

    std::vector<std::int16_t> Master() { return OpenTape().Master(peak); }

private:
    struct Phrase {
        float stepsPerBar = 16;
        std::vector<std::string> steps;
    };

    void Run(const std::string& command, Words& words, const std::filesystem::path& path) {
        if (command == "length" || command == "loop") {
            // Uses the tempo known at this line: at 120 a bar is 4 * 60 / 120 = 2 s, so a length
            // of 8 makes 16 s. A second such line replaces the tape and what was mixed on it.
            tape.emplace(Next<float>(words) * barSeconds, command == "loop");
        } else if (command == "tempo") {
            barSeconds = 4 * 60 / Next<float>(words);
        } else if (command == "peak") {
            peak = std::min(Next<float>(words), 0.95f);
        } else if (command == "echo") {
            // Read in a statement of its own because the order in which arguments are evaluated is
            // unspecified, and the two numbers could change places.
            const auto delay = Next<float>(words);
            OpenTape().AddEcho(delay * barSeconds, Next<float>(words));
        } else if (command == "include") {
            // The path is relative to the including file. The included lines act on this same
            // Recipe, so their instruments and phrases remain.
            ReadFile(path.parent_path() / Next<std::string>(words));
        } else if (command == "instrument") {
            // Each line for the same name adds a layer, and a note sounds them all.
            auto& layers = instruments[Next<std::string>(words)];
            layers.push_back(ReadTone(Next<std::string>(words), words));
        } else if (command == "phrase") {
            ReadPhrase(words);
        } else if (command == "play") {
            const auto& instrument = Lookup(instruments, Next<std::string>(words));
            const Phrase& phrase = Lookup(phrases, Next<std::string>(words));
            for (std::string bars; words >> bars;) Play(instrument, phrase, Words(bars));
        } else {
            OpenTape().Mix(ReadTone(command, words));
        }
    }

    void ReadPhrase(Words& words) {
        // A second line for the same name appends its steps but replaces the steps per bar.
        Phrase& phrase = phrases[Next<std::string>(words)];
        phrase.stepsPerBar = Next<float>(words);
        for (std::string step; words >> step;) {
            if (step != "|") phrase.steps.push_back(step);
        }
    }

    /// `bars` is "8" to play the phrase once from there, or "8-16" to repeat it up to bar 16.
    void Play(const std::vector<Tone>& instrument, const Phrase& phrase, Words bars) {
        const auto firstBar = Next<float>(bars);
        const size_t length = phrase.steps.size();
        // At 16 steps a bar "8-16" makes (16 - 8) * 16 = 128 steps, so a phrase of 32 plays four
        // times. A range that is no multiple of the phrase cuts the last repeat short.
        const size_t count =
            bars.ignore().good() ? std::lround((Next<float>(bars) - firstBar) * phrase.stepsPerBar) : length;
        const float stepSeconds = barSeconds / phrase.stepsPerBar;
        for (size_t index = 0; index < count; ++index) {
            const std::string& step = phrase.steps.at(index % length);
            if (step == "." || step == "-") continue;
            // Each "-" that follows lengthens the note by a step. The count wraps into the next
            // repeat, but stops where the range ends.
            size_t held = 1;
            while (index + held < count && phrase.steps[(index + held) % length] == "-") ++held;
            Words chord(step);
            for (std::string note; std::getline(chord, note, '+');) {
                PlayNote(instrument, PitchOf(note),
                         firstBar * barSeconds + static_cast<float>(index) * stepSeconds,
                         static_cast<float>(held) * stepSeconds);
            }
        }
    }

    void PlayNote(const std::vector<Tone>& instrument, float pitch, float start, float seconds) {
        for (Tone tone : instrument) {
            // An instrument's hz is a multiple of the note: for A4, 1 gives 440 Hz and 2 gives
            // 880. For "x" the pitch is 1, so hz is taken as it stands.
            tone.hz = {tone.hz.from * pitch, tone.hz.to * pitch};
            tone.at += start;
            // A layer without a length of its own lasts as long as the note is held.
            if (tone.seconds == 0) tone.seconds = seconds;
            OpenTape().Mix(tone);
        }
    }

    Tape& OpenTape() {
        if (!tape) throw std::runtime_error("\"length\" or \"loop\" must come first");
        return *tape;
    }

    std::optional<Tape> tape;
    // Until a tempo is read, a bar lasts one second.
    float barSeconds = 1;
    float peak = 0.8f;
    std::map<std::string, std::vector<Tone>> instruments;
    std::map<std::string, Phrase> phrases;
};

}  // namespace

std::vector<std::int16_t> Bake(const std::filesystem::path& recipeFile) {
    Recipe recipe;
    recipe.ReadFile(recipeFile);
    return recipe.Master();
}

}  // namespace skidline::baker
