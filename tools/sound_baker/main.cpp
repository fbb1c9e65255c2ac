/*
 * Bakes a recipe into samples and writes them behind a wave header; an exception becomes a message
 * and exit status 1.
 */
#include <fstream>
#include <iostream>

#include "engine/audio/wave_file.h"
#include "recipe.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: skidline_sound_baker RECIPE.txt OUTPUT.wav");
    const auto samples = skidline::baker::Bake(argv[1]);
    const skidline::WaveHeader header(static_cast<std::uint32_t>(samples.size()));

    std::ofstream file(argv[2], std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    // A failed open or write leaves the stream in error, so this one check covers them too.
    if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
