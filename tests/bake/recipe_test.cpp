// The baker's reading of recipes and its choice of what to make again.
#include "bake/recipe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bake/plan.h"

namespace peakhaven::bake {
namespace {

namespace fs = std::filesystem;

// A throwaway art/ folder with a kit, a scene and its recipe.
class ArtFolder : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("bake-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "art" / "kit");
        fs::create_directories(root_ / "art" / "room");
        write("art/kit/kit.inc", "#declare Stone = 1;\n");
        write("art/room/hall.pov", "#include \"kit.inc\"\nsphere { 0, 1 }\n");
        folders_ = {root_ / "art", root_ / "assets", root_ / "art" / ".cache"};
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
    std::vector<Recipe> recipe(const std::string& text) {
        write("art/room/hall.toml", text);
        return readRecipes(root_ / "art");
    }
    // Pretends the yields of the plan were baked: their files exist and the manifest has their fingerprints.
    void bake(const Plan& plan, Manifest& manifest) {
        for (const Job& job : plan.jobs) {
            for (const std::string& name : {job.yield->name, doubleName(job.yield->name)}) {
                fs::create_directories((folders_.assets / name).parent_path());
                std::ofstream(folders_.assets / name) << "picture";
            }
            manifest[job.yield->name] = job.fingerprint;
        }
    }

    fs::path root_;
    Folders folders_;
};

TEST_F(ArtFolder, FramesAndPiecesBecomeNumberedYields) {
    const auto recipes = recipe(R"(
[[yield]]
name = "images/hall/flame{}.png"
frames = 3
alpha = true

[[yield]]
name = "images/hall/piece{}.jpg"
pieces = [[0, 0, 10, 10], [10, 0, 10, 10]]
)");
    ASSERT_EQ(recipes.size(), 1U);
    const auto& yields = recipes[0].yields;
    ASSERT_EQ(yields.size(), 5U);
    EXPECT_EQ(yields[0].name, "images/hall/flame1.png");
    EXPECT_EQ(yields[2].name, "images/hall/flame3.png");
    EXPECT_DOUBLE_EQ(*yields[0].clock, 0.0);
    EXPECT_DOUBLE_EQ(*yields[1].clock, 0.5);
    EXPECT_DOUBLE_EQ(*yields[2].clock, 1.0);
    EXPECT_TRUE(yields[2].alpha);
    EXPECT_EQ(yields[4].name, "images/hall/piece2.jpg");
    EXPECT_EQ(*yields[4].crop, (Rect{10, 0, 10, 10}));
    EXPECT_EQ(doubleName("images/hall/piece2.jpg"), "images/hall/piece2@2x.jpg");
}

TEST_F(ArtFolder, MistakesNameTheRecipe) {
    const struct {
        const char* recipe;
        const char* says;
    } cases[] = {
        {"", "yields nothing"},
        {"[[yield]]\nname = \"../outside.jpg\"\n", "leaves assets/"},
        {"[[yield]]\nname = \"a.jpg\"\ncrop = [0, 0, 0, 5]\n", "crop is empty"},
        {"[[yield]]\nname = \"a.jpg\"\nover = \"b.jpg\"\n", "needs its crop"},
        {"[[yield]]\nname = \"a.jpg\"\ncrop = [0, 0, 5, 5]\nover = \"b.jpg\"\n", "no whole picture"},
        {"[[yield]]\nname = \"a{}.png\"\nframes = 1\n", "two or more"},
        {"[[yield]]\nname = \"a.png\"\npieces = [[0, 0, 5, 5]]\n", "needs a {}"},
        {"[[yield]]\nname = \"a.jpg\"\nstate = { Open = \"yes\" }\n", "not a number"},
        {"[[yield]]\nname = \"audio/a.wav\"\n", "cannot be made from hall.pov"},
    };
    // Two recipes may not yield one file.
    write("art/kit/other.svg", "<svg/>");
    write("art/kit/other.toml", "[[yield]]\nname = \"a.jpg\"\n");
    try {
        recipe("[[yield]]\nname = \"a.jpg\"\n");
        ADD_FAILURE() << "two recipes yield a.jpg";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("other.toml"), std::string::npos) << error.what();
    }
    fs::remove(root_ / "art/kit/other.toml");

    for (const auto& mistake : cases) {
        try {
            recipe(mistake.recipe);
            ADD_FAILURE() << "accepted: " << mistake.recipe;
        } catch (const std::runtime_error& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("hall.toml"), std::string::npos) << what;
            EXPECT_NE(what.find(mistake.says), std::string::npos) << what;
        }
    }
}

