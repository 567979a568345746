// peakhaven-bake: makes assets/ from the text sources in art/. Scenes are rendered by POV-Ray at twice the design
// size, SVG drawn by rsvg-convert, and ImageMagick cuts, blends and scales what they yield. Sounds are made by
// their Python scripts and tunes by the sound kit's player, and FFmpeg encodes them. Only what changed is made
// again; scripts/bake installs the tools and runs this.

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "bake/plan.h"
#include "bake/recipe.h"
#include "bake/run.h"

namespace fs = std::filesystem;
using namespace peakhaven::bake;

namespace {

struct Options {
    bool draft = false;
    bool force = false;
    bool list = false;
    bool record = false;
    int jobs = 0;
    std::string pattern;
    std::string sheet;
    Folders folders{"art", "assets", "art/.cache"};
};

std::string geometry(const Rect& rect, int scale) {
    return fmt::format("{}x{}+{}+{}", rect.width * scale, rect.height * scale, rect.x * scale, rect.y * scale);
}

// What keeps a picture small: JPEG at a quality that shows no blocks on a phone; PNG as small as lossless goes.
Command encode(Command command, const std::string& name) {
    if (name.ends_with(".jpg")) {
        command.insert(command.end(), {"-strip", "-interlace", "none", "-sampling-factor", "4:2:0", "-quality", "86"});
    } else {
        command.insert(command.end(), {"-strip", "-define", "png:compression-level=9"});
    }
    return command;
}

// A sound as the game plays it: an effect as 16-bit PCM, as made; a tune as MP3 at a variable rate that keeps
// reverb tails clean, with the encoder's delay recorded in its header so that its loop joins without a gap.
Command encodeSound(const std::string& render, const fs::path& out) {
    std::string extension = out.extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    Command ffmpeg{"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", render, "-map_metadata", "-1"};
    if (extension == ".mp3") {
        ffmpeg.insert(ffmpeg.end(), {"-codec:a", "libmp3lame", "-q:a", "5", "-f", "mp3"});
    } else {
        ffmpeg.insert(ffmpeg.end(), {"-codec:a", "pcm_s16le", "-bitexact", "-f", "wav"});
    }
    ffmpeg.push_back(out.string());
    return ffmpeg;
}

std::vector<Task> textureTasks(const Plan& plan, const Folders& folders) {
    std::vector<Task> tasks;
    std::set<const Recipe*> wanted;
    for (const Render& render : plan.renders) wanted.insert(render.recipe);
    for (const Recipe* recipe : wanted) {
        for (const fs::path& texture : recipe->textures) {
            const fs::path out =
                folders.cache / "textures" / recipe->source.stem() / texture.filename().replace_extension(".png");
            fs::create_directories(out.parent_path());
            tasks.push_back({texture.filename().string(),
                             {},
                             {{"rsvg-convert", fs::absolute(texture).string(), "-o", fs::absolute(out).string()}},
                             folders.cache / "logs" / (recipe->source.stem().string() + "-textures.log"),
                             {}});
        }
    }
    return tasks;
}

std::vector<Task> renderTasks(const Plan& plan, const Options& options, int threads) {
    std::vector<Task> tasks;
    const Folders& folders = options.folders;
    for (const Render& render : plan.renders) {
        const Yield& yield = *render.yield;
        const fs::path source = fs::absolute(render.recipe->source);
        const fs::path out = fs::absolute(render.file);
        fs::create_directories(out.parent_path());
        const int scale = options.draft ? 1 : 2;
        std::string title = render.recipe->source.string();
        for (const auto& [key, value] : yield.state) title += fmt::format(" {}={}", key, value);
        if (yield.clock) title += fmt::format(" clock={:.3f}", *yield.clock);
        Task task{title, source.parent_path(), {}, folders.cache / "logs" / (render.fingerprint + ".log"), {}};
        if (isSoundSource(source)) {
            // The sound kit is on the scripts' import path; a tune is played by the kit's player of tunes. The
            // Python is the system's, which scripts/setup gives numpy, whatever other python3 is on the PATH.
            const fs::path kit = fs::absolute(folders.art / "sound");
            Command python{"env", "PYTHONPATH=" + kit.string(), "/usr/bin/python3"};
            if (source.extension() == ".abc") {
                python.insert(python.end(), {(kit / "tune.py").string(), source.string(), out.string()});
            } else {
                python.insert(python.end(), {source.string(), yield.name, out.string()});
            }
            task.commands.push_back(std::move(python));
        } else if (source.extension() == ".svg") {
            task.commands.push_back({"rsvg-convert", "-w", std::to_string(yield.width * 2), "-h",
                                     std::to_string(yield.height * 2), source.string(), "-o", out.string()});
        } else {
            Command povray{"povray",
                           "+I" + source.string(),
                           "+O" + out.string(),
                           "+FN",
                           fmt::format("+W{}", yield.width * scale),
                           fmt::format("+H{}", yield.height * scale),
                           "-D",
                           "-GS",
                           fmt::format("+WT{}", threads),
                           "+L" + fs::absolute(folders.art / "kit").string(),
                           "+L" + fs::absolute(folders.cache / "textures" / render.recipe->source.stem()).string()};
            if (options.draft) {
                povray.insert(povray.end(), {"-A", "Declare=Draft=1"});
            } else {
                povray.insert(povray.end(), {"+A0.3", "+AM2", "+R2"});
            }
            if (yield.alpha) povray.push_back("+UA");
            if (yield.clock) povray.push_back(fmt::format("+K{}", *yield.clock));
            for (const auto& [key, value] : yield.state) povray.push_back(fmt::format("Declare={}={}", key, value));
            task.commands.push_back(std::move(povray));
            if (options.draft) task.commands.push_back({"mogrify", "-resize", "200%", out.string()});
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// A patch's mask: white inside, fading to black over its rim, so that the patch's edge is the picture beneath.
// Each patch draws its own, named for it too, since patches of one crop are cut side by side.
fs::path maskFor(const Yield& yield, const Folders& folders, std::vector<Command>& commands) {
    const Rect& crop = *yield.crop;
    const int rim = std::clamp(std::min(crop.width, crop.height) / 6, 2, 8) * 2;
    const fs::path mask =
        fs::absolute(folders.cache / "masks" /
                     fmt::format("{}x{}-{}-{}-{}-{}-{}-{:016x}.png", yield.width, yield.height, crop.x, crop.y,
                                 crop.width, crop.height, rim, std::hash<std::string>{}(yield.name)));
    fs::create_directories(mask.parent_path());
    commands.push_back({"convert", "-size", fmt::format("{}x{}", yield.width * 2, yield.height * 2), "xc:black",
                        "-fill", "white", "-draw",
                        fmt::format("rectangle {},{} {},{}", crop.x * 2 + rim, crop.y * 2 + rim,
                                    (crop.x + crop.width) * 2 - rim - 1, (crop.y + crop.height) * 2 - rim - 1),
                        "-blur", fmt::format("0x{}", rim / 2), mask.string()});
    return mask;
}

std::vector<Task> yieldTasks(Plan& plan, const Folders& folders, Manifest& made) {
    std::vector<Task> tasks;
    for (const Job& job : plan.jobs) {
        const Yield& yield = *job.yield;
        const fs::path one = fs::absolute(folders.assets / yield.name);
        const fs::path two = fs::absolute(folders.assets / doubleName(yield.name));
        fs::create_directories(one.parent_path());
        const std::string render = fs::absolute(plan.renderFiles.at(job.render)).string();
        Task task{yield.name, {}, {}, folders.cache / "logs" / (job.fingerprint + ".log"), {}};
        task.done = [&made, name = yield.name, print = job.fingerprint] { made[name] = print; };
        if (isSound(yield.name)) {
            task.commands.push_back(encodeSound(render, one));
            tasks.push_back(std::move(task));
            continue;
        }
        Command cut{"convert"};
        if (!yield.over.empty()) {
            const fs::path mask = maskFor(yield, folders, task.commands);
            cut.insert(cut.end(),
                       {fs::absolute(plan.renderFiles.at(job.base)).string(), render, mask.string(), "-composite"});
        } else {
            cut.push_back(render);
        }
        if (yield.crop) cut.insert(cut.end(), {"-crop", geometry(*yield.crop, 2), "+repage"});
        if (!yield.alpha) cut.insert(cut.end(), {"-background", "black", "-alpha", "remove"});
        task.commands.push_back(encode(cut, yield.name));
        task.commands.back().push_back(two.string());
        task.commands.push_back(encode({"convert", two.string(), "-resize", "50%"}, yield.name));
        task.commands.back().push_back(one.string());
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// Two bakes at once would each write the records from what they read at their start, and lose the other's: a
// second bake waits for the first. The lock goes with the process, however it ends.
void waitForOtherBakes(const fs::path& cache) {
    fs::create_directories(cache);
    const int lock = ::open((cache / "bake.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return;
    fmt::print("bake: waiting for the bake that is running\n");
    std::fflush(stdout);
    flock(lock, LOCK_EX);
}

// A contact sheet of a folder: its pictures side by side, or for sounds the spectrogram of each (time across,
// pitch up, drawn by the sound kit), which shows a click, a gap, a clipped peak or two files that are one at a
// glance.
int makeSheet(const Options& options) {
    const fs::path folder = options.folders.assets / options.sheet;
    std::vector<std::string> pictures;
    std::vector<Task> tasks;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().string();
        if (name.find("@2x") == std::string::npos && (name.ends_with(".jpg") || name.ends_with(".png")))
            pictures.push_back(name);
        if (isSound(name)) {
            const fs::path spectrum = fs::absolute(options.folders.cache / "spectra" / entry.path().filename());
            fs::create_directories(spectrum.parent_path());
            pictures.push_back(spectrum.string() + ".png");
            const fs::path kit = fs::absolute(options.folders.art / "sound");
            tasks.push_back(
                {entry.path().filename().string(),
                 {},
                 {{"env", "PYTHONPATH=" + kit.string(), "/usr/bin/python3", (kit / "spectrogram.py").string(),
                   fs::absolute(name).string(), spectrum.string() + ".ppm"},
                  {"convert", spectrum.string() + ".ppm", pictures.back()}},
                 options.folders.cache / "logs" / "spectra.log",
                 {}});
        }
    }
    std::ranges::sort(pictures);
    if (pictures.empty()) {
        fmt::print(stderr, "bake: {} holds no pictures or sounds\n", folder.string());
        return 1;
    }
    if (runTasks(tasks, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())), "spectrum") > 0) return 1;
    std::string stem = options.sheet;
    std::ranges::replace(stem, '/', '-');
    const fs::path sheet = options.folders.cache / ("sheet-" + stem + ".png");
    fs::create_directories(sheet.parent_path());
    Task task{sheet.string(), {}, {}, options.folders.cache / "logs" / "sheet.log", {}};
    Command montage{"montage", "-label", "%t"};
    montage.insert(montage.end(), pictures.begin(), pictures.end());
    const bool sounds = !tasks.empty();
    montage.insert(montage.end(),
                   {"-tile", sounds ? "4x" : "6x", "-geometry", sounds ? "440x134+6+6" : "240x160+6+6", "-background",
                    "#202020", "-fill", "#e0e0e0", "-font", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                    "-pointsize", "14", sheet.string()});
    task.commands.push_back(std::move(montage));
    std::vector<Task> sheetTask{std::move(task)};
    const int failed = runTasks(sheetTask, 1, "sheet");
    if (failed == 0) fmt::print("{} laid out in {}\n", pictures.size(), sheet.string());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Makes assets/ from the sources in art/: only what changed, on every core."};
    app.add_flag("--draft", options.draft, "quick renders at design size, recorded so that a full bake redoes them");
    app.add_flag("--force", options.force, "make the matching yields again even where nothing changed");
    app.add_flag("--list", options.list, "only list what a bake would make, and exit 1 when there is any");
    app.add_flag("--record", options.record,
                 "record the matching files already in assets/ as made from the sources as they are, without "
                 "making them: only after a change that alters none of them");
    app.add_option("--jobs", options.jobs, "how many drafts and yields run at once (default: one a core)");
    app.add_option("--sheet", options.sheet,
                   "lay a folder of assets/ out as a contact sheet, e.g. images/chapter1 or audio/sounds");
    app.add_option("pattern", options.pattern, "only yields whose name or source matches (a shell pattern or a part)");
    CLI11_PARSE(app, argc, argv);

    if (!options.sheet.empty()) return makeSheet(options);
    waitForOtherBakes(options.folders.cache);
    try {
        const Folders& folders = options.folders;
        const std::vector<Recipe> recipes = readRecipes(folders.art);
        const Manifest manifest = readManifest(folders.art);
        Manifest made;  // what this bake writes, recorded when it ends
        Plan plan = makePlan(recipes, folders, manifest, options.pattern, options.draft, options.force);
        fmt::print("bake: {} to make from {} renders, {} up to date\n", plan.jobs.size(), plan.renders.size(),
                   plan.upToDate);
        if (options.record) {
            const Manifest recorded = recordAsMade(plan, folders);
            writeManifest(recipes, recorded);
            fmt::print("bake: recorded {} as made, {} of them missing from assets/\n", recorded.size(),
                       plan.jobs.size() - recorded.size());
            return 0;
        }
        if (options.list) {
            for (const Job& job : plan.jobs)
                fmt::print("  {} (from {})\n", job.yield->name, job.recipe->source.string());
            return plan.jobs.empty() ? 0 : 1;
        }
        const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
        const int jobs = options.jobs > 0 ? options.jobs : cores;
        // A full render has every core to itself, one render after another: POV-Ray shares a picture's rows among
        // its threads to the end, where a batch of one-thread renders would end on its slowest render alone on
        // one core. Drafts are quick, and run side by side.
        const int renders = options.draft ? std::max(1, std::min<int>(jobs, static_cast<int>(plan.renders.size()))) : 1;
        const int threads = options.draft ? 1 : cores;

        int failed = 0;
        std::vector<Task> textures = textureTasks(plan, folders);
        failed += runTasks(textures, jobs, "texture");
        std::vector<Task> renderList = renderTasks(plan, options, threads);
        failed += runTasks(renderList, renders, "render");
        if (failed == 0) {
            std::vector<Task> yields = yieldTasks(plan, folders, made);
            failed += runTasks(yields, jobs, "yield");
        }
        writeManifest(recipes, made);
        if (failed > 0) {
            fmt::print(stderr, "bake: {} failed\n", failed);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 2;
    }
}
