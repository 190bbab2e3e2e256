/*
 * Gives an open query its cursor behaviour on top of a TNativeDataSet that is built at each Open.
 * The result's columns are bound into fields_, and sorted_ holds every held row number in sort
 * order. The native view holds the filtered subset, and the position is an index into that view.
 * Edit and Insert copy values into buffer_, while Post and Delete build one statement with
 * TmySQLRowWriter, send it, re-read the whole result and put the cursor back on the written row.
 * Navigation and setting changes first post any pending edit through CheckBrowseMode.
 */
#include "TmySQLDataSet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "CaseFold1250.h"
#include "EDatabaseError.h"
#include "FieldValueMatch.h"
#include "TmySQLDatabase.h"
#include "TmySQLEngine.h"
#include "TmySQLRowWriter.h"
#include "TmySQLStatementBuilder.h"

namespace {

// Splits on ';', trims spaces and drops empty pieces, so "a; b;;" gives a and b. Testing start <=
// size lets a last name without a trailing ';' be read.
std::vector<std::string> SplitNames(const std::string& names) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= names.size()) {
        size_t semi = names.find(';', start);
        if (semi == std::string::npos) semi = names.size();
        std::string n = names.substr(start, semi - start);
        const size_t b = n.find_first_not_of(' ');
        if (b != std::string::npos) out.push_back(n.substr(b, n.find_last_not_of(' ') - b + 1));
        start = semi + 1;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- dataset

TmySQLDataSet::TmySQLDataSet(std::string name) : name_(std::move(name)) {}

TmySQLDataSet::~TmySQLDataSet() {
    // Destruction closes without the events: the handlers may belong to a
    // window that is already half gone.
    native_.reset();
    state_ = TDataSetState::dsInactive;
    // Detaching keeps the database from calling back into a destroyed dataset.
    if (database_) database_->DetachDataSet(this);
}

void TmySQLDataSet::DatabaseDestroyed() {
    // The database closed every dataset before it went away.
    native_.reset();
    state_ = TDataSetState::dsInactive;
    // Cleared so that the destructor does not detach from a database that no longer exists.
    database_ = nullptr;
}

void TmySQLDataSet::SetDatabase(TmySQLDatabase* database) {
    if (database == database_) return;
    // Closing first lets the old database receive DataSetClosed before the dataset moves to the
    // new one.
    Close();
    if (database_) database_->DetachDataSet(this);
    database_ = database;
    if (database_) database_->AttachDataSet(this);
}

TmySQLEngine& TmySQLDataSet::Engine() const {
    CheckDatabase();
    return database_->RequireEngine();
}

void TmySQLDataSet::CheckDatabase() const {
    if (!database_) throw EDatabaseError("(" + name_ + ") property Database is not set!");
}

void TmySQLDataSet::CheckInactive() const {
    if (Active()) throw EDatabaseError("Cannot perform this operation on an open dataset");
}

void TmySQLDataSet::CheckActive() const {
    if (!Active()) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

std::string TmySQLDataSet::QuoteName(const std::string& name) const {
    // Without a database, names are quoted as for server version 0.
    const int version = database_ ? database_->ServerVersionNumber() : 0;
    return TmySQLStatementBuilder(static_cast<unsigned long>(version)).QuoteName(name);
}

std::string TmySQLDataSet::SqlFieldName(const TmySQLField& field) const { return QuoteName(field.OriginColumn); }

TmySQLStatementBuilder TmySQLDataSet::Builder() const {
    return TmySQLStatementBuilder(static_cast<unsigned long>(database_->ServerVersionNumber()));
}

const TmySQLIndexes& TmySQLDataSet::Indexes() const {
    // A closed dataset reports an empty list, so KeyColumns falls back to the non-blob columns.
    static const TmySQLIndexes kNone;
    return native_ ? native_->Indexes() : kNone;
}

// ---------------------------------------------------------------- opening

void TmySQLDataSet::Open() {
    if (Active()) return;
    Notify(BeforeOpen);
    CheckOpenProperties();
    if (!database_->Connected()) database_->Open();
    auto native = std::make_unique<TNativeDataSet>(database_->RequireEngine());
    // The new cursor is read before it is stored, so a failing read leaves native_ null and the
    // dataset inactive.
    InternalOpen(*native);
    native_ = std::move(native);
    try {
        BindFields();
        sortEntries_ = TmySQLSorter::Parse(sortFieldNames_, fields_);
        compiledFilter_.Compile(filter_, fields_, filterOptions_);
    } catch (...) {
        native_.reset();
        fields_.Clear();
        throw;
    }
    // Browse state is set before ApplyOrder, so AfterOpen handlers see an open dataset standing on
    // its first visible row.
    state_ = TDataSetState::dsBrowse;
    ApplyOrder();
    Notify(AfterOpen);
    if (!IsEmpty()) Notify(AfterScroll);
}

void TmySQLDataSet::Close() {
    if (!Active()) return;
    Notify(BeforeClose);
    // The state turns inactive before the cursor is released, so DataSetClosed and AfterClose
    // handlers see a closed dataset.
    state_ = TDataSetState::dsInactive;
    native_.reset();
    fields_.Clear();
    sorted_.clear();
    sorted_.shrink_to_fit();
    buffer_.Reset(0);
    eof_ = bof_ = true;
    if (database_) database_->DataSetClosed(this);
    Notify(AfterClose);
}

void TmySQLDataSet::DeclareField(const std::string& name, TFieldType type, int size, bool required, bool readOnly) {
    CheckInactive();
    // At the next open, the declared fields, in their declared order, replace the full column
    // list.
    declared_.push_back({name, type, size, required, readOnly});
}

// Each declared field is matched to a result column by name, ignoring case, and takes the declared
// name, type, required flag and read-only flag. Its Column still points at the result column, so
// values are read from the right place in the row store.
void TmySQLDataSet::BindFields() {
    const TmySQLFields& result = native_->Fields();
    fields_.Clear();
    if (declared_.empty()) {
        for (const auto& f : result) fields_.Add(f);
        return;
    }
    for (const auto& d : declared_) {
        const int i = result.IndexOfCaseInsensitive(d.name);
        if (i < 0) throw EDatabaseError("Field '" + d.name + "' not found");
        TmySQLField f = result[static_cast<size_t>(i)];
        if (!FieldTypesCompatible(d.type, f.DataType))
            throw EDatabaseError("Type mismatch for field '" + d.name + "', expecting: " + FieldTypeName(d.type) +
                                 " actual: " + FieldTypeName(f.DataType));
        f.Name = d.name;
        f.DataType = d.type;
        // A declared string size of 10 on a 40-wide column gives 10, while a declared size of 0 or
        // 50 keeps 40.
        if (d.type == TFieldType::ftString && (d.size <= 0 || d.size > f.Size)) {
            // a declared string longer than the result's column is shortened
        } else if (d.type == TFieldType::ftString) {
            f.Size = d.size;
        }
        f.Required = d.required;
        f.ReadOnly = d.readOnly;
        fields_.Add(std::move(f));
    }
}

// Re-reads into the same native dataset, so the DESCRIBE cache and the index list are kept.
// ApplyOrder puts the cursor on the first row, and each caller restores its own position
// afterwards.
void TmySQLDataSet::ReRead() {
    try {
        if (!native_->ReadResult(SelectStatement(), ResultSetNo()))
            throw EDatabaseError("Error creating cursor handle (MultiResultsetNo=" + std::to_string(ResultSetNo()) +
                                 ")");
        BindFields();
    } catch (...) {
        // The rows held before went with the failed read. Left open, the
        // dataset would report no rows behind grids that still count the old
        // ones; closed, it says what it holds, and everything showing it
        // follows its AfterClose.
        Close();
        throw;
    }
    ApplyOrder();
}

void TmySQLDataSet::Refresh() {
    CheckActive();
    CheckBrowseMode();
    Notify(BeforeRefresh);
    const int rowNumber = RowNumber();
    ReRead();
    if (!IsEmpty()) {
        // At row 7 with 5 rows after the re-read, the cursor lands on row 5, which is position 4.
        native_->SetPosition(static_cast<size_t>(std::clamp(rowNumber, 1, RowCount()) - 1));
        bof_ = eof_ = false;
    }
    Notify(AfterRefresh);
    if (!IsEmpty()) Notify(AfterScroll);
}

// ---------------------------------------------------------------- sort and filter

void TmySQLDataSet::ApplyOrder() {
    // sorted_ starts as 0..n-1 and the sorter reorders it; the view is then rebuilt from it with
    // the cursor on its first row.
    const size_t n = native_->Rows().RowCount();
    sorted_.resize(n);
    for (size_t i = 0; i < n; ++i) sorted_[i] = static_cast<uint32_t>(i);
    TmySQLSorter::Sort(sorted_, sortEntries_, fields_, native_->Rows());
    RebuildView();
}

bool TmySQLDataSet::RowPassesFilter(uint32_t row) {
    if (!compiledFilter_.Matches(native_->Rows(), row)) return false;
    if (!OnFilterRecord) return true;
    bool accept = true;
    // filterRow_ makes CurrentRow, and so any field read inside OnFilterRecord, see the row under
    // test instead of the cursor's row. It is reset on every exit.
    filterRow_ = row;
    try {
        OnFilterRecord(*this, accept);
    } catch (...) {
        filterRow_ = -1;
        throw;
    }
    filterRow_ = -1;
    return accept;
}

void TmySQLDataSet::RebuildView() {
    std::vector<uint32_t>& view = native_->View();
    // The filter runs only when Filtered is on and there is an expression or a handler; otherwise
    // the view is a copy of the sort order.
    if (filtered_ && (!compiledFilter_.Empty() || OnFilterRecord)) {
        view.clear();
        for (uint32_t row : sorted_)
            if (RowPassesFilter(row)) view.push_back(row);
    } else {
        view = sorted_;
    }
    // Every rebuild puts the cursor back on the first visible row.
    native_->SetPosition(0);
    bof_ = true;
    eof_ = view.empty();
}

void TmySQLDataSet::SetSortFieldNames(const std::string& value) {
    if (!Active()) {
        sortFieldNames_ = value;
        return;
    }
    CheckBrowseMode();
    // The names are parsed before anything is stored, so an unknown field name throws and leaves
    // the old sort in place. While the dataset is closed, the text is only kept and is parsed at
    // Open.
    std::vector<TSortEntry> entries = TmySQLSorter::Parse(value, fields_);
    sortFieldNames_ = value;
    sortEntries_ = std::move(entries);
    Notify(BeforeScroll);
    ApplyOrder();
    if (!IsEmpty()) Notify(AfterScroll);
}

void TmySQLDataSet::SetFilter(const std::string& value) {
    if (Active()) {
        CheckBrowseMode();
        TmySQLFilter compiled;
        // The expression is compiled into a local first, so a bad expression leaves the old filter
        // working.
        compiled.Compile(value, fields_, filterOptions_);
        compiledFilter_ = std::move(compiled);
    }
    filter_ = value;
    if (Active() && filtered_) {
        RebuildView();
        if (!IsEmpty()) Notify(AfterScroll);
    }
}

void TmySQLDataSet::SetFiltered(bool value) {
    if (value == filtered_) return;
    if (Active()) CheckBrowseMode();
    filtered_ = value;
    if (Active()) {
        RebuildView();
        if (!IsEmpty()) Notify(AfterScroll);
    }
}

void TmySQLDataSet::SetFilterOptions(TFilterOptions value) {
    if (Active()) {
        CheckBrowseMode();
        TmySQLFilter compiled;
        compiled.Compile(filter_, fields_, value);
        compiledFilter_ = std::move(compiled);
    }
    // The options are stored only after the filter compiles with them.
    filterOptions_ = value;
    if (Active() && filtered_) {
        RebuildView();
        if (!IsEmpty()) Notify(AfterScroll);
    }
}

// ---------------------------------------------------------------- navigation

int TmySQLDataSet::RowCount() const { return native_ ? static_cast<int>(native_->View().size()) : 0; }

int TmySQLDataSet::RowNumber() const {
    // The row number is 1-based over the view and is 0 when the dataset is empty.
    if (IsEmpty()) return 0;
    return static_cast<int>(native_->Position()) + 1;
}

bool TmySQLDataSet::Eof() const { return !Active() || eof_; }
bool TmySQLDataSet::Bof() const { return !Active() || bof_; }

int64_t TmySQLDataSet::CurrentRow() const {
    // The result is a row number in the row store, not a position in the view.
    if (filterRow_ >= 0) return filterRow_;
    if (IsEmpty()) return -1;
    return native_->View()[native_->Position()];
}

void TmySQLDataSet::SetPositionScrolled(size_t position) {
    // BeforeScroll handlers still see the old row.
    Notify(BeforeScroll);
    native_->SetPosition(position);
    Notify(AfterScroll);
}

void TmySQLDataSet::First() {
    CheckActive();
    CheckBrowseMode();
    if (!IsEmpty()) SetPositionScrolled(0);
    bof_ = true;
    eof_ = IsEmpty();
}

void TmySQLDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    if (!IsEmpty()) SetPositionScrolled(native_->View().size() - 1);
    eof_ = true;
    bof_ = IsEmpty();
}

void TmySQLDataSet::Next() { MoveBy(1); }
void TmySQLDataSet::Prior() { MoveBy(-1); }

// Moves within the view and returns the distance actually moved. With 3 rows at position 1,
// MoveBy(5) lands on position 2, sets eof_ and returns 1, while MoveBy(0) clears both flags.
int TmySQLDataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    if (IsEmpty()) {
        eof_ = bof_ = true;
        return 0;
    }
    const int from = static_cast<int>(native_->Position());
    const int to = std::clamp(from + distance, 0, RowCount() - 1);
    eof_ = distance > 0 && from + distance > RowCount() - 1;
    bof_ = distance < 0 && from + distance < 0;
    // AfterScroll is raised only when the position actually changes.
    if (to != from) SetPositionScrolled(static_cast<size_t>(to));
    return to - from;
}

