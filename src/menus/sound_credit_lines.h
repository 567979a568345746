#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace peakhaven {

// The lines of the sound credits, in the order they rise: what each of the game's own sounds and tunes is, and
// what it is made with. Every sound is made for the game from a text source: an effect synthesised with SoX, a
// tune written in ABC notation, turned into MIDI by abc2midi, played by FluidSynth and encoded by LAME. When a
// sound is made or remade, its line here is corrected with it. They stay in English.
inline constexpr std::array<std::string_view, 83> soundCreditLines{
    "Every sound and tune in Peakhaven was made for the game.",
    "Effects: synthesised from text recipes with SoX,",
    "each built up from tones and noise.",
    "Tunes: written in ABC notation and turned into MIDI by abc2midi,",
    "played by FluidSynth and encoded as MP3 with LAME.",
    // The tunes.
    "menuSong.mp3: the menu's tune - abc2midi, FluidSynth, LAME",
    "chapter1_Athena.mp3: Athena's quarter - abc2midi, FluidSynth, LAME",
    "chapter2_Ares.mp3: Ares's quarter - abc2midi, FluidSynth, LAME",
    "chapter3_Hephaestus.mp3: the forges - abc2midi, FluidSynth, LAME",
    "chapter4_Neptune.mp3: Poseidon's quarter - abc2midi, FluidSynth, LAME",
    "chapter5_Zeus.mp3: the temple path - abc2midi, FluidSynth, LAME",
    "endingSong.mp3: the ending's tune - abc2midi, FluidSynth, LAME",
    // Walking and climbing.
    "walk_snow_clip.wav: footsteps outdoors - SoX",
    "insideWalk.wav: footsteps indoors - SoX",
    "upStairs.wav: steps up a stair - SoX",
    "downStairs.wav: steps down a stair - SoX",
    "climbRope.wav: climbing a rope - SoX",
    "ladder.wav: climbing a ladder - SoX",
    // Doors, drawers and locks.
    "OPENDOOR.WAV: a door swinging open - SoX",
    "lockedDoor.wav: the rattle of a locked door - SoX",
    "doorboardedshut.wav: a door boarded shut - SoX",
    "hatchOpening.wav: a hatch lifted open - SoX",
    "drawerOpen.wav: a drawer pulled open - SoX",
    "drawerClose.wav: a drawer pushed shut - SoX",
    "Drawer_Wood_Roll_Close.wav: a wooden drawer rolling shut - SoX",
    "openSafe.wav: a safe's door opening - SoX",
    "puzzleOpen.wav: a solved puzzle opening - SoX",
    "woodSlide.wav: wood sliding on wood - SoX",
    "movePainting.wav: a painting moved on its wall - SoX",
    // Stone and earth.
    "stoneOnStone.wav: stone grinding on stone - SoX",
    "stoneOnStoneShort.wav: a short grind of stone - SoX",
    "stoneOnStone1sec.wav: a second of stone on stone - SoX",
    "stoneOnStone3sec.wav: three seconds of stone on stone - SoX",
    "stoneCracking.wav: stone cracking apart - SoX",
    "clayTiles.wav: clay knocking on a table - SoX",
    "spinningTiles.wav: tiles turning - SoX",
    "spinningTiles2.wav: tiles turning, the second take - SoX",
    "grindingWheel.wav: a grinding wheel at work - SoX",
    "shoveling.wav: a spade digging - SoX",
    "earthquake.wav: the temple shaking - SoX",
    "explosion.wav: the Greek fire's blast - SoX",
    "thunder.wav: the main menu's thunder - SoX",
    // Water and jars.
    "waterPot.wav: water in a pot - SoX",
    "waterPouring.wav: water pouring - SoX",
    "whiskeyPour.wav: wine poured from a jar - SoX",
    "shakeJar.wav: a jar shaken - SoX",
    "jarBreak.wav: a jar breaking - SoX",
    // Things handled.
    "itemPickUp.wav: an item into the backpack - SoX",
    "itemPickUp2.wav: an item into the backpack, the second take - SoX",
    "bagClick.wav: the menus' click - SoX",
    "bagClick2.wav: the backpack's click - SoX",
    "zipper1.wav: the backpack opening - SoX",
    "zipper2.wav: the backpack closing - SoX",
    "turnPage.wav: a notepad page turned - SoX",
    "pencilScribble2.wav: a pencil drawing in the notepad - SoX",
    "dropBooks.wav: books falling - SoX",
    "putBookOnShelf.wav: a book set on a shelf - SoX",
    "scissors.wav: scissors cutting - SoX",
    "scrubbing.wav: scrubbing a surface clean - SoX",
    "knifeOnClam.wav: a knife prising a shell - SoX",
    "crabCrunch.wav: the octopus seizing the crab - SoX",
    "snap.wav: the octopus snapping in the well - SoX",
    "diceclick.wav: a jigsaw piece clicking into place - SoX",
    "pianoCrank.wav: a crank turning a train of gears - SoX",
    "makeBomb.wav: the Greek fire mixed - SoX",
    // Magic, the owl and voices.
    "magic1.wav: the finale's first shimmer of magic - SoX",
    "magic2.wav: the finale's second shimmer of magic - SoX",
    "owlSolve.wav: the owl's help - SoX",
    "talk1.wav: a voice's murmur, the first - SoX",
    "talk2.wav: a voice's murmur, the second - SoX",
    "talk3.wav: a voice's murmur, the third - SoX",
    "talk4.wav: a voice's murmur, the fourth - SoX",
    "talk5.wav: a voice's murmur, the fifth - SoX",
    // The nine tones of the gem puzzle.
    "gemBeep1.wav: the first gem's tone - SoX",
    "gemBeep2.wav: the second gem's tone - SoX",
    "gemBeep3.wav: the third gem's tone - SoX",
    "gemBeep4.wav: the fourth gem's tone - SoX",
    "gemBeep5.wav: the fifth gem's tone - SoX",
    "gemBeep6.wav: the sixth gem's tone - SoX",
    "gemBeep7.wav: the seventh gem's tone - SoX",
    "gemBeep8.wav: the eighth gem's tone - SoX",
    "gemBeep9.wav: the ninth gem's tone - SoX",
    "Thank you for listening.",
};
// A line left out would rise as an empty gap.
static_assert(std::ranges::none_of(soundCreditLines, &std::string_view::empty));

}  // namespace peakhaven
