/*
 * Reads the .toml recipes below a folder into checked Recipe objects, and holds the naming rules
 * for sounds and @2x files that the planner shares. readRecipes finds the files, readRecipe pairs
 * each with its source and textures, and readYield turns one table into one or several yields.
 * Checks widen from a single table to the recipe and then to all recipes, and the first failure
 * throws, so the caller gets every recipe or none.
 */
#include "bake/recipe.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace peakhaven::bake {

namespace fs = std::filesystem;

namespace {

// Callers use a value right after the check that guards it, which works only because this never
// returns. Messages read like "art/map.toml:12: crop is empty".
[[noreturn]] void fail(const fs::path& file, const toml::source_region& where, std::string_view what) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), where.begin.line, what));
}

Rect readRect(const fs::path& file, const toml::node& node, std::string_view key) {
    const toml::array* values = node.as_array();
    if (!values || values->size() != 4) fail(file, node.source(), fmt::format("{} wants [x, y, width, height]", key));
    int numbers[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const auto number = (*values)[i].value<int>();
        if (!number) fail(file, node.source(), fmt::format("{} holds a value that is not a whole number", key));
        numbers[i] = *number;
    }
    const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    // Only the extent is limited: [-4, 0, 10, 10] passes, [0, 0, 10, 0] does not.
    if (rect.width <= 0 || rect.height <= 0) fail(file, node.source(), fmt::format("{} is empty", key));
    return rect;
}

// A name with `{}` made into the name of item `number`.
std::string numbered(const fs::path& file, const toml::node& at, const std::string& name, int number) {
    // Only the first {} is filled: walk{}.png with 3 gives walk3.png. A name without one is
    // refused, as its items would all be named alike.
    const auto hole = name.find("{}");
    if (hole == std::string::npos) fail(file, at.source(), fmt::format("\"{}\" needs a {{}} for the number", name));
    return name.substr(0, hole) + std::to_string(number) + name.substr(hole + 2);
}

// Reads the fields that a table's items share into one yield, which is then added as it is or
// copied for each frame or piece. Adds at least one yield or throws; readRecipe counts on that
// when it looks at the last one.
void readYield(const fs::path& file, const toml::table& table, std::vector<Yield>& out) {
    Yield yield;
    const auto name = table["name"].value<std::string>();
    if (!name || name->empty()) fail(file, table.source(), "a yield needs a name");
    // The name is joined to the assets folder, and an absolute path would replace that folder in
    // the join. Two dots are refused wherever they stand, even in a..b.png.
    if (name->find("..") != std::string::npos || name->front() == '/')
        fail(file, table.source(), fmt::format("\"{}\" leaves assets/", *name));
    yield.name = *name;
    if (const toml::table* state = table["state"].as_table()) {
        for (const auto& [key, value] : *state) {
            const auto number = value.value<double>();
            if (!number) fail(file, value.source(), fmt::format("state {} is not a number", key.str()));
            yield.state[std::string(key.str())] = *number;
        }
    }
    if (const toml::node* size = table.get("size")) {
        const toml::array* values = size->as_array();
        if (!values || values->size() != 2 || !(*values)[0].value<int>() || !(*values)[1].value<int>())
            fail(file, size->source(), "size wants [width, height]");
        yield.width = *(*values)[0].value<int>();
        yield.height = *(*values)[1].value<int>();
    }
    yield.alpha = table["alpha"].value_or(false);
    if (const toml::node* crop = table.get("crop")) yield.crop = readRect(file, *crop, "crop");
    yield.over = table["over"].value_or(std::string());
    if (!yield.over.empty() && !yield.crop) fail(file, table.source(), "a patch (over) needs its crop");
    if (isSound(yield.name)) {
        for (const char* key : {"state", "size", "alpha", "crop", "over", "frames", "pieces"}) {
            if (table.contains(key)) fail(file, table.source(), fmt::format("a sound takes no {}", key));
        }
    }

    if (const toml::node* frames = table.get("frames")) {
        const int count = frames->value_or(0);
        if (count < 2) fail(file, frames->source(), "frames wants a count of two or more");
        for (int frame = 0; frame < count; ++frame) {
            Yield one = yield;
            one.name = numbered(file, *frames, yield.name, frame + 1);
            // The clock runs from 0 to 1 with both ends included: five frames get 0, 0.25, 0.5,
            // 0.75 and 1. The divisor is why a single frame is refused.
            one.clock = static_cast<double>(frame) / (count - 1);
            out.push_back(std::move(one));
        }
        return;
    }
    if (const toml::node* pieces = table.get("pieces")) {
        const toml::array* list = pieces->as_array();
        if (!list || list->empty()) fail(file, pieces->source(), "pieces wants a list of [x, y, width, height]");
        for (std::size_t i = 0; i < list->size(); ++i) {
            Yield one = yield;
            one.name = numbered(file, *pieces, yield.name, static_cast<int>(i) + 1);
            // Pieces differ in name and crop alone, so renderPrint gives them one fingerprint and
            // they share one render.
            one.crop = readRect(file, (*list)[i], "a piece");
            out.push_back(std::move(one));
        }
        return;
    }
    out.push_back(std::move(yield));
}