void TmySQLDataSet::SetRowNumber(int rowNumber) {
    CheckActive();
    CheckBrowseMode();
    if (IsEmpty()) return;
    SetPositionScrolled(static_cast<size_t>(std::clamp(rowNumber, 1, RowCount()) - 1));
    eof_ = bof_ = false;
}

// A bookmark is the held row number, so it survives resorting and refiltering; after a re-read, it
// names whatever row now has that number.
TmySQLDataSet::TBookmark TmySQLDataSet::GetBookmark() const { return Active() ? CurrentRow() : -1; }

bool TmySQLDataSet::BookmarkValid(TBookmark bookmark) const {
    if (!Active() || bookmark < 0) return false;
    const auto& view = native_->View();
    // This is a linear search, and a row filtered out of the view counts as not valid.
    return std::find(view.begin(), view.end(), static_cast<uint32_t>(bookmark)) != view.end();
}

bool TmySQLDataSet::GotoBookmark(TBookmark bookmark) {
    CheckActive();
    CheckBrowseMode();
    if (bookmark < 0) return false;
    const auto& view = native_->View();
    const auto it = std::find(view.begin(), view.end(), static_cast<uint32_t>(bookmark));
    if (it == view.end()) return false;
    SetPositionScrolled(static_cast<size_t>(it - view.begin()));
    eof_ = bof_ = false;
    return true;
}

