#pragma once

// What a bake has to do: the renders the wanted yields come from, each once however many yields share it, and the
// yields whose sources changed since the files in assets/ were made. A render or yield is known by a fingerprint
// of everything that goes into it: the source and every file it includes, the state, the size and the quality.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/recipe.h"

namespace peakhaven::bake {

struct Folders {
    std::filesystem::path art;     // the sources; the kit is art/kit
    std::filesystem::path assets;  // what the game loads
    std::filesystem::path cache;   // renders and logs, never committed
};

// One picture that a scene is rendered into, at twice the design size.
struct Render {
    std::string fingerprint;
    const Recipe* recipe = nullptr;
    const Yield* yield = nullptr;  // the first yield that wants it: its state, clock, size and alpha
    std::filesystem::path file;
};

struct Job {
    const Recipe* recipe = nullptr;
    const Yield* yield = nullptr;
    std::string fingerprint;
    std::string render;  // fingerprints of the render and, for a patch, of the picture it lies over
    std::string base;
};

struct Plan {
    std::vector<Render> renders;  // those not in the cache yet
    std::vector<Job> jobs;        // the yields to write
    std::map<std::string, std::filesystem::path> renderFiles;
    int upToDate = 0;
};

// The record of what assets/ holds: a fingerprint for each yield's name. It is kept as one `baked.txt` in each
// folder of recipes, for the yields of that folder, so that work on two folders never touches the same record.
using Manifest = std::map<std::string, std::string>;
Manifest readManifest(const std::filesystem::path& art);
// Records what a bake made: each folder's record is read again as it stands now (a checkout may have changed it
// meanwhile), the entries in `made` for its yields are put in, entries of yields no recipe of the folder names any
// more are dropped, and the file is written only where that changed it.
void writeManifest(const std::vector<Recipe>& recipes, const Manifest& made);

// Plans the yields whose name or source matches `pattern` (a shell pattern; empty for all). With `draft`, renders
// are quick and small and their yields are recorded as drafts, so that a full bake makes them again.
Plan makePlan(const std::vector<Recipe>& recipes, const Folders& folders, const Manifest& manifest,
              const std::string& pattern, bool draft, bool force);

// What `--record` writes: the fingerprint of each planned yield whose files are already in assets/, as if it had
// just been made from the sources as they stand. Only for a change known to alter none of them (a comment, the
// palette of another chapter in a shared kit file), which would otherwise render them all again unchanged.
Manifest recordAsMade(const Plan& plan, const Folders& folders);

}  // namespace peakhaven::bake
