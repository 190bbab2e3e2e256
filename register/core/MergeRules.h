#pragma once
// Whether the entry found by its number may be merged into the current one.
// Windows-1250 texts; an empty text means the merge may go ahead.
#include <string>

struct MergeCandidate {
    bool found = false;
    int ugyfel = 0;   // NULL as 0
    int statusz = 0;  // NULL as 0
};

// Only a received entry can be merged at all.
std::string MergeCurrentRefusal(int currentStatus);
// The number typed may not be the current entry's own.
std::string MergeNumberRefusal(int typedNumber, int currentNumber);
// The found entry: missing, another client's, or past received (this last
// one wins when the clients differ too).
std::string MergeCandidateRefusal(const MergeCandidate& other, int currentUgyfel);