// ---------------------------------------------------------------- columns and search

TField TmySQLDataSet::Field(const std::string& name) {
    const int i = fields_.IndexOfCaseInsensitive(name);
    if (i < 0) throw EDatabaseError("Field '" + name + "' not found");
    return TField(*this, static_cast<size_t>(i));
}

TField TmySQLDataSet::FieldByIndex(size_t index) {
    if (index >= fields_.Count()) throw EDatabaseError("Field index out of range");
    return TField(*this, index);
}

Variant TmySQLDataSet::FieldValue(size_t index) const {
    // In edit and insert mode, values come from the buffer, except inside OnFilterRecord, which
    // reads the held row under test.
    if (filterRow_ < 0 && (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert))
        return buffer_.Values[index];
    const int64_t row = CurrentRow();
    if (row < 0) return {};
    const TmySQLField& f = fields_[index];
    const size_t column = static_cast<size_t>(f.Column);
    const TmySQLRowStore& rows = native_->Rows();
    if (rows.IsNull(static_cast<size_t>(row), column)) return {};
    return f.ValueFromText(rows.Value(static_cast<size_t>(row), column));
}

// Returns one held row's values in field order; nulls and a negative row give empty Variants.
std::vector<Variant> TmySQLDataSet::HeldRowValues(int64_t row) const {
    std::vector<Variant> values(fields_.Count());
    if (row < 0) return values;
    const TmySQLRowStore& rows = native_->Rows();
    for (size_t i = 0; i < fields_.Count(); ++i) {
        const size_t column = static_cast<size_t>(fields_[i].Column);
        if (!rows.IsNull(static_cast<size_t>(row), column))
            values[i] = fields_[i].ValueFromText(rows.Value(static_cast<size_t>(row), column));
    }
    return values;
}

