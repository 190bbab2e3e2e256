#include "Scramble.h"

#include <chrono>
#include <random>

namespace {

// Seeded once from the clock: seeding again on every call could repeat the
// same "random" characters for two calls within one clock tick.
char RandomFiller() {
    static std::minstd_rand engine(static_cast<std::minstd_rand::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    static std::uniform_int_distribution<int> code(33, 33 + 54);
    return static_cast<char>(code(engine));
}

}  // namespace

std::string ScrambleText(const std::string& text) {
    std::string out;
    out.reserve(3 + 2 * text.size());
    for (int i = 0; i < 3; ++i) out += RandomFiller();
    for (char c : text) {
        out += static_cast<char>(static_cast<unsigned char>(c) + 1);
        out += RandomFiller();
    }
    return out;
}

std::string UnscrambleText(const std::string& text) {
    std::string out;
    for (size_t i = 3; i < text.size(); i += 2) out += static_cast<char>(static_cast<unsigned char>(text[i]) - 1);
    return out;
}