Recipe readRecipe(const fs::path& file) {
    toml::table root;
    try {
        root = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        fail(file, error.source(), error.description());
    }
    Recipe recipe;
    recipe.file = file;
    // There is no break, so the last one found wins: with both map.pov and map.svg beside
    // map.toml, the source is map.svg.
    for (const char* extension : {".pov", ".svg", ".py", ".abc"}) {
        fs::path source = file;
        source.replace_extension(extension);
        if (fs::exists(source)) recipe.source = source;
    }
    if (recipe.source.empty()) fail(file, root.source(), "has no .pov, .svg, .py or .abc of the same name beside it");
    if (const toml::array* textures = root["textures"].as_array()) {
        for (const toml::node& texture : *textures) {
            const auto name = texture.value<std::string>();
            if (!name || !fs::exists(file.parent_path() / *name))
                fail(file, texture.source(), "a texture names no file beside the recipe");
            recipe.textures.push_back(file.parent_path() / *name);
        }
    }
    const toml::array* yields = root["yield"].as_array();
    if (!yields || yields->empty()) fail(file, root.source(), "yields nothing: add a [[yield]]");
    for (const toml::node& node : *yields) {
        const toml::table* table = node.as_table();
        if (!table) fail(file, node.source(), "a yield is a table");
        readYield(file, *table, recipe.yields);
        if (isSound(recipe.yields.back().name) != isSoundSource(recipe.source))
            fail(
                file, table->source(),
                fmt::format("{} cannot be made from {}", recipe.yields.back().name, recipe.source.filename().string()));
    }
    // Waits until all tables are read, so a patch may stand before its base. The base must be
    // uncropped and of the same size, which also keeps a patch from lying over itself or another
    // patch; makePlan then finds it by name in this recipe.
    for (const Yield& yield : recipe.yields) {
        if (yield.over.empty()) continue;
        const bool known = std::ranges::any_of(recipe.yields, [&](const Yield& base) {
            return base.name == yield.over && !base.crop && base.width == yield.width && base.height == yield.height;
        });
        if (!known)
            throw std::runtime_error(fmt::format("{}: {} lies over {}, which is no whole picture of this recipe",
                                                 file.string(), yield.name, yield.over));
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> readRecipes(const fs::path& art) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        const fs::path& path = entry.path();
        if (path.string().find("/.cache") != std::string::npos) continue;
        if (entry.is_regular_file() && path.extension() == ".toml") files.push_back(path);
    }
    // Directory order is unspecified; sorting gives the same plan and the same first error each
    // time.
    std::ranges::sort(files);
    std::vector<Recipe> recipes;
    for (const fs::path& file : files) recipes.push_back(readRecipe(file));
    // One file, one source: two recipes that yield the same name would overwrite each other's work.
    std::map<std::string, fs::path> yieldedBy;
    for (const Recipe& recipe : recipes) {
        for (const Yield& yield : recipe.yields) {
            // emplace keeps the entry that came first, so the message can name both recipes. The
            // manifest is keyed by name alone and needs unique names too.
            const auto [known, fresh] = yieldedBy.emplace(yield.name, recipe.file);
            if (!fresh)
                throw std::runtime_error(fmt::format("{}: {} is yielded by {} too", recipe.file.string(), yield.name,
                                                     known->second.string()));
        }
    }
    return recipes;
}

// The extension is compared in lower case, so Bell.WAV is a sound. The lambda takes unsigned char
// because tolower has no defined result for a negative char.
bool isSound(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = name.substr(dot);
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".wav" || extension == ".mp3";
}

// Unlike isSound this minds case: tune.PY is no sound source.
bool isSoundSource(const fs::path& source) { return source.extension() == ".py" || source.extension() == ".abc"; }

std::string doubleName(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return name + "@2x";
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

}  // namespace peakhaven::bake