// Null matches only null, and a partial key applies only to the last column, so for names "a;b"
// with PartialKey, a must match fully and b is compared as a partial key.
bool TmySQLDataSet::RowMatches(uint32_t row, const std::vector<int>& columns, const std::vector<Variant>& values,
                               TLocateOptions options) const {
    const TmySQLRowStore& rows = native_->Rows();
    for (size_t k = 0; k < columns.size(); ++k) {
        const TmySQLField& f = fields_[static_cast<size_t>(columns[k])];
        const TFieldNeedle n = MakeFieldNeedle(f, values[k]);
        const bool isNull = rows.IsNull(row, static_cast<size_t>(f.Column));
        if (n.isNull || isNull) {
            if (n.isNull != isNull) return false;
            continue;
        }
        const bool partial = options.PartialKey && k + 1 == columns.size();
        if (!HeldValueMatches(f, rows.Value(row, static_cast<size_t>(f.Column)), n, options.CaseInsensitive, partial))
            return false;
    }
    return true;
}

bool TmySQLDataSet::Locate(const std::string& names, const std::vector<Variant>& values, TLocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    // Searches the view from its first row, not from the cursor, and stops at the first match. The
    // needles are built once, and an unknown field name throws from Field.
    const std::vector<std::string> list = SplitNames(names);
    if (list.empty() || list.size() != values.size())
        throw EDatabaseError("Locate needs one value for each of the fields '" + names + "'");
    std::vector<int> columns;
    std::vector<TFieldNeedle> needles;
    for (size_t k = 0; k < list.size(); ++k) {
        columns.push_back(static_cast<int>(Field(list[k]).Index()));
        needles.push_back(MakeFieldNeedle(fields_[static_cast<size_t>(columns.back())], values[k]));
    }
    const TmySQLRowStore& rows = native_->Rows();
    const auto& view = native_->View();
    for (size_t pos = 0; pos < view.size(); ++pos) {
        const uint32_t row = view[pos];
        bool match = true;
        for (size_t k = 0; k < columns.size() && match; ++k) {
            const TmySQLField& f = fields_[static_cast<size_t>(columns[k])];
            const size_t column = static_cast<size_t>(f.Column);
            const bool isNull = rows.IsNull(row, column);
            if (needles[k].isNull || isNull) {
                match = needles[k].isNull == isNull;
                continue;
            }
            const bool partial = options.PartialKey && k + 1 == columns.size();
            match = HeldValueMatches(f, rows.Value(row, column), needles[k], options.CaseInsensitive, partial);
        }
        if (match) {
            SetPositionScrolled(pos);
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- editing

void TmySQLDataSet::CheckCanModify() const {
    if (!CanModify()) throw EDatabaseError("Cannot modify a read-only dataset");
}

void TmySQLDataSet::CheckBrowseMode() {
    // Navigation and setting changes post a pending edit first; if that post fails, its exception
    // stops the call that asked for it.
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
}

// The key columns identify the row for UPDATE and DELETE. They are the columns of the first
// primary or unique index when every one of them is a dataset field, matched on OriginColumn with
// EqualNoCase1250; otherwise they are every non-blob field.
std::vector<int> TmySQLDataSet::KeyColumns() const {
    std::vector<int> keys;
    if (const TmySQLIndex* index = Indexes().FirstPrimaryOrUnique()) {
        for (const auto& column : index->Columns) {
            int found = -1;
            for (size_t i = 0; i < fields_.Count() && found < 0; ++i)
                if (EqualNoCase1250(fields_[i].OriginColumn, column)) found = static_cast<int>(i);
            if (found < 0) {
                keys.clear();  // the key is not among the columns: fall back below
                break;
            }
            keys.push_back(found);
        }
        if (!keys.empty()) return keys;
    }
    for (size_t i = 0; i < fields_.Count(); ++i)
        if (!IsBlobFieldType(fields_[i].DataType)) keys.push_back(static_cast<int>(i));
    return keys;
}

void TmySQLDataSet::AssignField(size_t index, const Variant& value) {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    const TmySQLField& f = fields_[index];
    if (f.ReadOnly) throw EDatabaseError("Field '" + f.Name + "' cannot be modified");
    // The value is coerced to the field's type, and Assigned marks the column as set in the
    // buffer.
    buffer_.Values[index] = CoerceToField(f, value);
    buffer_.Assigned[index] = 1;
}

void TmySQLDataSet::Edit() {
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return;
    try {
        CheckCanModify();
        // Editing an empty dataset turns into Insert, and AfterEdit is then not raised.
        if (IsEmpty()) {
            Insert();
            return;
        }
        Notify(BeforeEdit);
        buffer_.Reset(fields_.Count());
        // OldRow keeps the held row, so Update can compare against the old values and Delete can
        // target this row while it is being edited.
        buffer_.OldRow = CurrentRow();
        buffer_.Values = HeldRowValues(buffer_.OldRow);
        state_ = TDataSetState::dsEdit;
    } catch (const std::exception& e) {
        // Errors from the checks, from BeforeEdit and from the Insert path are reported to
        // OnEditError and then propagated.
        if (OnEditError) OnEditError(*this, e);
        throw;
    }
    Notify(AfterEdit);
}

void TmySQLDataSet::Insert() {
    CheckActive();
    CheckBrowseMode();
    CheckCanModify();
    Notify(BeforeInsert);
    buffer_.Reset(fields_.Count());
    state_ = TDataSetState::dsInsert;
    // OnNewRecord runs in insert state, so its handler can assign starting values.
    Notify(OnNewRecord);
    Notify(AfterInsert);
}

void TmySQLDataSet::Cancel() {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
    Notify(BeforeCancel);
    state_ = TDataSetState::dsBrowse;
    buffer_.Reset(0);
    Notify(AfterCancel);
}

void TmySQLDataSet::CheckRequired() const {
    // Required comes either from DESCRIBE (a column with no default) or from a declaration, and a
    // missing value fails before any statement is sent.
    for (size_t i = 0; i < fields_.Count(); ++i)
        if (fields_[i].Required && buffer_.Values[i].IsNull())
            throw EDatabaseError("Field '" + fields_[i].Name + "' must have a value");
}

int64_t TmySQLDataSet::ExecuteWrite(const std::string& statement, uint64_t* insertId) {
    TmySQLEngine& engine = Engine();
    // The lock spans the statement, the counts and the draining, so AffectedRows and InsertId
    // belong to this statement.
    auto lock = engine.LockRequests();
    engine.Execute(statement);
    const int64_t affected = engine.AffectedRows();
    if (insertId) *insertId = engine.InsertId();
    engine.DrainResults();
    return affected;
}

void TmySQLDataSet::Post() {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
    try {
        if (state_ == TDataSetState::dsInsert)
            PostInsert();
        else
            PostEdit();
    } catch (const std::exception& e) {
        // A failure before the write succeeds leaves the edit or insert state and the buffer
        // untouched; OnPostError sees the error before it propagates.
        if (OnPostError) OnPostError(*this, e);
        throw;
    }
}

void TmySQLDataSet::PostInsert() {
    Notify(BeforePost);
    CheckRequired();
    bool allow = true;
    // OnInserting may set allow to false; then, as when the writer produces no statement, nothing
    // is sent to the server.
    if (OnInserting) OnInserting(*this, allow);
    std::string statement;
    if (allow) {
        const TmySQLStatementBuilder builder = Builder();
        const TmySQLRowWriter writer = RowWriter(builder);
        statement = writer.Insert(buffer_);
    }
    if (statement.empty()) {
        // Nothing to write: the new row is dropped and the last row is current.
        state_ = TDataSetState::dsBrowse;
        buffer_.Reset(0);
        if (!IsEmpty()) native_->SetPosition(native_->View().size() - 1);
        Notify(AfterPost);
        return;
    }
    uint64_t insertId = 0;
    ExecuteWrite(statement, &insertId);
    // The buffer is kept aside to find the posted row after the re-read, which replaces every held
    // row.
    TmySQLRowBuffer posted = std::move(buffer_);
    state_ = TDataSetState::dsBrowse;
    buffer_.Reset(0);
    ReRead();
    // insertId lets an auto-increment key that was left null be matched against the value the
    // server assigned.
    PositionOnPostedRow(posted, insertId, true);
    Notify(AfterPost);
}

void TmySQLDataSet::PostEdit() {
    Notify(BeforePost);
    CheckRequired();
    bool allow = true;
    if (OnPosting) OnPosting(*this, allow);
    std::string statement;
    if (allow) {
        const TmySQLStatementBuilder builder = Builder();
        const TmySQLRowWriter writer = RowWriter(builder);
        statement = writer.Update(buffer_, HeldRowValues(buffer_.OldRow), KeyColumns());
    }
    if (statement.empty()) {
        state_ = TDataSetState::dsBrowse;
        buffer_.Reset(0);
        Notify(AfterPost);
        return;
    }
    const int64_t affected = ExecuteWrite(statement, nullptr);
    TmySQLRowBuffer posted = std::move(buffer_);
    const int rowNumber = RowNumber();
    state_ = TDataSetState::dsBrowse;
    buffer_.Reset(0);
    // When the server reports no affected rows, the held rows are not re-read and still show the
    // old values.
    if (affected > 0) {
        ReRead();
        // The cursor first returns to its old row number, and moves to the edited row instead if
        // that row is found by its new values.
        native_->SetPosition(IsEmpty() ? 0 : static_cast<size_t>(std::clamp(rowNumber, 1, RowCount()) - 1));
        PositionOnPostedRow(posted, 0, false);
    }
    Notify(AfterPost);
}

// Finds the written row by the first primary or unique index when PositionByIndex holds and all of
// that index's columns are fields. Otherwise it matches by every non-null posted value except
// blobs and timestamps. If no row matches, an insert moves to the last row and an edit keeps the
// position its caller set.
void TmySQLDataSet::PositionOnPostedRow(const TmySQLRowBuffer& posted, uint64_t insertId, bool useGeneratedId) {
    if (IsEmpty()) return;
    std::vector<int> columns;
    std::vector<Variant> values;
    const TmySQLIndex* index = PositionByIndex() ? Indexes().FirstPrimaryOrUnique() : nullptr;
    if (index) {
        for (const auto& name : index->Columns) {
            int found = -1;
            for (size_t i = 0; i < fields_.Count() && found < 0; ++i)
                if (EqualNoCase1250(fields_[i].OriginColumn, name)) found = static_cast<int>(i);
            if (found < 0) {
                columns.clear();
                break;
            }
            Variant v = posted.Values[static_cast<size_t>(found)];
            if (v.IsNull() && useGeneratedId && insertId != 0 && fields_[static_cast<size_t>(found)].IsAutoIncrement())
                v = Variant(static_cast<long long>(insertId));
            columns.push_back(found);
            values.push_back(v);
        }
    }
    if (columns.empty()) {
        values.clear();
        for (size_t i = 0; i < fields_.Count(); ++i) {
            const TmySQLField& f = fields_[i];
            if (posted.Values[i].IsNull() || IsBlobFieldType(f.DataType) || f.IsTimestamp()) continue;
            columns.push_back(static_cast<int>(i));
            values.push_back(posted.Values[i]);
        }
    }
    const auto& view = native_->View();
    for (size_t pos = 0; pos < view.size(); ++pos)
        if (RowMatches(view[pos], columns, values, TLocateOptions{true, false})) {
            native_->SetPosition(pos);
            bof_ = eof_ = false;
            return;
        }
    if (useGeneratedId) native_->SetPosition(view.size() - 1);
    bof_ = eof_ = false;
}

void TmySQLDataSet::Delete() {
    CheckActive();
    // A row being inserted is not on the server yet, so Delete only cancels it.
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    try {
        CheckCanModify();
        if (IsEmpty()) throw EDatabaseError("Cannot perform this operation on an empty dataset");
        Notify(BeforeDelete);
        bool allow = true;
        if (OnDeleting) OnDeleting(*this, allow);
        // While editing, the row as it was read is deleted, not the edited values.
        const int64_t row = state_ == TDataSetState::dsEdit ? buffer_.OldRow : CurrentRow();
        if (allow) {
            const TmySQLStatementBuilder builder = Builder();
            const TmySQLRowWriter writer = RowWriter(builder);
            const std::string statement = writer.Delete(HeldRowValues(row), KeyColumns());
            const int rowNumber = RowNumber();
            ExecuteWrite(statement, nullptr);
            state_ = TDataSetState::dsBrowse;
            buffer_.Reset(0);
            ReRead();
            if (!IsEmpty()) {
                // The cursor keeps its row number or falls back to the last row, so deleting row 5
                // of 5 leaves row 4 current.
                native_->SetPosition(static_cast<size_t>(std::min(rowNumber, RowCount()) - 1));
                bof_ = eof_ = false;
            }
        } else {
            // A vetoed delete still discards any pending edits.
            state_ = TDataSetState::dsBrowse;
            buffer_.Reset(0);
        }
    } catch (const std::exception& e) {
        if (OnDeleteError) OnDeleteError(*this, e);
        throw;
    }
    Notify(AfterDelete);
}

// Reads by 0-based view position, for grids. During edit or insert, the current row shows buffered
// values, and any row outside the view gives an empty Variant.
Variant TmySQLDataSet::ValueAt(int row, size_t fieldIndex) const {
    if (!Active() || !native_ || row < 0 || fieldIndex >= fields_.Count()) return {};
    const auto& view = native_->View();
    if (static_cast<size_t>(row) >= view.size()) return {};
    if ((State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert) && row == RowNumber() - 1)
        return FieldValue(fieldIndex);
    const TmySQLField& field = fields_[fieldIndex];
    const size_t held = view[static_cast<size_t>(row)];
    const size_t column = static_cast<size_t>(field.Column);
    const TmySQLRowStore& rows = native_->Rows();
    if (rows.IsNull(held, column)) return {};
    return field.ValueFromText(rows.Value(held, column));
}

TmySQLRowWriter TmySQLDataSet::RowWriter(const TmySQLStatementBuilder& builder) const {
    // Quoting and the column filter are handed over as callbacks that capture this dataset, so the
    // writer must not outlive it.
    return TmySQLRowWriter(
        fields_, builder, TargetTable(), [this](const TmySQLField& f) { return SqlFieldName(f); },
        [this](const std::string& n) { return SqlFieldAllowed(n); });
}
