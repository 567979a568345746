/*
 * Decides by content fingerprints which yields must be made again, and keeps the record of those
 * already made. readManifest merges the baked.txt records into one map; makePlan hashes each
 * wanted yield's inputs and compares the result with that map and with the files present in
 * assets; writeManifest puts new fingerprints back into the records. The plan holds pointers into
 * the vector of recipes, so that vector must outlive it unchanged.
 */
#include "bake/plan.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace peakhaven::bake {

namespace fs = std::filesystem;

namespace {

// Raised whenever what the baker makes of the same sources changes, so that everything is made again.
constexpr std::string_view bakerVersion = "1";

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// FNV-1a: enough to tell one version of a source from another; nothing here is kept from an adversary.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes) {
        for (const char byte : bytes) {
            hash_ ^= static_cast<unsigned char>(byte);
            hash_ *= 0x100000001b3ULL;
        }
        hash_ ^= 0xff;  // a separator, so that "ab"+"c" differs from "a"+"bc"
        hash_ *= 0x100000001b3ULL;
        return *this;
    }
    std::string hex() const { return fmt::format("{:016x}", hash_); }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Adds a source and, depth first, every file it includes, each once. A scene's include is looked for beside the
// file that names it, then in the kit; one found in neither is POV-Ray's own and does not change with the project.
// A script's imports are looked for beside it, then in the sound kit, and a tune brings the player of tunes.
void addSource(const fs::path& file, const Folders& folders, std::set<fs::path>& seen, Fingerprint& print) {
    // Insertion comes before the reading, so files that include each other end the recursion here.
    // The canonical path makes one file reached by two spellings count once.
    if (!seen.insert(fs::weakly_canonical(file)).second) return;
    const std::string text = readFile(file);
    print.add(file.filename().string()).add(text);
    const fs::path soundKit = folders.art / "sound";
    if (file.extension() == ".abc") {
        addSource(soundKit / "tune.py", folders, seen, print);
        return;
    }
    const bool script = file.extension() == ".py";
    static const std::regex include(R"re(#include\s+"([^"]+)")re");
    static const std::regex import(R"re((?:^|\n)\s*(?:from\s+(\w+)\s+import|import\s+(\w+)))re");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), script ? import : include);
         match != std::sregex_iterator(); ++match) {
        // A script match fills group 1 for a from line and group 2 for a plain import: "from drum
        // import hit" leads to drum.py.
        const std::string name =
            script ? ((*match)[1].matched ? (*match)[1] : (*match)[2]).str() + ".py" : (*match)[1].str();
        for (const fs::path& folder : {file.parent_path(), script ? soundKit : folders.art / "kit"}) {
            if (fs::exists(folder / name)) {
                addSource(folder / name, folders, seen, print);
                break;
            }
        }
    }
}

// Hashes what shapes the render and leaves out crop and over, so that yields cut from one picture
// get the same fingerprint and share its render. The order of the calls is part of the hash, so
// moving one can have everything made anew.
std::string renderPrint(const Recipe& recipe, const Yield& yield, const Folders& folders, bool draft) {
    Fingerprint print;
    print.add(bakerVersion);
    std::set<fs::path> seen;
    addSource(recipe.source, folders, seen, print);
    for (const fs::path& texture : recipe.textures) print.add(texture.filename().string()).add(readFile(texture));
    for (const auto& [key, value] : yield.state) print.add(fmt::format("{}={}", key, value));
    if (isSound(yield.name)) print.add(yield.name);  // a script makes each of its sounds by its name
    // Frames of one yield differ in nothing else that is hashed here; without the clock they would
    // all share one render.
    if (yield.clock) print.add(fmt::format("clock={}", *yield.clock));
    print.add(fmt::format("{}x{} alpha={} draft={}", yield.width, yield.height, yield.alpha, draft));
    return print.hex();
}

// The pattern must cover the whole name or source path, or merely occur in it as plain text:
// "*.png" matches the first way, "clue" finds "clue blank.png" the second. With no flags set, *
// also runs across slashes.
bool matches(const std::string& pattern, const Recipe& recipe, const Yield& yield) {
    if (pattern.empty()) return true;
    return fnmatch(pattern.c_str(), yield.name.c_str(), 0) == 0 ||
           fnmatch(pattern.c_str(), recipe.source.string().c_str(), 0) == 0 ||
           yield.name.find(pattern) != std::string::npos || recipe.source.string().find(pattern) != std::string::npos;
}

}  // namespace

namespace {

void readRecord(const fs::path& file, Manifest& manifest) {
    // A file that cannot be opened gives no lines and leaves the map as it was; writeManifest
    // relies on this for a folder without a record.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        // The name is the rest of the line: asset names may hold blanks ("clue blank.png").
        const auto blank = line.find(' ');
        // Splitting at the first blank turns "00ab clue blank.png" into the fingerprint 00ab and
        // the name "clue blank.png".
        if (blank == std::string::npos || blank + 1 >= line.size()) continue;
        manifest[line.substr(blank + 1)] = line.substr(0, blank);
    }
}

}  // namespace

