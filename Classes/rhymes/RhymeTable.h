#pragma once
// The five nursery rhymes, known by their rhyme number 1..5: the video's file name (also its persisted
// presence key), the title key of "MultiLanguage.plist" and the player's length in seconds.
#include <string>

inline constexpr int kFirstRhyme = 1;
inline constexpr int kLastRhyme = 5;

struct Rhyme {
    const char* file;
    const char* titleKey;
    float seconds;
};

// True for 1..5.
bool isRhymeNumber(int number);
// The rhyme of number 1..5; a number outside gives rhyme 1 (callers check with isRhymeNumber first).
const Rhyme& rhyme(int number);
// Whether the host has reported rhyme `number`'s video as downloaded (its persisted presence key).
bool isRhymePresent(int number);
// Where rhyme `number`'s video lies: the writable directory followed by its file name.
std::string rhymeVideoPath(int number);
