#pragma once

#include <SDL.h>

#include <array>

namespace engine {

// In the order of Key.
inline constexpr std::array kKeyCodes{SDL_SCANCODE_W,     SDL_SCANCODE_A,     SDL_SCANCODE_S,    SDL_SCANCODE_D,
                                      SDL_SCANCODE_UP,    SDL_SCANCODE_LEFT,  SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT,
                                      SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE};

// In the order of PadButton.
inline constexpr std::array kButtonCodes{SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
                                         SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_DPAD_UP,
                                         SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                         SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

}  // namespace engine
