/*
 * Holds the rhyme data and answers lookups by rhyme number, with the presence check and the video
 * path both built on rhyme(), so they share its fallback to the first entry.
 */
#include "rhymes/RhymeTable.h"

#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"

namespace {

// Ordered by rhyme number: number 3 reads index 2.
const Rhyme kRhymes[] = {
    {"BaBaBlackSheep.3gp", "Baa Baa Black Sheep", 73.39f},
    {"IncyWincySpider.3gp", "Incy Wincy Spider", 54.55f},
    {"Oldmacdonald.3gp", "Old Macdonald Had A Farm", 149.65f},
    {"RainRain.3gp", "Rain Rain Go Away", 87.91f},
    {"Twinkal.3gp", "Twinkle Twinkle Little Star", 116.91f},
};

} // namespace

bool isRhymeNumber(int number)
{
    return number >= kFirstRhyme && number <= kLastRhyme;
}

const Rhyme& rhyme(int number)
{
    return kRhymes[isRhymeNumber(number) ? number - 1 : 0];
}

bool isRhymePresent(int number)
{
    return eng::UserDefault::getInstance()->getBoolForKey(rhyme(number).file);
}

std::string rhymeVideoPath(int number)
{
    return eng::FileUtils::getInstance()->getWritablePath() + rhyme(number).file;
}
