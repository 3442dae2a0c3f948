#pragma once
// A timed step that plays one sound effect for its length. At each start (also each repetition inside a
// repeat) it stops the effect its previous start played and plays its file; at its natural end (alone, in a
// sequence, spawn or repeat) it stops that effect. Removing the step early (its node's actions stopped)
// does not stop the effect: it plays on, so screens that cancel sequences stop all effects themselves.
// Nothing happens while it runs. Game thread only.
#include "platform/engine/ActionInterval.h"

#include <string>

class SoundAction : public eng::ActionInterval {
public:
    // A step of `duration` seconds playing `fileName` (looped when `loop` is non-zero); autoreleased.
    static SoundAction* create(const std::string& fileName, float duration, int loop);

    // The sound-effect file.
    const std::string& getFileName() const { return fileName; }
    // The id of the effect the last start played; 0 before the first start.
    unsigned getID() const { return effectId; }
    // The loop value as given.
    int getIDD() const { return loop; }

    // Keeps the file and loop value and sets the length; returns true.
    bool init(const std::string& fileName, float duration, int loop);
    // Stops the effect of the previous start (if any), then plays the file and keeps the new id.
    void startWithTarget(eng::Node* target) override;
    // At the natural end only: stops the effect of the last start.
    void stop() override;
    // A new unstarted step with the same file, length and loop value.
    SoundAction* clone() const override;
    // The same as clone(): a sound has no backwards.
    SoundAction* reverse() const override;

private:
    std::string fileName;
    unsigned effectId = 0;
    int loop = 0;
};
