#pragma once

#include <random>
#include <string>

namespace fuzz {

/// Overwrites, inserts or cuts out a few bytes.
void MutateBytes(std::string& bytes, std::minstd_rand& random);

/// Replaces a value somewhere in a JSON document with an extreme one, or with another from the same document. Nearly
/// every change of bytes stops at the parser, and these get past it. False if the text is not JSON.
bool MutateJson(std::string& text, std::minstd_rand& random);

} // namespace fuzz
