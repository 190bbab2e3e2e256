#pragma once
// A dataset over the result of an SQL text. Editable only with RequestLive,
// when the result comes from one table that has a primary or unique index.
#include <functional>
#include <string>
#include <vector>

#include "TmySQLDataSet.h"
#include "TmySQLQueryText.h"

class TmySQLQuery : public TmySQLDataSet {
public:
    // Sender, in/out the quoted column name used in generated statements.
    using TGetSQLFieldNameEvent = std::function<void(TmySQLQuery&, std::string& fieldName)>;
    // Sender, quoted column name, in/out whether the column takes part.
    using TCheckSQLFieldEvent = std::function<void(TmySQLQuery&, const std::string& fieldName, bool& allow)>;

    explicit TmySQLQuery(std::string name = {});

    const std::string& SQL() const { return sql_; }
    // A text different from the current one closes the query and is prepared.
    void SetSQL(const std::string& text);

    bool ParamCheck() const { return paramCheck_; }
    void SetParamCheck(bool value);
    TmySQLQueryProcessComments ProcessComments() const { return processComments_; }
    void SetProcessComments(TmySQLQueryProcessComments value);
    // One entry per parameter name found in the text (kept across re-preparing).
    std::vector<TmySQLParam>& Params() { return params_; }
    // Throws "Parameter '%s' not found".
    TmySQLParam& ParamByName(const std::string& name);

    bool RequestLive() const { return requestLive_; }
    void SetRequestLive(bool value) { requestLive_ = value; }
    int MultiResultsetNo() const { return multiResultsetNo_; }
    void SetMultiResultsetNo(int value);
    bool UniDirectional() const { return uniDirectional_; }
    void SetUniDirectional(bool value) { uniDirectional_ = value; }  // no effect

    // The first table after the first FROM, quoted; "" when there is none.
    const std::string& BaseTable() const { return baseTable_; }
    // The text to send: prepared, with the parameters filled in.
    std::string StatementText() const { return prepared_.Statement(params_); }

    // Runs a statement that returns no rows; refused on an open query.
    void ExecuteStatement();

    TGetSQLFieldNameEvent OnGetSQLFldName;
    TCheckSQLFieldEvent OnCheckSQLField;

    bool CanModify() const override;
    std::string TargetTable() const override { return baseTable_; }

protected:
    void CheckOpenProperties() const override { CheckStatement(); }
    void InternalOpen(TNativeDataSet& native) override;
    std::string SelectStatement() const override { return StatementText(); }
    int ResultSetNo() const override { return multiResultsetNo_; }
    std::string SqlFieldName(const TmySQLField& field) const override;
    bool SqlFieldAllowed(const std::string& quotedName) const override;
    bool PositionByIndex() const override { return false; }

private:
    void Prepare();
    void CheckStatement() const;

    std::string sql_;
    bool paramCheck_ = true;
    TmySQLQueryProcessComments processComments_;
    TmySQLQueryText prepared_;
    std::vector<TmySQLParam> params_;
    bool requestLive_ = false;
    int multiResultsetNo_ = 0;
    bool uniDirectional_ = false;
    std::string baseTable_;
};
