#pragma once
// Turns a character typed into a line edit into a capital where a rule says
// so (the first letter of a name, of each word of a client's name). The
// rule works on Windows-1250 text: it gets the edit's text, the caret and
// the typed character, and returns the character to insert.
#include <QObject>
#include <functional>
#include <string>

class QLineEdit;

class TypedCapitals : public QObject {
    Q_OBJECT
public:
    using Rule = std::function<char(const std::string& text, int caret, char typed)>;

    // The filter lives as long as the edit.
    static void Install(QLineEdit* edit, Rule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedCapitals(QLineEdit* edit, Rule rule);

    QLineEdit* edit_;
    Rule rule_;
};
