/*
 * Defines the two fixed lists of bare sound file names; their sizes are part of the type, so a
 * name removed without lowering the count leaves a null pointer at the end.
 */
#include "app/preloaded_sounds.h"

const std::array<const char*, 3> kPreloadedMusic = {"loop.wav", "minigame.wav", "title.wav"};

const std::array<const char*, 25> kPreloadedEffects = {
    "in.wav",        "get.mp3",       "page.wav",       "lucky.wav",      "a_ira2.wav",
    "click.wav",     "click2.wav",    "wpaper.mp3",     "growth1.mp3",    "growth2.mp3",
    "growth3.mp3",   "growth4.mp3",   "levelup.wav",    "tsuuchi.wav",    "complete.wav",
    "timeover.wav",  "a_omachi1.mp3", "a_omachi2.mp3",  "a_omochi1.mp3",  "a_omochi2.mp3",
    "countdown.wav", "dekatelop.wav", "a_kashiko2.wav", "speedupend.mp3", "a_konnichiwa2.wav",
};
