/*
 * Runs an SQL text as a dataset. Setting the text, ParamCheck or ProcessComments closes the query
 * and prepares the text again, which rebuilds Params from the names found. Opening sends the
 * statement with parameter literals filled in, then derives the base table and reads its indexes,
 * which CanModify needs.
 */
#include "TmySQLQuery.h"

#include <strings.h>

#include "EDatabaseError.h"
#include "TmySQLDatabase.h"
#include "TmySQLEngine.h"

TmySQLQuery::TmySQLQuery(std::string name) : TmySQLDataSet(std::move(name)) {}

void TmySQLQuery::SetSQL(const std::string& text) {
    // Assigning the same text again leaves an open query open.
    if (text == sql_) return;
    Close();
    sql_ = text;
    Prepare();
}

void TmySQLQuery::SetParamCheck(bool value) {
    if (value == paramCheck_) return;
    Close();
    paramCheck_ = value;
    Prepare();
}

void TmySQLQuery::SetProcessComments(TmySQLQueryProcessComments value) {
    Close();
    processComments_ = value;
    Prepare();
}

void TmySQLQuery::SetMultiResultsetNo(int value) {
    if (value == multiResultsetNo_) return;
    Close();
    // The text is not prepared again because only the opening reads this number.
    multiResultsetNo_ = value;
}

void TmySQLQuery::Prepare() {
    prepared_.Prepare(sql_, processComments_, paramCheck_);
    std::vector<TmySQLParam> params;
    // Values carry over by name, in any case: changing ":a AND :b" to ":B" keeps b's Value and
    // DataType and drops a.
    for (const auto& name : prepared_.ParamNames()) {
        TmySQLParam p;
        p.Name = name;
        for (const auto& old : params_)
            if (strcasecmp(old.Name.c_str(), name.c_str()) == 0) p = old;
        params.push_back(std::move(p));
    }
    params_ = std::move(params);
}

TmySQLParam& TmySQLQuery::ParamByName(const std::string& name) {
    for (auto& p : params_)
        if (strcasecmp(p.Name.c_str(), name.c_str()) == 0) return p;
    throw EDatabaseError("Parameter '" + name + "' not found");
}

void TmySQLQuery::CheckStatement() const {
    CheckDatabase();
    // A text reduced by comment removal, e.g. "-- x\n" becoming "\n", is refused like an empty
    // one.
    if (sql_.empty() || prepared_.Prepared().size() < 2) throw EDatabaseError("No SQL statement available");
}

void TmySQLQuery::InternalOpen(TNativeDataSet& native) {
    if (!native.ReadResult(StatementText(), multiResultsetNo_))
        throw EDatabaseError("Error creating cursor handle (MultiResultsetNo=" + std::to_string(multiResultsetNo_) +
                             ")");
    // The base table comes from the prepared text, where parameters are still "?", quoted by
    // server version.
    baseTable_ =
        TmySQLQueryText::BaseTable(prepared_.Prepared(), static_cast<unsigned long>(Database()->ServerVersionNumber()));
    // Without a base table no indexes are read, and CanModify then answers false.
    if (!baseTable_.empty()) native.ReadIndexes(baseTable_, true);
}

void TmySQLQuery::ExecuteStatement() {
    CheckInactive();
    CheckStatement();
    TmySQLEngine& engine = Engine();
    // The lock lives until return, so it covers both the execution and the draining of results.
    auto lock = engine.LockRequests();
    engine.Execute(StatementText());
    engine.DrainResults();
}

bool TmySQLQuery::CanModify() const {
    if (!requestLive_ || !Native() || Native()->ResultSetCount() != 1 || baseTable_.empty()) return false;
    const TmySQLFields& fields = Native()->Fields();
    if (fields.Count() == 0) return false;
    // A column with an empty OriginTable, or one from another table than the first column's, makes
    // the result read-only.
    for (const auto& f : fields)
        if (f.OriginTable.empty() || strcasecmp(f.OriginTable.c_str(), fields[0].OriginTable.c_str()) != 0)
            return false;
    // A key is needed so that generated UPDATE and DELETE statements can identify the row.
    return Native()->Indexes().FirstPrimaryOrUnique() != nullptr;
}

std::string TmySQLQuery::SqlFieldName(const TmySQLField& field) const {
    std::string name = TmySQLDataSet::SqlFieldName(field);
    if (OnGetSQLFldName) OnGetSQLFldName(const_cast<TmySQLQuery&>(*this), name);
    return name;
}

bool TmySQLQuery::SqlFieldAllowed(const std::string& quotedName) const {
    bool allow = true;
    // With no hook attached, every column takes part.
    if (OnCheckSQLField) OnCheckSQLField(const_cast<TmySQLQuery&>(*this), quotedName, allow);
    return allow;
}