Manifest readManifest(const fs::path& art) {
    Manifest manifest;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().filename() == "baked.txt") readRecord(entry.path(), manifest);
    }
    return manifest;
}

// Pass the whole list of recipes, even after a bake of a few: a yield absent from the list loses
// its entry when another recipe of its folder is in it.
void writeManifest(const std::vector<Recipe>& recipes, const Manifest& made) {
    std::map<fs::path, std::vector<const Yield*>> folders;
    for (const Recipe& recipe : recipes) {
        auto& yields = folders[recipe.file.parent_path()];
        for (const Yield& yield : recipe.yields) yields.push_back(&yield);
    }
    for (const auto& [folder, yields] : folders) {
        const fs::path file = folder / "baked.txt";
        Manifest before;
        readRecord(file, before);
        Manifest after;
        for (const Yield* yield : yields) {
            if (const auto fresh = made.find(yield->name); fresh != made.end()) {
                after[yield->name] = fresh->second;
            } else if (const auto kept = before.find(yield->name); kept != before.end()) {
                after[yield->name] = kept->second;
            }
        }
        // Two empty maps are equal as well, so a folder with no record and nothing made gets no
        // file.
        if (after == before) continue;
        if (after.empty()) {
            fs::remove(file);
            continue;
        }
        const fs::path fresh = file.string() + ".new";
        {
            std::ofstream out(fresh);
            out << "# What assets/ holds of this folder's recipes, by the fingerprint of the sources each file was "
                   "baked from.\n# Written by scripts/bake.\n";
            for (const auto& [name, print] : after) out << print << ' ' << name << '\n';
            if (!out) throw std::runtime_error(fmt::format("cannot write {}", fresh.string()));
        }
        fs::rename(fresh, file);
    }
}

// Builds two fingerprints for each yield: one for its render and one for the job, which adds the
// crop and the render beneath a patch. A changed crop thus makes the yield again from the cached
// render. force skips only the up-to-date check; a render already in the cache is not planned
// again.
Plan makePlan(const std::vector<Recipe>& recipes, const Folders& folders, const Manifest& manifest,
              const std::string& pattern, bool draft, bool force) {
    Plan plan;
    std::set<std::string> planned;
    auto wantRender = [&](const Recipe& recipe, const Yield& yield) {
        const std::string print = renderPrint(recipe, yield, folders, draft);
        const fs::path file = folders.cache / "renders" / (print + (isSound(yield.name) ? ".wav" : ".png"));
        // Noted for cached renders too, since plan.renders lists only those that have to be made.
        plan.renderFiles[print] = file;
        if (!fs::exists(file) && planned.insert(print).second) plan.renders.push_back({print, &recipe, &yield, file});
        return print;
    };
    for (const Recipe& recipe : recipes) {
        for (const Yield& yield : recipe.yields) {
            if (!matches(pattern, recipe, yield)) continue;
            Job job{&recipe, &yield, {}, {}, {}};
            job.render = renderPrint(recipe, yield, folders, draft);
            Fingerprint print;
            print.add(job.render);
            if (!yield.over.empty()) {
                for (const Yield& base : recipe.yields) {
                    if (base.name == yield.over) job.base = renderPrint(recipe, base, folders, draft);
                }
                print.add(job.base);
            }
            if (yield.crop)
                print.add(
                    fmt::format("{},{},{},{}", yield.crop->x, yield.crop->y, yield.crop->width, yield.crop->height));
            // The render's fingerprint already differs for a draft; the suffix lets recordAsMade
            // see it too.
            job.fingerprint = print.hex() + (draft ? "-draft" : "");
            const auto known = manifest.find(yield.name);
            const bool present = fs::exists(folders.assets / yield.name) &&
                                 (isSound(yield.name) || fs::exists(folders.assets / doubleName(yield.name)));
            if (!force && present && known != manifest.end() && known->second == job.fingerprint) {
                ++plan.upToDate;
                continue;
            }
            wantRender(recipe, yield);
            if (!yield.over.empty()) {
                // The base's render is needed even when the base itself is up to date or outside
                // the pattern.
                for (const Yield& base : recipe.yields) {
                    if (base.name == yield.over) wantRender(recipe, base);
                }
            }
            plan.jobs.push_back(std::move(job));
        }
    }
    return plan;
}

// Goes through the plan's jobs alone, so yields already up to date are missing from the result;
// writeManifest keeps their old entries. Only the presence of the files is tested, not what is in
// them.
Manifest recordAsMade(const Plan& plan, const Folders& folders) {
    Manifest made;
    for (const Job& job : plan.jobs) {
        const std::string& name = job.yield->name;
        if (job.fingerprint.ends_with("-draft")) continue;  // a draft is never recorded as a full bake
        const bool present =
            fs::exists(folders.assets / name) && (isSound(name) || fs::exists(folders.assets / doubleName(name)));
        if (present) made[name] = job.fingerprint;
    }
    return made;
}

}  // namespace peakhaven::bake
