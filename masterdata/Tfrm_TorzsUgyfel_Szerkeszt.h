#pragma once
// The client editor ("Ügyfél szerkesztés") over table ugyfel: name, contact
// person, telephone, postcode, town, street address and e-mail. A word
// typed into the name or the contact person starts with a capital; leaving
// the postcode fills an empty town from the postcode table irsz. One of
// three pictures is shown, the first three times as often as each other.
#include <functional>
#include <string>
#include <vector>

#include "RowEditorDialog.h"

class QLabel;
class QLineEdit;

class Tfrm_TorzsUgyfel_Szerkeszt : public RowEditorDialog {
    Q_OBJECT
public:
    // A random number of 0 .. bound - 1.
    using RandomSource = std::function<int(int bound)>;
    static RandomSource DefaultRandom();

    Tfrm_TorzsUgyfel_Szerkeszt(TmySQLDatabase& database, const RandomSource& random = DefaultRandom(),
                               QWidget* parent = nullptr);

    // Opens the client (-1: a new one) for editing.
    void Prepare(int id);
    // The edit of a column of ugyfel.
    QLineEdit* FieldEdit(const std::string& fieldName) const;
    int PictureIndex() const { return pictureIndex_; }

    QLabel* Image1 = nullptr;

protected:
    void ReportPostError(const std::string& message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTown();

    struct Row {
        const char* field;
        const char* label;  // UTF-8
        QLineEdit* edit;
    };
    std::vector<Row> rows_;
    QLineEdit* irsz_ = nullptr;
    QLineEdit* varos_ = nullptr;
    int pictureIndex_ = 0;
};

// Edits the client id, or creates one when id is -1; the saved client's key,
// or -1 when cancelled. Works on the shared connection.
int EditClient(int id, QWidget* parent = nullptr);
