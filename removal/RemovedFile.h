#pragma once

#include <string>

namespace removal {

// Where a removal run keeps the removed lines: the flight plans path with
// its last 4 characters replaced by ".rem" (plans.txt -> plans.rem, plans ->
// p.rem). Where those 4 characters hold a '/', or the result would name the
// flight plans file itself, ".rem" is appended to the whole path instead, so
// the file stays in the folder and never takes the flight plans' place.
std::string RemovedFilePath(const std::string& planFilePath);

}  // namespace removal
