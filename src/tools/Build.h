#pragma once

// What the build knows and the programs need.
namespace build {

// The content folder of the source tree, so that a program runs from any working folder.
const char* ContentFolder();
const char* Version();

}  // namespace build
