/*
 * Turns ABC scores and raw samples into Ogg clips, each in a package of its own. A score goes
 * through abc2midi and fluidsynth to become a wave, while samples are read as they are. Music is
 * then folded into a loop of the length that its score states, and other sounds are levelled and
 * trimmed. `PlanClips` does the planning for both and is handed the function that renders.
 */
#include <regex>

#include "pack/Plan.h"
#include "pack/Wave.h"

namespace dusk::pack {

namespace {

// To be changed along with the levels, the synthesiser's settings or the sound font, none of which
// are in a source's fingerprint.
constexpr const char* kMethod = "sounds 2";
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Levels in decibels below full scale, over windows in seconds.
constexpr double kMusicLevel = -19;
constexpr double kMusicWindow = 8;
constexpr double kSoundLevel = -15.5;
constexpr double kSoundWindow = 0.12;

Wave RenderScore(const std::string& abc) {
    const Scratch scratch;
    MustWrite(scratch / "score.abc", abc);
    // A bar of the wrong length is only a warning to abc2midi, but it throws the voices out of step.
    const std::string remarks = RunProgram({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(remarks);
    }
    RunProgram({"fluidsynth", "-niq",
                "-F",         scratch / "score.raw",
                "-T",         "raw",
                "-O",         "float",
                "-r",         std::to_string(Wave::kRate),
                "-o",         "synth.dynamic-sample-loading=1",
                "-o",         "synth.reverb.room-size=0.78",
                "-o",         "synth.reverb.damp=0.35",
                "-o",         "synth.reverb.width=1",
                "-o",         "synth.reverb.level=0.75",
                "-o",         "synth.chorus.active=0",
                kSoundFont,   scratch / "score.mid"});
    // fluidsynth writes stereo, hence 2 channels here, against 1 for the samples of a recipe.
    return Wave::FromBytes(MustRead(scratch / "score.raw"), 2);
}

/// From the score's metre, its tempo and its "% loop N bars" line.
double LoopSeconds(const std::string& abc) {
    std::smatch bars;
    std::smatch metre;
    std::smatch tempo;
    // Each pattern starts with a line break, so it matches only at the start of a line, and the
    // first match counts. Numbers start with 1 to 9, which keeps zero out of the divisions below.
    if (!std::regex_search(abc, bars, std::regex(R"(\n% loop ([1-9]\d*) bars)")) ||
        !std::regex_search(abc, metre, std::regex(R"(\nM: *([1-9]\d*)/([1-9]\d*))")) ||
        !std::regex_search(abc, tempo, std::regex(R"(\nQ: *([1-9]\d*)/([1-9]\d*)=([1-9]\d*))"))) {
        throw std::runtime_error(R"(music needs lines like "M:4/4", "Q:1/4=90" and "% loop 32 bars")");
    }
    // 32 bars of 4/4 are 32 whole notes. "Q:1/4=90" is 22.5 whole notes a minute, so the loop
    // lasts 60 * 32 / 22.5 = 85.3 seconds.
    const double wholeNotes = std::stod(bars[1]) * std::stod(metre[1]) / std::stod(metre[2]);
    const double wholeNotesPerMinute = std::stod(tempo[3]) * std::stod(tempo[1]) / std::stod(tempo[2]);
    return 60 * wholeNotes / wholeNotesPerMinute;
}

Wave MakeMusic(const Source& score) {
    // Comes before the rendering, so that a score without the needed lines fails before any
    // program is run.
    const double seconds = LoopSeconds(score.bytes);
    Wave wave = RenderScore(score.bytes);
    wave.FoldIntoLoop(seconds);
    // Set after the fold, so that it applies to the loop as it will be heard. The window is never
    // longer than the loop.
    wave.SetLoudness(kMusicLevel, std::min(kMusicWindow, seconds));
    return wave;
}

Wave MakeSound(const Source& source) {
    Wave wave = source.path.extension() == ".abc" ? RenderScore(source.bytes) : Wave::FromBytes(source.bytes, 1);
    wave.SetLoudness(kSoundLevel, kSoundWindow);
    wave.TrimTail();
    return wave;
}

void PlanClips(Plan& plan, const std::vector<const Source*>& sources, Wave (*render)(const Source&)) {
    for (const Source* source : sources) {
        // Music and other sounds share one kind, so a name can be used only once across both
        // folders.
        if (!plan.Claim("sound", source->Name(), *source)) continue;
        const std::string file = source->Name() + ".ogg";
        const auto make = [=]() -> std::vector<PackedFile> {
            try {
                return {{file, source->origin, render(*source).EncodeOgg()}};
            } catch (const std::exception& error) {
                source->Fail(error.what());
            }
        };
        plan.Add("uisound_" + source->Name(), {file}, {kMethod + Fingerprint(*source), make});
    }
}

}  // namespace

void PlanSounds(Plan& plan) {
    // Only scores are taken here, so a ".pcm" under audio/music ends up in `ReportUntaken`.
    PlanClips(plan, plan.Take("audio/music", {".abc"}), MakeMusic);
    PlanClips(plan, plan.Take("audio/sounds", {".abc", ".pcm"}), MakeSound);
}

}  // namespace dusk::pack
