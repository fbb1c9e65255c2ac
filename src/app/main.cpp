/*
 * Parses the options, plays the game with them, and turns a standard exception into a message and
 * a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/play.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = skidline::ParseOptions(argc, argv)) skidline::Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "skidline: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
