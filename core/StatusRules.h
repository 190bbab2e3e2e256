#pragma once
// Who may move an entry to which payment status. An incoming invoice goes
// received (1) -> approved (2, signer's right) -> paid (3, payer's right) and
// back one step at a time; an outgoing one goes between received and paid
// with the payer's right. The decision is kept free of windows so the whole
// table of cases can be checked without a screen. Texts are Windows-1250.
#include <string>

enum class StatusStepKind {
    Nothing,       // same status, or the workflow is off: no call, no message
    MissingRight,  // the plain "no right" error box
    Refuse,        // an error box with the decision's message
    Ask,           // a yes/no question (caption "Megerősítés"); run the step on yes
    Run            // record the step through sp_setstatusz
};

struct StatusStepRequest {
    int target = 1;           // 1, 2 or 3
    int status = 1;           // the entry's status now (NULL as 0)
    int irany = 1;            // 1 incoming, 2 outgoing
    bool alairhat = false;    // may approve for payment
    bool kifizethet = false;  // may mark paid
    bool workflow = true;     // the settings row's status workflow
};

struct StatusStepDecision {
    StatusStepKind kind = StatusStepKind::Nothing;
    std::string message;  // Refuse: the error text; Ask: the question
};

StatusStepDecision DecideStatusStep(const StatusStepRequest& request);

// "CALL sp_setstatusz(id,'user',target,'comment');" with every value quoted
// for the server, so quotes and line breaks of the comment arrive intact.
std::string SetStatusCall(int iktato, const std::string& userName, int target, const std::string& comment);