TEST_F(ArtFolder, OnlyWhatChangedIsMadeAgain) {
    const auto recipes = recipe(R"(
[[yield]]
name = "images/hall/a picture.jpg"
state = { Open = 0 }

[[yield]]
name = "images/hall/b patch.jpg"
state = { Open = 1 }
crop = [10, 10, 40, 40]
over = "images/hall/a picture.jpg"
)");
    Manifest manifest;
    Plan first = makePlan(recipes, folders_, manifest, "", false, false);
    EXPECT_EQ(first.jobs.size(), 2U);
    EXPECT_EQ(first.renders.size(), 2U);  // the patch's render and the picture beneath it, each once
    bake(first, manifest);

    EXPECT_EQ(makePlan(recipes, folders_, manifest, "", false, false).upToDate, 2);
    EXPECT_EQ(makePlan(recipes, folders_, manifest, "", false, true).jobs.size(), 2U);  // forced
    EXPECT_EQ(makePlan(recipes, folders_, manifest, "b patch.jpg", false, true).jobs.size(), 1U);

    // A draft is recorded as one, so that a full bake makes it again.
    Plan draft = makePlan(recipes, folders_, manifest, "", true, false);
    EXPECT_EQ(draft.jobs.size(), 2U);
    bake(draft, manifest);
    EXPECT_EQ(makePlan(recipes, folders_, manifest, "", false, false).jobs.size(), 2U);
    bake(makePlan(recipes, folders_, manifest, "", false, false), manifest);

    // A change to a kit file the scene includes makes both again; a lost file makes that one again.
    write("art/kit/kit.inc", "#declare Stone = 2;\n");
    EXPECT_EQ(makePlan(recipes, folders_, manifest, "", false, false).jobs.size(), 2U);
    bake(makePlan(recipes, folders_, manifest, "", false, false), manifest);
    fs::remove(folders_.assets / "images/hall/b patch@2x.jpg");
    const Plan lost = makePlan(recipes, folders_, manifest, "", false, false);
    ASSERT_EQ(lost.jobs.size(), 1U);
    EXPECT_EQ(lost.jobs[0].yield->name, "images/hall/b patch.jpg");

    // A change known to alter nothing (here a comment in the kit) can be recorded instead of made again; a file
    // that is not in assets/ is still made.
    bake(lost, manifest);
    write("art/kit/kit.inc", "#declare Stone = 2; // unchanged\n");
    fs::remove(folders_.assets / "images/hall/a picture@2x.jpg");
    const Manifest recorded = recordAsMade(makePlan(recipes, folders_, manifest, "", false, false), folders_);
    EXPECT_EQ(recorded.size(), 1U);
    for (const auto& [name, print] : recorded) manifest[name] = print;
    const Plan afterRecord = makePlan(recipes, folders_, manifest, "", false, false);
    ASSERT_EQ(afterRecord.jobs.size(), 1U);
    EXPECT_EQ(afterRecord.jobs[0].yield->name, "images/hall/a picture.jpg");
    bake(afterRecord, manifest);

    // The record is kept beside the recipes, survives its own round trip (names with blanks too), and forgets what
    // no recipe yields.
    manifest["images/gone.jpg"] = "0123";

    writeManifest(recipes, manifest);
    EXPECT_TRUE(fs::exists(root_ / "art/room/baked.txt"));
    manifest.erase("images/gone.jpg");
    EXPECT_EQ(readManifest(root_ / "art"), manifest);

    // A bake records only what it made: a record changed under it meanwhile (by a checkout) keeps its other lines.
    write("art/room/baked.txt", "1111 images/hall/a picture.jpg\n2222 images/hall/b patch.jpg\n");
    writeManifest(recipes, Manifest{{"images/hall/b patch.jpg", "3333"}});
    EXPECT_EQ(readManifest(root_ / "art"),
              (Manifest{{"images/hall/a picture.jpg", "1111"}, {"images/hall/b patch.jpg", "3333"}}));
}

// A script makes each of its sounds by name, with the sound kit's helpers; a tune is played by the kit's player.
TEST_F(ArtFolder, SoundsAreMadeAgainWhenTheirScriptOrKitChanges) {
    fs::create_directories(root_ / "art/sound");
    write("art/sound/synth.py", "GAIN = 1\n");
    write("art/sound/tune.py", "import synth\n");
    write("art/room/doors.py", "import sys\nfrom synth import GAIN\n");
    write("art/room/doors.toml",
          "[[yield]]\nname = \"audio/sounds/OPEN.WAV\"\n[[yield]]\nname = \"audio/sounds/shut.wav\"\n");
    write("art/room/song.abc", "X:1\nK:D\nd\n");
    write("art/room/song.toml", "[[yield]]\nname = \"audio/music/song.mp3\"\n");
    auto recipes = recipe("[[yield]]\nname = \"images/hall/a.jpg\"\n");
    Manifest manifest;
    Plan first = makePlan(recipes, folders_, manifest, "audio/", false, false);
    ASSERT_EQ(first.jobs.size(), 3U);
    EXPECT_EQ(first.renders.size(), 3U);  // one run of the script for each of its sounds
    EXPECT_EQ(first.renderFiles.at(first.jobs[0].render).extension(), ".wav");
    bake(first, manifest);  // writes an @2x too, which sounds do without
    for (const Job& job : first.jobs) fs::remove(folders_.assets / doubleName(job.yield->name));
    EXPECT_EQ(makePlan(recipes, folders_, manifest, "audio/", false, false).upToDate, 3);

    write("art/sound/synth.py", "GAIN = 2\n");  // both the script and the tune's player import it
    EXPECT_EQ(makePlan(recipes, folders_, manifest, "audio/", false, false).jobs.size(), 3U);
    write("art/room/song.abc", "X:1\nK:D\ne\n");
    bake(makePlan(recipes, folders_, manifest, "song", false, false), manifest);
    const Plan rest = makePlan(recipes, folders_, manifest, "audio/", false, false);
    EXPECT_EQ(rest.jobs.size(), 2U);
    EXPECT_EQ(rest.upToDate, 1);

    write("art/room/doors.toml", "[[yield]]\nname = \"audio/a.wav\"\ncrop = [0, 0, 5, 5]\n");
    EXPECT_THROW(readRecipes(root_ / "art"), std::runtime_error);  // a sound takes no crop
}

}  // namespace
}  // namespace peakhaven::bake
