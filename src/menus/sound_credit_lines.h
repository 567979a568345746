#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace peakhaven {

// The lines of the sound credits, in the order they rise: what each of the game's own sounds and tunes is, and
// what it is made with. Every sound is made for the game from a text source in art/sound/: an effect synthesised
// by its Python script with NumPy (a few with notes played by FluidSynth), a tune written in ABC notation,
// turned into MIDI by abc2midi, played by FluidSynth on the FluidR3 General MIDI soundfont and encoded by LAME.
// When a sound is made or remade, its line here is corrected with it. They stay in English.
inline constexpr std::array<std::string_view, 84> soundCreditLines{
    "Every sound and tune in Peakhaven was made for the game.",
    "Effects: synthesised by the game's own Python scripts with NumPy,",
    "from struck bodies, shaped noise, friction and a voice's buzz.",
    "Tunes: written in ABC notation and turned into MIDI by abc2midi,",
    "played by FluidSynth on the FluidR3 General MIDI soundfont,",
    "and encoded as MP3 with LAME.",
    // The tunes.
    "menuSong.mp3: the menu's tune - abc2midi, FluidSynth, LAME",
    "chapter1_Athena.mp3: Athena's quarter - abc2midi, FluidSynth, LAME",
    "chapter2_Ares.mp3: Ares's quarter - abc2midi, FluidSynth, LAME",
    "chapter3_Hephaestus.mp3: the forges - abc2midi, FluidSynth, LAME",
    "chapter4_Neptune.mp3: Poseidon's quarter - abc2midi, FluidSynth, LAME",
    "chapter5_Zeus.mp3: the temple path - abc2midi, FluidSynth, LAME",
    "endingSong.mp3: the ending's tune - abc2midi, FluidSynth, LAME",
    // Walking and climbing.
    "walk_snow_clip.wav: footsteps outdoors - NumPy",
    "insideWalk.wav: footsteps indoors - NumPy",
    "upStairs.wav: steps up a stair - NumPy",
    "downStairs.wav: steps down a stair - NumPy",
    "climbRope.wav: climbing a rope - NumPy",
    "ladder.wav: climbing a ladder - NumPy",
    // Doors, drawers and locks.
    "OPENDOOR.WAV: a door swinging open - NumPy",
    "lockedDoor.wav: the rattle of a locked door - NumPy",
    "doorboardedshut.wav: a door boarded shut - NumPy",
    "hatchOpening.wav: a hatch lifted open - NumPy",
    "drawerOpen.wav: a drawer pulled open - NumPy",
    "drawerClose.wav: a drawer pushed shut - NumPy",
    "Drawer_Wood_Roll_Close.wav: a wooden drawer rolling shut - NumPy",
    "openSafe.wav: a safe's door opening - NumPy",
    "puzzleOpen.wav: a solved puzzle opening - NumPy",
    "woodSlide.wav: wood sliding on wood - NumPy",
    "movePainting.wav: a painting moved on its wall - NumPy",
    // Stone and earth.
    "stoneOnStone.wav: stone grinding on stone - NumPy",
    "stoneOnStoneShort.wav: a short grind of stone - NumPy",
    "stoneOnStone1sec.wav: a second of stone on stone - NumPy",
    "stoneOnStone3sec.wav: three seconds of stone on stone - NumPy",
    "stoneCracking.wav: stone cracking apart - NumPy",
    "clayTiles.wav: clay knocking on a table - NumPy",
    "spinningTiles.wav: tiles turning - NumPy",
    "spinningTiles2.wav: tiles turning, the second take - NumPy",
    "grindingWheel.wav: a grinding wheel at work - NumPy",
    "shoveling.wav: a spade digging - NumPy",
    "earthquake.wav: the temple shaking - NumPy",
    "explosion.wav: the Greek fire's blast - NumPy",
    "thunder.wav: the main menu's thunder - NumPy",
    // Water and jars.
    "waterPot.wav: water in a pot - NumPy",
    "waterPouring.wav: water pouring - NumPy",
    "whiskeyPour.wav: wine poured from a jar - NumPy",
    "shakeJar.wav: a jar shaken - NumPy",
    "jarBreak.wav: a jar breaking - NumPy",
    // Things handled.
    "itemPickUp.wav: an item into the backpack - NumPy",
    "itemPickUp2.wav: an item into the backpack, the second take - NumPy",
    "bagClick.wav: the menus' click - NumPy",
    "bagClick2.wav: the backpack's click - NumPy",
    "zipper1.wav: the backpack opening - NumPy",
    "zipper2.wav: the backpack closing - NumPy",
    "turnPage.wav: a notepad page turned - NumPy",
    "pencilScribble2.wav: a pencil drawing in the notepad - NumPy",
    "dropBooks.wav: books falling - NumPy",
    "putBookOnShelf.wav: a book set on a shelf - NumPy",
    "scissors.wav: scissors cutting - NumPy",
    "scrubbing.wav: scrubbing a surface clean - NumPy",
    "knifeOnClam.wav: a knife prising a shell - NumPy",
    "crabCrunch.wav: the octopus seizing the crab - NumPy",
    "snap.wav: the octopus snapping in the well - NumPy",
    "diceclick.wav: a jigsaw piece clicking into place - NumPy",
    "pianoCrank.wav: a crank turning a train of gears - NumPy",
    "makeBomb.wav: the Greek fire mixed - NumPy",
    // Magic, the owl and voices.
    "magic1.wav: the finale's first shimmer of magic - NumPy, FluidSynth",
    "magic2.wav: the finale's second shimmer of magic - NumPy, FluidSynth",
    "owlSolve.wav: the owl's help - NumPy, FluidSynth",
    "talk1.wav: a voice's murmur, the first - NumPy",
    "talk2.wav: a voice's murmur, the second - NumPy",
    "talk3.wav: a voice's murmur, the third - NumPy",
    "talk4.wav: a voice's murmur, the fourth - NumPy",
    "talk5.wav: a voice's murmur, the fifth - NumPy",
    // The nine tones of the gem puzzle.
    "gemBeep1.wav: the first gem's tone - NumPy",
    "gemBeep2.wav: the second gem's tone - NumPy",
    "gemBeep3.wav: the third gem's tone - NumPy",
    "gemBeep4.wav: the fourth gem's tone - NumPy",
    "gemBeep5.wav: the fifth gem's tone - NumPy",
    "gemBeep6.wav: the sixth gem's tone - NumPy",
    "gemBeep7.wav: the seventh gem's tone - NumPy",
    "gemBeep8.wav: the eighth gem's tone - NumPy",
    "gemBeep9.wav: the ninth gem's tone - NumPy",
    "Thank you for listening.",
};
// A line left out would rise as an empty gap.
static_assert(std::ranges::none_of(soundCreditLines, &std::string_view::empty));

}  // namespace peakhaven
