#pragma once
// What the query and the table datasets share: the link to a TmySQLDatabase,
// the held rows and their columns, navigation, Locate, the client-side filter
// and sort, Refresh, and row editing (Edit, Insert, Post, Cancel, Delete) with
// the generated statements and the re-read after every write.
// Properties are getters with a Set... setter; events are std::function members.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TField.h"
#include "TFieldType.h"
#include "TNativeDataSet.h"
#include "TmySQLDataSetLink.h"
#include "TmySQLFields.h"
#include "TmySQLFilter.h"
#include "TmySQLRowBuffer.h"
#include "TmySQLSorter.h"
#include "Variant.h"

class TmySQLDatabase;
class TmySQLRowWriter;
class TmySQLStatementBuilder;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

struct TLocateOptions {
    bool CaseInsensitive = false;  // loCaseInsensitive
    bool PartialKey = false;       // loPartialKey
};

class TmySQLDataSet : public TmySQLDataSetLink {
public:
    using TDataSetNotifyEvent = std::function<void(TmySQLDataSet&)>;
    // Clearing allow skips the statement (and the re-read after it).
    using TPostDataEvent = std::function<void(TmySQLDataSet&, bool& allow)>;
    // Clearing accept hides the row being tested (its values are current).
    using TFilterRecordEvent = std::function<void(TmySQLDataSet&, bool& accept)>;
    // Told about a failed Post, Edit or Delete before the error goes on.
    using TDataSetErrorEvent = std::function<void(TmySQLDataSet&, const std::exception&)>;
    using TBookmark = int64_t;  // held row number; -1 for none

    explicit TmySQLDataSet(std::string name = {});
    ~TmySQLDataSet() override;
    TmySQLDataSet(const TmySQLDataSet&) = delete;
    TmySQLDataSet& operator=(const TmySQLDataSet&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TmySQLDatabase* Database() const { return database_; }
    void SetDatabase(TmySQLDatabase* database);

    // --- opening ---
    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool value) { value ? Open() : Close(); }
    TDataSetState State() const { return state_; }
    // Runs the dataset's statement again and keeps the row number (or the
    // last row when fewer rows come back). When the statement fails (so also
    // a re-read after a post or delete) the dataset is closed.
    void Refresh();

    // --- columns ---
    // Declares a column before opening; a dataset with declarations exposes
    // only those, each bound to the result column of the same name.
    void DeclareField(const std::string& name, TFieldType type, int size = 0, bool required = false,
                      bool readOnly = false);
    void ClearDeclaredFields() { declared_.clear(); }
    const TmySQLFields& Fields() const { return fields_; }
    size_t FieldCount() const { return fields_.Count(); }
    // "Field '%s' not found" for a name that is not a column.
    TField Field(const std::string& name);
    TField FieldByName(const std::string& name) { return Field(name); }
    TField FieldByIndex(size_t index);
    bool HasField(const std::string& name) const { return fields_.IndexOfCaseInsensitive(name) >= 0; }

    // --- navigation (on the visible rows: sorted, filtered) ---
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by distance rows; returns how far it moved.
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const { return RowCount() == 0; }
    int RowCount() const;
    // 1-based position of the current row; 0 without one.
    int RowNumber() const;
    // The value of field fieldIndex in visible row row (0-based) without
    // moving the cursor, so no scroll event runs: what a grid paints. The
    // current row while it is being edited or inserted gives the values as
    // they are being changed. NULL for a row or field out of range.
    Variant ValueAt(int row, size_t fieldIndex) const;
    void SetRowNumber(int rowNumber);
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark bookmark) const;
    // Moves to the row; false (and no move) when it is not visible.
    bool GotoBookmark(TBookmark bookmark);

    // --- search ---
    // names separated by ";", one value per name. Moves to the first visible
    // row that matches; false and no move when none does.
    bool Locate(const std::string& names, const std::vector<Variant>& values, TLocateOptions options = {});
    bool Locate(const std::string& name, const Variant& value, TLocateOptions options = {}) {
        return Locate(name, std::vector<Variant>{value}, options);
    }

    // --- client-side filter and sort ---
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& value);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool value);
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void SetFilterOptions(TFilterOptions value);
    const std::string& SortFieldNames() const { return sortFieldNames_; }
    void SetSortFieldNames(const std::string& value);

    // --- editing ---
    void Edit();
    void Insert();
    void Post();
    void Cancel();
    void Delete();
    virtual bool CanModify() const = 0;
    // The columns that identify a row in UPDATE and DELETE.
    std::vector<int> KeyColumns() const;
    // Target of the generated statements, quoted; "" when there is none.
    virtual std::string TargetTable() const = 0;
    const TmySQLIndexes& Indexes() const;

    // --- events ---
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh, OnNewRecord;
    TFilterRecordEvent OnFilterRecord;
    TPostDataEvent OnPosting, OnInserting, OnDeleting;
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;

    // TmySQLDataSetLink
    void CloseForDatabase() override { Close(); }
    bool IsOpenOnDatabase() const override { return Active(); }
    void DatabaseDestroyed() override;

