/*
 * Checks a merge in three steps, each giving a Windows-1250 refusal text, or an empty one when the
 * step passes.
 */
#include "MergeRules.h"

#include "CodePage.h"

namespace {
const char* const kOnlyReceived = "Csak beérkezett státuszú tételek vonhatóak össze.";
}

std::string MergeCurrentRefusal(int currentStatus) {
    return currentStatus > 1 ? Utf8ToCp1250(kOnlyReceived) : std::string{};
}

std::string MergeNumberRefusal(int typedNumber, int currentNumber) {
    return typedNumber == currentNumber ? Utf8ToCp1250("Hibás azonosító") : std::string{};
}

std::string MergeCandidateRefusal(const MergeCandidate& other, int currentUgyfel) {
    if (!other.found) return Utf8ToCp1250("Nincs ilyen tétel.");
    // The status is checked before the client, so another client's entry that is past received
    // gets this refusal.
    if (other.statusz > 1) return Utf8ToCp1250(kOnlyReceived);
    if (other.ugyfel != currentUgyfel) return Utf8ToCp1250("Eltérő ügyfelek.");
    return {};
}
