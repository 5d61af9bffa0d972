#pragma once

namespace core {
class UIPopup;
}

namespace driver {

class Driver;

// Null when none is open.
core::UIPopup* TopPopup();

// Gets past the top popup as a player in a hurry would: takes a skill from an offer and the plain one of two rewards,
// and backs out of anything else. It never asks for a video. Takes a few frames.
void AnswerPopup(Driver& driver);

}  // namespace driver