protected:
    // Refuses an opening that lacks a property, before anything is sent.
    virtual void CheckOpenProperties() const { CheckDatabase(); }
    // Sends the opening statements and fills native (rows of the final
    // statement held); the caller has checked the properties.
    virtual void InternalOpen(TNativeDataSet& native) = 0;
    // The statement Refresh and the re-read after a write send again.
    virtual std::string SelectStatement() const = 0;
    virtual int ResultSetNo() const { return 0; }
    // Quoted column name in statements, and whether a column takes part.
    virtual std::string SqlFieldName(const TmySQLField& field) const;
    virtual bool SqlFieldAllowed(const std::string& quotedName) const { return true; }
    // Whether the identifying columns after a write may come from an index
    // (tables); live queries always use every plain column.
    virtual bool PositionByIndex() const { return true; }

    TNativeDataSet* Native() const { return native_.get(); }
    TmySQLEngine& Engine() const;
    // "(%s) property Database is not set!"
    void CheckDatabase() const;
    // "Cannot perform this operation on an open dataset"
    void CheckInactive() const;
    // Re-sends SelectStatement and rebuilds columns, sort and filter; keeps
    // the row number like Refresh.
    void ReRead();
    std::string QuoteName(const std::string& name) const;

private:
    friend class TField;

    Variant FieldValue(size_t index) const;
    void AssignField(size_t index, const Variant& value);
    int64_t CurrentRow() const;  // held row number of the current row, -1 none
    std::vector<Variant> HeldRowValues(int64_t row) const;

    void BindFields();
    void ApplyOrder();
    void RebuildView();
    bool RowPassesFilter(uint32_t row);
    void SetPositionScrolled(size_t position);
    void CheckBrowseMode();
    void CheckActive() const;
    void CheckCanModify() const;
    void CheckRequired() const;
    void PostInsert();
    void PostEdit();
    int64_t ExecuteWrite(const std::string& statement, uint64_t* insertId);
    void PositionOnPostedRow(const TmySQLRowBuffer& posted, uint64_t insertId, bool useGeneratedId);
    bool RowMatches(uint32_t row, const std::vector<int>& columns, const std::vector<Variant>& values,
                    TLocateOptions options) const;
    TmySQLStatementBuilder Builder() const;
    // The statement writer over this dataset's columns and target table; the
    // builder must outlive it.
    TmySQLRowWriter RowWriter(const TmySQLStatementBuilder& builder) const;
    void Notify(const TDataSetNotifyEvent& event) {
        if (event) event(*this);
    }

    std::string name_;
    TmySQLDatabase* database_ = nullptr;
    TDataSetState state_ = TDataSetState::dsInactive;
    std::unique_ptr<TNativeDataSet> native_;
    TmySQLFields fields_;  // the dataset's columns, bound to result columns
    struct Declared {
        std::string name;
        TFieldType type;
        int size;
        bool required;
        bool readOnly;
    };
    std::vector<Declared> declared_;
    std::vector<uint32_t> sorted_;  // held rows in sort order, before the filter
    bool eof_ = true;
    bool bof_ = true;
    std::string filter_;
    bool filtered_ = false;
    TFilterOptions filterOptions_;
    TmySQLFilter compiledFilter_;
    int64_t filterRow_ = -1;  // row under test while OnFilterRecord runs
    std::string sortFieldNames_;
    std::vector<TSortEntry> sortEntries_;
    TmySQLRowBuffer buffer_;
};
