#pragma once

// What a source in art/ yields. Beside every source `NAME.pov` or `NAME.svg` lies `NAME.toml`, a few lines a file
// it yields:
//
//     [[yield]]
//     name = "images/chapter1/1-6a.jpg"     # under assets/; the baker writes it and its @2x
//     state = { Pot = 0 }                  # declared to the scene for this render
//
//     [[yield]]
//     name = "images/chapter1/1-6b.jpg"
//     state = { Pot = 1 }
//     crop = [200, 120, 80, 80]            # design units: x, y, width, height
//     over = "images/chapter1/1-6a.jpg"    # a patch: its rim fades into that picture, so no seam shows
//
// Further keys: `size = [w, h]`, the design size of the whole render (480 by 320 unless said); `alpha = true`, a
// sprite on a clear background (PNG); `frames = N` with a name holding `{}`, a sequence rendered at clock 0 to 1;
// `pieces = [[x, y, w, h], ...]` with a name holding `{}`, pieces cut from the one render, numbered from 1.
// At the top of the recipe, `textures = ["owl.svg"]` names SVG files the scene reads as PNG (height fields,
// pigments); they are drawn into a folder on the scene's library path.
//
// Sounds have recipes too. Beside `NAME.py` (an effect's script, run as `python3 NAME.py YIELD OUT.wav` with the
// sound kit art/sound/ on its import path) or `NAME.abc` (a tune, played by art/sound/tune.py) the recipe lists
// yields named `audio/....wav` or `.mp3`, with nothing but their name: a sound has one size.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace peakhaven::bake {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Yield {
    std::string name;                     // the asset's path under assets/, at design size
    std::map<std::string, double> state;  // declarations handed to the scene
    std::optional<double> clock;          // a frame of a sequence
    int width = 480;                      // the design size of the whole render
    int height = 320;
    bool alpha = false;
    std::optional<Rect> crop;
    std::string over;  // the yield a patch blends into
};

struct Recipe {
    std::filesystem::path file;    // the .toml
    std::filesystem::path source;  // the .pov, .svg, .py or .abc beside it
    std::vector<std::filesystem::path> textures;
    std::vector<Yield> yields;
};

// Reads every recipe under `art`, in path order. Throws std::runtime_error naming the file and what is wrong.
std::vector<Recipe> readRecipes(const std::filesystem::path& art);

// `images/a/b.jpg` -> `images/a/b@2x.jpg`.
std::string doubleName(const std::string& name);

// A yield that is heard, not seen: `.wav` or `.mp3`, in any case of letters. It has no `@2x`.
bool isSound(const std::string& name);
// A source that makes sounds: a script or a tune.
bool isSoundSource(const std::filesystem::path& source);

}  // namespace peakhaven::bake
