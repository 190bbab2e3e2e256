/*
 * Decides whether a requested payment-status step runs, asks first, is refused or does nothing,
 * and builds the server call that records a step. DecideStatusStep drops every request while the
 * workflow is off, then hands the request to one helper per target status. ToApproved and ToPaid
 * check the needed right before comparing statuses. Messages are written in UTF-8 and converted by
 * Make, so each decision carries text ready for display.
 */
#include "StatusRules.h"

#include "CodePage.h"
#include "SqlLiteral.h"
#include "Variant.h"

namespace {

StatusStepDecision Make(StatusStepKind kind, const char* utf8Message = "") { return {kind, Utf8ToCp1250(utf8Message)}; }

// Back to received: an approved incoming entry needs the signer, a paid one
// never goes straight back; an outgoing one needs the payer.
StatusStepDecision ToReceived(const StatusStepRequest& r) {
    // Already received: no step. An incoming entry with status 0 (NULL) or 2 and the signer's
    // right falls through to Run.
    if (r.status == 1) return Make(StatusStepKind::Nothing);
    if (r.irany == 1) {
        if (r.status == 3) return Make(StatusStepKind::Refuse, "Ez már megtörtént kifizetés.");
        if (r.status == 2 && !r.alairhat)
            return Make(StatusStepKind::Refuse, "Nincs jogosultság a művelethez.: Ez már engedélyezett kifizetés.");
    } else if (!r.kifizethet) {
        // Only an outgoing entry needs the payer's right here. For an outgoing entry, status 3
        // with that right runs straight back to 1.
        return Make(StatusStepKind::MissingRight);
    }
    return Make(StatusStepKind::Run);
}

StatusStepDecision ToApproved(const StatusStepRequest& r) {
    // The signer's right is checked before the status, so someone without it gets MissingRight
    // even when nothing would change.
    if (!r.alairhat) return Make(StatusStepKind::MissingRight);
    if (r.status == 2) return Make(StatusStepKind::Nothing);
    if (r.irany == 1 && r.status == 3) {
        if (!r.kifizethet) return Make(StatusStepKind::Refuse, "Ez már megtörtént kifizetés, nincs jog visszavonni.");
        // Only an incoming paid entry asks. An outgoing entry at status 3 runs without a question.
        return Make(StatusStepKind::Ask, "Valóban visszavonod a kifizetés jelölést?");
    }
    return Make(StatusStepKind::Run);
}

StatusStepDecision ToPaid(const StatusStepRequest& r) {
    if (!r.kifizethet) return Make(StatusStepKind::MissingRight);
    if (r.status == 3) return Make(StatusStepKind::Nothing);
    // An incoming entry must pass through 2, so 1 -> 3 or 0 -> 3 is refused. An outgoing entry
    // goes from any status.
    if (r.irany == 1 && r.status != 2)
        return Make(StatusStepKind::Refuse, "Ez a tétel még nincs engedélyezve kifizetésre.");
    return Make(StatusStepKind::Run);
}

}  // namespace

StatusStepDecision DecideStatusStep(const StatusStepRequest& request) {
    // The step commands are hidden without the workflow; a shortcut that
    // still reaches one must not change anything.
    if (!request.workflow) return Make(StatusStepKind::Nothing);
    switch (request.target) {
        case 1:
            return ToReceived(request);
        case 2:
            return ToApproved(request);
        case 3:
            return ToPaid(request);
        default:
            return Make(StatusStepKind::Nothing);
    }
}

std::string SetStatusCall(int iktato, const std::string& userName, int target, const std::string& comment) {
    // The target is written as a plain number. The id and both texts go through the SqlLiteral
    // helpers.
    return "CALL sp_setstatusz(" + SqlInt(Variant(iktato)) + "," + SqlQuote(Variant(userName)) + "," +
           std::to_string(target) + "," + SqlQuote(Variant(comment)) + ");";
}
